// Every key the game keeps in the key-value store, and the helper that builds numbered keys.
#pragma once

#include <string>

namespace pivora {

class StoredSettings {
 public:
  // Progress.
  static constexpr const char* MAX_LEVEL_COMPLETED_WORLD_PREFIX =
      "max_level_completed_world_prefix";                                    // + world
  static constexpr const char* MAX_LEVEL_COMPLETED = "max_level_completed";  // -2 once migrated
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
  // Prompts and outward actions.
  static constexpr const char* GOOGLE_PLAY_REVIEW = "google_play_review";
  static constexpr const char* LEVEL_COMPLETE_RATE_PREFIX =
      "LEVEL_COMPLETE_RATE";  // + progress total
  static constexpr const char* LEVEL_10_RATE = "Level_10_Rate";
  static constexpr const char* SHARE_GAME = "share_game";
  static constexpr const char* MORE_GAMES = "more_games";
  static constexpr const char* IS_FEEDBACK_GIVEN = "is_feedback_given";

  // The prefix followed by the decimal number, no separator, no leading zeros ("…prefix2").
  static std::string numberedKey(const std::string& prefix, int number) {
    return prefix + std::to_string(number);
  }
  static std::string worldProgressKey(int world) {
    return numberedKey(MAX_LEVEL_COMPLETED_WORLD_PREFIX, world);
  }
  static std::string rateKeyForTotal(int total) {
    return numberedKey(LEVEL_COMPLETE_RATE_PREFIX, total);
  }
};

}  // namespace pivora
