// The English string table: every text the game shows in English.
#pragma once

#include <string>

#include "presentation/BaseStrings.h"

namespace pivora {

// Supplies the English side of the BaseStrings interface. A caller holds the table as a
// BaseStrings and passes a key, whose enum type selects the overload. Each text is also a public
// const field, grouped by the family that returns it, so a built table cannot be altered or
// assigned over. Changing language therefore means making another table, as
// LocalizationManager::makeTable does.
class EnglishStrings final : public BaseStrings {
 public:
  // A field declared below but left out of the initializer list still compiles, because a const
  // std::string can be default-constructed; its key would then give a blank text.
  EnglishStrings();

  // All the overloads return by value, so a caller may keep the text longer than the table.
  std::string getString(Button button) const override;
  std::string getString(Tutorial tutorial) const override;
  std::string getString(WorldSelect worldSelect) const override;
  // No field group below belongs to this family, and every key gets EMPTY_STRING.
  std::string getString(ThemeSelect themeSelect) const override;
  std::string getString(Splash splash) const override;
  std::string getString(Popup popup) const override;

  // Button
  const std::string MORE_GAMES;
  const std::string SOCIAL_FACEBOOK;
  const std::string SOCIAL_TWITTER;
  const std::string LETS_PLAY;
  const std::string FEEDBACK;
  const std::string RATE;
  const std::string EXIT;
  const std::string LETS_TALK;
  const std::string SOLVE_LEVEL;
  const std::string SURE;
  const std::string SHARE;
  const std::string CONTINUE;
  const std::string START;
  const std::string CUSTOMIZE;
  const std::string HOW_TO;
  const std::string CREDITS;
  const std::string WORLD_0;
  const std::string WORLD_1;
  const std::string WORLD_2;
  const std::string WORLD_3;
  const std::string WORLD_4;
  const std::string SAVE;
  const std::string LEVEL;
  const std::string LANGUAGE;

  // Tutorial
  const std::string TUTORIAL_INTRO;
  // From here on a plain name and its _COMPLETED partner are declared together, one pair for each
  // step.
  const std::string SINGLE_DISC_TUTORIAL;
  const std::string SINGLE_DISC_TUTORIAL_COMPLETED;
  const std::string TWO_DISC_TUTORIAL;
  const std::string TWO_DISC_TUTORIAL_COMPLETED;
  const std::string THREE_DISC_TUTORIAL;
  const std::string THREE_DISC_TUTORIAL_COMPLETED;
  const std::string TWO_DISC_VERTICAL_TUTORIAL;
  const std::string TWO_DISC_VERTICAL_TUTORIAL_COMPLETED;
  const std::string FOUR_DISC_TUTORIAL;
  const std::string FOUR_DISC_TUTORIAL_COMPLETED;

  // WorldSelect
  const std::string MORE_LEVEL_COMING_SOON_TXT;

  // Splash
  const std::string DEVELOPED_BY_TXT;

  // Popup
  const std::string SHARE_HEADER;
  const std::string SHARE_TOP_TXT;
  const std::string SHARE_BOTTOM_TXT;
  const std::string CREDITS_DESIGNATION;
  // The one field whose text comes from the build settings and not from a literal.
  const std::string CREDITS_DEVELOPER_NAME;
  const std::string CREDITS_BREIF_TEXT;
  const std::string CREDITS_MORE_GAME_LABEL;
  const std::string CREDITS_SOCIAL_LABEL;
  const std::string EXIT_HEADER;
  const std::string EXIT_BRIEF_TXT;
  const std::string FEEDBACK_HEADER;
  const std::string FEEDBACK_TOP_TXT;
  const std::string FEEDBACK_BOTTOM_TXT;
  const std::string LEVEL_COMPLETE_LEVEL_COMPLETE;
  const std::string LEVEL_COMPLETE_MOVES;
  const std::string NIGHT_MODE_HEADER;
  const std::string NIGHT_MODE_BRIEF_TXT;
  const std::string PAUSE_PAUSE;
  const std::string RATE_HEADER;
  const std::string RATE_TOP_TXT;
  const std::string RATE_BOTTOM_TXT;
  const std::string POWERUP_UNLIMITED_SOLVER;
  const std::string LEVEL_COMPLETE_BEST;
  const std::string GAMEPLAY_WELCOME_BACK;
  const std::string LEVEL_COMPLETE_NEW_BEST;
  const std::string LEVEL_COMPLETE_HINTS;
  const std::string STATISTICS_HEADER;
  const std::string STATISTICS_LEVELS_SOLVED;
  const std::string STATISTICS_STARS;
  const std::string STATISTICS_THREE_STARS;
  const std::string STATISTICS_WITHOUT_HELP;
  const std::string STATISTICS_HINTS_USED;
  const std::string STATISTICS_DAILY_STREAK;
  const std::string STATISTICS_BEST_STREAK;
};

}  // namespace pivora
