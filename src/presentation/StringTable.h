// The four string tables: each answers the six lookups from its language's table of key and text
// (assets/Texts.h), so a text is written once, in the data, and every table looks it up alike.
#pragma once

#include <string>

#include "assets/Texts.h"
#include "presentation/BaseStrings.h"
#include "presentation/TextAlignment.h"

namespace pivora {

class StringTable : public BaseStrings {
 public:
  std::string getString(Button button) const final;
  std::string getString(Tutorial tutorial) const final;
  std::string getString(WorldSelect worldSelect) const final;
  std::string getString(ThemeSelect themeSelect) const final;
  std::string getString(Splash splash) const final;
  std::string getString(Popup popup) const final;

  // The language's table itself, for what walks every text.
  texts::Table texts() const { return texts_; }

 protected:
  explicit StringTable(texts::Table texts) : texts_(texts) {}

  std::string lookUp(texts::Key key) const;

 private:
  texts::Table texts_;
};

// A table with a field of each key's text, named like the key's member, for the languages that
// have them. The fields are copies of the rows, taken as the table is built, so they hold the
// very texts the lookups return; the six families' members have no name in common.
class NamedStrings : public StringTable {
 public:
  // Button
  const std::string MORE_GAMES = lookUp(Button::MORE_GAMES);
  const std::string SOCIAL_FACEBOOK = lookUp(Button::SOCIAL_FACEBOOK);
  const std::string SOCIAL_TWITTER = lookUp(Button::SOCIAL_TWITTER);
  const std::string LETS_PLAY = lookUp(Button::LETS_PLAY);
  const std::string FEEDBACK = lookUp(Button::FEEDBACK);
  const std::string RATE = lookUp(Button::RATE);
  const std::string EXIT = lookUp(Button::EXIT);
  const std::string LETS_TALK = lookUp(Button::LETS_TALK);
  const std::string SOLVE_LEVEL = lookUp(Button::SOLVE_LEVEL);
  const std::string SURE = lookUp(Button::SURE);
  const std::string SHARE = lookUp(Button::SHARE);
  const std::string CONTINUE = lookUp(Button::CONTINUE);
  const std::string START = lookUp(Button::START);
  const std::string CUSTOMIZE = lookUp(Button::CUSTOMIZE);
  const std::string HOW_TO = lookUp(Button::HOW_TO);
  const std::string CREDITS = lookUp(Button::CREDITS);
  const std::string WORLD_0 = lookUp(Button::WORLD_0);
  const std::string WORLD_1 = lookUp(Button::WORLD_1);
  const std::string WORLD_2 = lookUp(Button::WORLD_2);
  const std::string WORLD_3 = lookUp(Button::WORLD_3);
  const std::string WORLD_4 = lookUp(Button::WORLD_4);
  const std::string SAVE = lookUp(Button::SAVE);
  const std::string LEVEL = lookUp(Button::LEVEL);
  const std::string LANGUAGE = lookUp(Button::LANGUAGE);

  // Tutorial
  const std::string TUTORIAL_INTRO = lookUp(Tutorial::TUTORIAL_INTRO);
  const std::string SINGLE_DISC_TUTORIAL = lookUp(Tutorial::SINGLE_DISC_TUTORIAL);
  const std::string SINGLE_DISC_TUTORIAL_COMPLETED =
      lookUp(Tutorial::SINGLE_DISC_TUTORIAL_COMPLETED);
  const std::string TWO_DISC_TUTORIAL = lookUp(Tutorial::TWO_DISC_TUTORIAL);
  const std::string TWO_DISC_TUTORIAL_COMPLETED = lookUp(Tutorial::TWO_DISC_TUTORIAL_COMPLETED);
  const std::string THREE_DISC_TUTORIAL = lookUp(Tutorial::THREE_DISC_TUTORIAL);
  const std::string THREE_DISC_TUTORIAL_COMPLETED = lookUp(Tutorial::THREE_DISC_TUTORIAL_COMPLETED);
  const std::string TWO_DISC_VERTICAL_TUTORIAL = lookUp(Tutorial::TWO_DISC_VERTICAL_TUTORIAL);
  const std::string TWO_DISC_VERTICAL_TUTORIAL_COMPLETED =
      lookUp(Tutorial::TWO_DISC_VERTICAL_TUTORIAL_COMPLETED);
  const std::string FOUR_DISC_TUTORIAL = lookUp(Tutorial::FOUR_DISC_TUTORIAL);
  const std::string FOUR_DISC_TUTORIAL_COMPLETED = lookUp(Tutorial::FOUR_DISC_TUTORIAL_COMPLETED);

  // WorldSelect
  const std::string MORE_LEVEL_COMING_SOON_TXT = lookUp(WorldSelect::MORE_LEVEL_COMING_SOON_TXT);

  // Splash
  const std::string DEVELOPED_BY_TXT = lookUp(Splash::DEVELOPED_BY_TXT);

  // Popup
  const std::string SHARE_HEADER = lookUp(Popup::SHARE_HEADER);
  const std::string SHARE_TOP_TXT = lookUp(Popup::SHARE_TOP_TXT);
  const std::string SHARE_BOTTOM_TXT = lookUp(Popup::SHARE_BOTTOM_TXT);
  const std::string CREDITS_DESIGNATION = lookUp(Popup::CREDITS_DESIGNATION);
  const std::string CREDITS_DEVELOPER_NAME = lookUp(Popup::CREDITS_DEVELOPER_NAME);
  const std::string CREDITS_BREIF_TEXT = lookUp(Popup::CREDITS_BREIF_TEXT);
  const std::string CREDITS_MORE_GAME_LABEL = lookUp(Popup::CREDITS_MORE_GAME_LABEL);
  const std::string CREDITS_SOCIAL_LABEL = lookUp(Popup::CREDITS_SOCIAL_LABEL);
  const std::string EXIT_HEADER = lookUp(Popup::EXIT_HEADER);
  const std::string EXIT_BRIEF_TXT = lookUp(Popup::EXIT_BRIEF_TXT);
  const std::string FEEDBACK_HEADER = lookUp(Popup::FEEDBACK_HEADER);
  const std::string FEEDBACK_TOP_TXT = lookUp(Popup::FEEDBACK_TOP_TXT);
  const std::string FEEDBACK_BOTTOM_TXT = lookUp(Popup::FEEDBACK_BOTTOM_TXT);
  const std::string LEVEL_COMPLETE_LEVEL_COMPLETE = lookUp(Popup::LEVEL_COMPLETE_LEVEL_COMPLETE);
  const std::string LEVEL_COMPLETE_MOVES = lookUp(Popup::LEVEL_COMPLETE_MOVES);
  const std::string NIGHT_MODE_HEADER = lookUp(Popup::NIGHT_MODE_HEADER);
  const std::string NIGHT_MODE_BRIEF_TXT = lookUp(Popup::NIGHT_MODE_BRIEF_TXT);
  const std::string PAUSE_PAUSE = lookUp(Popup::PAUSE_PAUSE);
  const std::string RATE_HEADER = lookUp(Popup::RATE_HEADER);
  const std::string RATE_TOP_TXT = lookUp(Popup::RATE_TOP_TXT);
  const std::string RATE_BOTTOM_TXT = lookUp(Popup::RATE_BOTTOM_TXT);
  const std::string POWERUP_UNLIMITED_SOLVER = lookUp(Popup::POWERUP_UNLIMITED_SOLVER);
  const std::string LEVEL_COMPLETE_BEST = lookUp(Popup::LEVEL_COMPLETE_BEST);
  const std::string GAMEPLAY_WELCOME_BACK = lookUp(Popup::GAMEPLAY_WELCOME_BACK);
  const std::string LEVEL_COMPLETE_NEW_BEST = lookUp(Popup::LEVEL_COMPLETE_NEW_BEST);
  const std::string LEVEL_COMPLETE_HINTS = lookUp(Popup::LEVEL_COMPLETE_HINTS);
  const std::string STATISTICS_HEADER = lookUp(Popup::STATISTICS_HEADER);
  const std::string STATISTICS_LEVELS_SOLVED = lookUp(Popup::STATISTICS_LEVELS_SOLVED);
  const std::string STATISTICS_STARS = lookUp(Popup::STATISTICS_STARS);
  const std::string STATISTICS_THREE_STARS = lookUp(Popup::STATISTICS_THREE_STARS);
  const std::string STATISTICS_WITHOUT_HELP = lookUp(Popup::STATISTICS_WITHOUT_HELP);
  const std::string STATISTICS_HINTS_USED = lookUp(Popup::STATISTICS_HINTS_USED);
  const std::string STATISTICS_DAILY_STREAK = lookUp(Popup::STATISTICS_DAILY_STREAK);
  const std::string STATISTICS_BEST_STREAK = lookUp(Popup::STATISTICS_BEST_STREAK);

 protected:
  using StringTable::StringTable;
};

class EnglishStrings final : public NamedStrings {
 public:
  EnglishStrings() : NamedStrings(texts::english()) {}
};

class RussianStrings final : public NamedStrings {
 public:
  RussianStrings() : NamedStrings(texts::russian()) {}
};

// French keeps only these three texts as fields; its other texts are its table's rows alone.
class FrenchStrings final : public StringTable {
 public:
  FrenchStrings() : StringTable(texts::french()) {}

  const std::string SAVE = lookUp(Button::SAVE);
  const std::string LEVEL = lookUp(Button::LEVEL);
  const std::string LANGUAGE = lookUp(Button::LANGUAGE);
};

// Texts are in logical order, in ordinary Arabic letters; shaping and right-to-left layout are
// the text display's work.
class ArabicStrings final : public NamedStrings {
 public:
  ArabicStrings() : NamedStrings(texts::arabic()) {}

  // Right; no lookup reads it (the language's alignment lives in LocalizationManager).
  const TextAlignment alignment = TextAlignment::Right;
};

}  // namespace pivora
