// The typed text keys: six enumerations, one per family of screens.
#pragma once

#include <cstdint>

namespace pivora {

// LocalizationManager derives from this struct so that LocalizationManager::Button::LEVEL
// names a key. The values are fixed, gaps included; NO_VALUE (0) means "no text" in
// every family.
struct LocalizationKeys {
  enum class Button : int32_t {
    NO_VALUE = 0,
    MORE_GAMES = 1,
    SOCIAL_FACEBOOK = 2,
    SOCIAL_TWITTER = 3,
    LETS_PLAY = 8,
    FEEDBACK = 11,
    RATE = 12,
    EXIT = 13,
    LETS_TALK = 14,
    SOLVE_LEVEL = 15,
    SURE = 16,
    SHARE = 17,
    CONTINUE = 18,
    START = 19,
    CUSTOMIZE = 20,
    HOW_TO = 21,
    CREDITS = 22,
    WORLD_0 = 23,
    WORLD_1 = 24,
    WORLD_2 = 25,
    WORLD_3 = 26,
    WORLD_4 = 27,
    SAVE = 28,
    LEVEL = 30,
    LANGUAGE = 31,
  };

  enum class Tutorial : int32_t {
    NO_VALUE = 0,
    TUTORIAL_INTRO = 1,
    SINGLE_DISC_TUTORIAL = 2,
    SINGLE_DISC_TUTORIAL_COMPLETED = 3,
    TWO_DISC_TUTORIAL = 4,
    TWO_DISC_TUTORIAL_COMPLETED = 5,
    THREE_DISC_TUTORIAL = 6,
    THREE_DISC_TUTORIAL_COMPLETED = 7,
    TWO_DISC_VERTICAL_TUTORIAL = 8,
    TWO_DISC_VERTICAL_TUTORIAL_COMPLETED = 9,
    FOUR_DISC_TUTORIAL = 10,
    FOUR_DISC_TUTORIAL_COMPLETED = 11,
  };

  enum class WorldSelect : int32_t { NO_VALUE = 0, MORE_LEVEL_COMING_SOON_TXT = 1 };

  enum class ThemeSelect : int32_t { NO_VALUE = 0 };

  enum class Splash : int32_t { NO_VALUE = 0, DEVELOPED_BY_TXT = 1 };

  enum class Popup : int32_t {
    NO_VALUE = 0,
    SHARE_HEADER = 1,
    SHARE_TOP_TXT = 2,
    SHARE_BOTTOM_TXT = 3,
    CREDITS_DESIGNATION = 4,
    CREDITS_DEVELOPER_NAME = 5,
    CREDITS_BREIF_TEXT = 6,
    CREDITS_MORE_GAME_LABEL = 7,
    CREDITS_SOCIAL_LABEL = 8,
    EXIT_HEADER = 20,
    EXIT_BRIEF_TXT = 21,
    FEEDBACK_HEADER = 22,
    FEEDBACK_TOP_TXT = 23,
    FEEDBACK_BOTTOM_TXT = 24,
    LEVEL_COMPLETE_LEVEL_COMPLETE = 25,
    LEVEL_COMPLETE_MOVES = 26,
    NIGHT_MODE_HEADER = 27,
    NIGHT_MODE_BRIEF_TXT = 28,
    PAUSE_PAUSE = 29,
    RATE_HEADER = 31,
    RATE_TOP_TXT = 32,
    RATE_BOTTOM_TXT = 33,
    POWERUP_UNLIMITED_SOLVER = 34,
    // The level-complete popup's line of the fewest moves ("Best: 12"), and the note of a level
    // put back as it was left. 35 stays without a text, as it always was.
    LEVEL_COMPLETE_BEST = 36,
    GAMEPLAY_WELCOME_BACK = 37,
    // The level-complete popup's badge when the player's solve took fewer moves than the best.
    LEVEL_COMPLETE_NEW_BEST = 38,
    // The level-complete popup's line of hints used ("Hints: 2"), and the statistics popup's
    // header and the label of each of its figures.
    LEVEL_COMPLETE_HINTS = 39,
    STATISTICS_HEADER = 40,
    STATISTICS_LEVELS_SOLVED = 41,
    STATISTICS_STARS = 42,
    STATISTICS_THREE_STARS = 43,
    STATISTICS_WITHOUT_HELP = 44,
    STATISTICS_HINTS_USED = 45,
    STATISTICS_DAILY_STREAK = 46,
    STATISTICS_BEST_STREAK = 47,
  };

  // The daily puzzle's texts: a family of their own, in the same tables (assets/Texts.h).
  enum class Daily : int32_t {
    NO_VALUE = 0,
    BUTTON = 1,  // the main menu's button
    // The day's difficulty, Monday the gentlest to Sunday the hardest.
    DIFFICULTY_MONDAY = 2,
    DIFFICULTY_TUESDAY = 3,
    DIFFICULTY_WEDNESDAY = 4,
    DIFFICULTY_THURSDAY = 5,
    DIFFICULTY_FRIDAY = 6,
    DIFFICULTY_SATURDAY = 7,
    DIFFICULTY_SUNDAY = 8,
    SOLVED_HEADER = 9,
    STREAK = 10,
    BEST_STREAK = 11,
    // On the complete popup of a past day: it counts as solved, not in the streak.
    PAST_DAY = 12,
    CALENDAR_HEADER = 13,
    // The calendar's marks, named in its legend.
    MARK_SOLVED = 14,
    MARK_KEPT = 15,
    MARK_LATER = 16,
    // The line shared, with {date}, {moves}, {par}, {stars}, {streak} and {link} filled in.
    SHARE_LINE = 17,
  };

  // What a screen reader says of a button, by the object it names (presentation/AccessibleNames
  // matches an object's name to its key).
  enum class ButtonName : int32_t {
    NO_VALUE = 0,
    OPEN_WORLD_SELECT = 1,
    OPEN_THEME_SELECT = 2,
    OPEN_LEVEL_SELECT = 3,
    PAUSE = 4,
    POWERUP = 5,
    SOLVE_LEVEL = 6,
    RESTART = 7,
    UNDO = 8,
    HINT = 9,
    OPEN_STATISTICS = 10,
    DAILY = 11,
    OPEN_DAILY_CALENDAR = 12,
    DAILY_SHARE = 13,
    DAILY_DAY = 14,
    KILL_PARENT = 15,
    OPEN_MAIN_MENU = 16,
    VOLUME = 17,
    UI_VOLUME = 18,
    MUSIC_VOLUME = 19,
    CONTINUE = 20,
    TUTORIAL = 21,
    CREDITS = 22,
    NEXT_LEVEL = 23,
    RATE = 24,
    OPEN_RATE_POPUP = 25,
    MORE_GAMES = 26,
    SHARE = 27,
    OPEN_SHARE_POPUP = 28,
    FACEBOOK = 29,
    TWITTER = 30,
    FEEDBACK = 31,
    OPEN_FEEDBACK_POPUP = 32,
    OPEN_PRIVACY_URL = 33,
    OPEN_LANGUAGE_POPUP = 34,
    UP = 35,
    EXIT = 36,
    TUTORIAL_NEXT = 37,
    NIGHT_MODE = 38,
    SAVE_THEME = 39,
    SYMBOLS = 40,
    REDUCE_MOTION = 41,
    EN = 42,
    RU = 43,
    AE = 44,
  };

  // The screen reader's phrases, with "{n}", "{r}", "{c}", "{name}" or "{list}" filled in.
  enum class Phrase : int32_t {
    NO_VALUE = 0,
    LEVEL_TILE = 1,       // "Level {n}"
    LOCKED = 2,           // "locked"
    STARS = 3,            // "{n} of 3 stars"
    WORLD_TILE = 4,       // "{name}, {n} of 100 levels done"
    THEME_TILE = 5,       // "Theme {name}"
    SELECTED = 6,         // "selected"
    PAGE_DOT = 7,         // "Page {n}"
    DISC = 8,             // "Row {r}, column {c}"
    COLOURS = 9,          // "colours from the top, clockwise: {list}"
    MATCHES = 10,         // "matches: {list}" / nothing matched
    NO_MATCH = 11,        // "no side matches"
    SIDES = 12,           // the four sides' names, "top,right,bottom,left"
    MARK_NAMES = 13,      // the four marks' names by colour index, "a,b,c,d"
    MOVES = 14,           // "Moves: {n}"
    LEVEL_COMPLETE = 15,  // "Level complete"
    STARS_EARNED = 16,    // "{n} of 3 stars"
    ON = 17,              // "on"
    OFF = 18,             // "off"
    GAME = 19,            // the game's region: "Pivora"
  };

  // Words for the themes' pie colours, as a player would name them.
  enum class ColourName : int32_t {
    NO_VALUE = 0,
    RED = 1,
    YELLOW = 2,
    GREEN = 3,
    BLUE = 4,
    TURQUOISE = 5,
    ORANGE = 6,
    PINK = 7,
    PURPLE = 8,
    DARK_GREEN = 9,
    LIGHT_GREEN = 10,
    BROWN = 11,
    LIGHT_BLUE = 12,
    DARK_BLUE = 13,
  };

  // The desktop's own notices: a share copied to the clipboard, a link no program opened.
  enum class Notice : int32_t { NO_VALUE = 0, SHARE_COPIED = 1, LINK_FAILED = 2 };
};

}  // namespace pivora
