// Every key the game keeps in the key-value store, the helpers that build numbered keys, and the
// domains their readers hold stored numbers to.
#pragma once

#include <algorithm>
#include <climits>
#include <string>

namespace pivora {

class StoredSettings {
 public:
  // Progress.
  static constexpr const char* MAX_LEVEL_COMPLETED_WORLD_PREFIX =
      "max_level_completed_world_prefix";                                    // + world
  static constexpr const char* MAX_LEVEL_COMPLETED = "max_level_completed";  // -2 once migrated
  // The best of each level the player (not the solver) has solved, one integer key per level
  // and figure: bestMovesKey(world, level) and bestStarsKey(world, level), both 0-based, give
  // "best_moves_world2_level15" and "best_stars_world2_level15". Read them through bestMoves()
  // and bestStars(); a missing key is a level without a best.
  static constexpr const char* BEST_MOVES_PREFIX =
      "best_moves_world";  // + world + "_level" + level
  static constexpr const char* BEST_STARS_PREFIX =
      "best_stars_world";  // + world + "_level" + level
  // Beside a level's best: on when the fewest moves were reached with hints. Read it through
  // isOn(); a missing key is a best reached without help (every best kept before hints was).
  static constexpr const char* BEST_HELPED_PREFIX =
      "best_helped_world";  // + world + "_level" + level
  // Every hint shown, on any level: a counter.
  static constexpr const char* HINTS_USED = "hints_used";
  // The level being played, stored after every turn and put back when it opens again: a string
  // of puzzle/SavedLevel's format, or "" when no level is in progress.
  static constexpr const char* LEVEL_IN_PROGRESS = "level_in_progress";
  // The days of the daily puzzle solved, with the streak's folded counts: a string of
  // puzzle/DailyRecord's format, "" or missing before the first. Read it through
  // puzzle/DailyStore.
  static constexpr const char* DAILY_RECORD = "daily_record";
  // Session and first run.
  static constexpr const char* SESSION_COUNT = "session_count";
  static constexpr const char* IS_PREFACE_SHOWN = "IsPrefaceShown";
  static constexpr const char* TUTORIAL_COMPLETED = "tutorial_completed";
  // Preferences.
  static constexpr const char* SELECTED_LANG = "selectedLang";
  static constexpr const char* SELECTED_THEME_INDEX = "selected_theme_index";
  static constexpr const char* IS_NIGHT_MODE = "is_night_mode";
  static constexpr const char* IS_NIGHT_MODE_INFO_POPUP_SHOWN = "is_night_mode_info_popup_shown";
  static constexpr const char* UI_VOLUME_STATUS = "ui_volume_status";
  static constexpr const char* MUSIC_VOLUME_STATUS = "music_volume_status";
  // Ease of play: a mark beside each pie colour, and calm motion. Both are absent until the
  // player sets them: symbols then follow the theme (on with the colour-vision theme), reduced
  // motion the platform's own preference (the browser's prefers-reduced-motion).
  static constexpr const char* SYMBOLS_ON = "symbols_on";
  static constexpr const char* REDUCE_MOTION = "reduce_motion";
  // Prompts and outward actions.
  static constexpr const char* GOOGLE_PLAY_REVIEW = "google_play_review";
  static constexpr const char* LEVEL_COMPLETE_RATE_PREFIX =
      "LEVEL_COMPLETE_RATE";  // + progress total
  static constexpr const char* LEVEL_10_RATE = "Level_10_Rate";
  static constexpr const char* SHARE_GAME = "share_game";
  static constexpr const char* MORE_GAMES = "more_games";
  static constexpr const char* IS_FEEDBACK_GIVEN = "is_feedback_given";

  // The domains every reader holds a stored number to, whatever the file says, and the only
  // values the game writes back.
  static constexpr int NO_LEVEL = -1;          // no level of the world completed
  static constexpr int LAST_LEVEL_INDEX = 99;  // a world has 100 levels
  // Highest completed level index of a world: -1..99 where it is shown or opens levels. The
  // rating prompt's total sums the stored values unchanged, and a completion or the migration
  // keeps the larger of the stored value and its own, so no clamp ever lowers what is stored.
  static int progress(int stored) { return std::clamp(stored, NO_LEVEL, LAST_LEVEL_INDEX); }
  // Fewest moves of a level's solves: any count from 0, or NO_BEST.
  static constexpr int NO_BEST = -1;
  static int bestMoves(int stored) { return stored < 0 ? NO_BEST : stored; }
  // Most stars of a level's solves: 0..3.
  static constexpr int MAX_STARS = 3;
  static int bestStars(int stored) { return std::clamp(stored, 0, MAX_STARS); }
  // A switch or a flag is on unless it holds 0; toggling writes 0 or 1.
  static bool isOn(int stored) { return stored != 0; }
  static int toggled(int stored) { return isOn(stored) ? 0 : 1; }
  // A counter one step on: from 0 when it holds less, and it stays at the largest integer.
  static int counted(int stored) {
    return stored < 0 ? 1 : stored == INT_MAX ? INT_MAX : stored + 1;
  }
  // A counter as it is read: 0 when it holds less.
  static int count(int stored) { return std::max(stored, 0); }

  // The prefix followed by the decimal number, no separator, no leading zeros ("…prefix2").
  static std::string numberedKey(const std::string& prefix, long long number) {
    return prefix + std::to_string(number);
  }
  static std::string worldProgressKey(int world) {
    return numberedKey(MAX_LEVEL_COMPLETED_WORLD_PREFIX, world);
  }
  static std::string bestMovesKey(int world, int level) {
    return numberedKey(numberedKey(BEST_MOVES_PREFIX, world) + "_level", level);
  }
  static std::string bestStarsKey(int world, int level) {
    return numberedKey(numberedKey(BEST_STARS_PREFIX, world) + "_level", level);
  }
  static std::string bestHelpedKey(int world, int level) {
    return numberedKey(numberedKey(BEST_HELPED_PREFIX, world) + "_level", level);
  }
  // The total of five stored ints, which may go past one.
  static std::string rateKeyForTotal(long long total) {
    return numberedKey(LEVEL_COMPLETE_RATE_PREFIX, total);
  }
};

}  // namespace pivora
