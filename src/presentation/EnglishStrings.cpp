// The English texts and their lookups.
#include "presentation/EnglishStrings.h"

#include "assets/BuildSettings.h"

namespace pivora {

// Holds the English wording and hands it out by key. The constructor fills one const field for
// each text, and six getString overloads, one for each key family, switch on the key and return a
// copy of the field with the same name. A key that no case names gives EMPTY_STRING. The long
// texts carry their own line breaks, so their layout is fixed here and not by a caller. Members
// are built in the order the header declares them, whatever the order of this list, so the two are
// best kept in step.
EnglishStrings::EnglishStrings()
    : MORE_GAMES("More Games"),
      SOCIAL_FACEBOOK("Facebook"),
      SOCIAL_TWITTER("Twitter"),
      LETS_PLAY("Lets Play"),
      FEEDBACK("Feedback"),
      RATE("Rate"),
      EXIT("Exit"),
      LETS_TALK("Lets Talk"),
      SOLVE_LEVEL("Solve Level"),
      SURE("Sure!"),
      SHARE("Share"),
      CONTINUE("Continue"),
      START("Start"),
      CUSTOMIZE("Customize"),
      HOW_TO("Tutorial"),
      CREDITS("Information"),
      WORLD_0("First Time With Discs"),
      WORLD_1("Hand Full Of Discs"),
      WORLD_2("Discs Are Getting Out"),
      WORLD_3("Discs Are Taking Over"),
      WORLD_4("Discs Vs You"),
      SAVE("Save"),
      LEVEL("Level"),
      LANGUAGE("Language"),
      TUTORIAL_INTRO(
          "Welcome to Pivora.\n"
          "So you are ready to learn\n"
          "the basics. Awesome!\n"
          "Let's continue."),
      SINGLE_DISC_TUTORIAL(
          "If you tap on the disc, it rotates\n"
          "90 degrees.Tap the disc four times,\n"
          "so it is back at its original position."),
      SINGLE_DISC_TUTORIAL_COMPLETED(
          "Okay, That was easy. In Pivora,\n"
          "However, a disc never comes\n"
          "alone. Discs are presented in\n"
          "grids, that you'll have to solve\n"
          "by properly rotating the discs."),
      TWO_DISC_TUTORIAL(
          "A grid is solved if the color on the\n"
          "discs align with the colors on the\n"
          "neighboring discs. Try solving the grid."),
      TWO_DISC_TUTORIAL_COMPLETED(
          "Great! The right quater of the left\n"
          "disc and the left quater of the\n"
          "right disc are both same color now.\n"
          "You've solved the grid."),
      THREE_DISC_TUTORIAL(
          "Can you do it again? Rotate discs so\n"
          "the colors align with their neighbors."),
      THREE_DISC_TUTORIAL_COMPLETED(
          "Well Done! Looks like you are\n"
          "getting good at this.\n"
          "Let's learn more."),
      TWO_DISC_VERTICAL_TUTORIAL(
          "That thing about matching colors\n"
          "also applies vertically. Solve the grid."),
      TWO_DISC_VERTICAL_TUTORIAL_COMPLETED(
          "Splendid. The two discs match\n"
          "colors. Yeah!"),
      FOUR_DISC_TUTORIAL(
          "For bigger grids, you've have to make\n"
          "sure that colors match both horizontally\n"
          "and vertically. Solve this grid, please."),
      FOUR_DISC_TUTORIAL_COMPLETED(
          "Great! You have successfully\n"
          "completed the tutorial. Come\n"
          "back here if you need help again."),
      MORE_LEVEL_COMING_SOON_TXT("More levels & game modes coming soon!"),
      DEVELOPED_BY_TXT(
          "is developed by a single person.\n"
          "I hope you enjoy it!"),
      SHARE_HEADER("Sharing is caring!"),
      SHARE_TOP_TXT(
          "Delighted to have you aboard.\n"
          "I hope you are having fun playing\n"
          "Pivora. My goal is to spread a\n"
          "little more joy in the world."),
      SHARE_BOTTOM_TXT(
          "Why have all the fun alone? Let your\n"
          "friends & family ave some fun too.\n"
          "Share the game ans spread some\n"
          "happiness."),
      CREDITS_DESIGNATION("Design, Code, Art"),
      CREDITS_DEVELOPER_NAME(build::kDeveloperName),
      CREDITS_BREIF_TEXT(
          "I had a great time developing Pivora. My\n"
          "goal is to craft fun, subllime,\n"
          "distraction-less puzzle games that users\n"
          "love to play. Hope you are having a great\n"
          "time playing it.\n"
          "\n"
          "I Really appreciate all your support!"),
      CREDITS_MORE_GAME_LABEL("Why not try my others games too?"),
      CREDITS_SOCIAL_LABEL("Know more about Tenmoor"),
      EXIT_HEADER("Leaving so soon!"),
      EXIT_BRIEF_TXT(
          "Okay, I understand you have\n"
          "other work too.\n"
          "\n"
          "Excited to have you aboard.\n"
          "My goal is to deliver quality\n"
          "content that users love to play.\n"
          "\n"
          "I Hope you are enjoying your\n"
          "time with Pivora.\n"
          "Come back soon."),
      FEEDBACK_HEADER("Have a moment?"),
      FEEDBACK_TOP_TXT(
          "Having fun? or faced any issue?\n"
          "Would you mind taking a moment to\n"
          "give your valuable feedback/thoguhts."),
      FEEDBACK_BOTTOM_TXT(
          "Your suggestions help making Pivora\n"
          " a better game each day.\n"
          "i look forward to hear from you."),
      LEVEL_COMPLETE_LEVEL_COMPLETE("Level Completed"),
      LEVEL_COMPLETE_MOVES("Moves"),
      NIGHT_MODE_HEADER("Night Mode"),
      NIGHT_MODE_BRIEF_TXT(
          "Prevents your eyes from\n"
          "hurting. We value our\n"
          "users and night mode will\n"
          "always be free."),
      PAUSE_PAUSE("Pause"),
      RATE_HEADER("Hello! :D"),
      RATE_TOP_TXT(
          "I don't mean to bother you. But\n"
          "Pivora is made by a single person.\n"
          "So every rate means a lot to me."),
      RATE_BOTTOM_TXT(
          "The success of the game depends\n"
          "entirely on your reviews.\n"
          "I really appreciate your effort!"),
      POWERUP_UNLIMITED_SOLVER("Unlimited Solver"),
      LEVEL_COMPLETE_BEST("Best"),
      GAMEPLAY_WELCOME_BACK("Welcome back"),
      LEVEL_COMPLETE_NEW_BEST("New best"),
      LEVEL_COMPLETE_HINTS("Hints"),
      STATISTICS_HEADER("Statistics"),
      STATISTICS_LEVELS_SOLVED("Levels solved"),
      STATISTICS_STARS("Stars"),
      STATISTICS_THREE_STARS("Three-star levels"),
      STATISTICS_WITHOUT_HELP("Solved without help"),
      STATISTICS_HINTS_USED("Hints used"),
      STATISTICS_DAILY_STREAK("Daily streak"),
      STATISTICS_BEST_STREAK("Best streak") {}

// The enum type of the argument picks the overload, and LocalizationManager forwards its own
// getString(Button) here while English is the current table. A new button text needs a field, an
// initializer and a case; without the case the key falls to the default. The result is a copy, so
// it stays valid after a language change has replaced the table.
std::string EnglishStrings::getString(Button button) const {
  switch (button) {
    // Inside the class the bare name means the string field, since class scope is searched before
    // the namespace; the key always needs its Button:: prefix.
    case Button::MORE_GAMES: return MORE_GAMES;
    case Button::SOCIAL_FACEBOOK: return SOCIAL_FACEBOOK;
    case Button::SOCIAL_TWITTER: return SOCIAL_TWITTER;
    case Button::LETS_PLAY: return LETS_PLAY;
    case Button::FEEDBACK: return FEEDBACK;
    case Button::RATE: return RATE;
    case Button::EXIT: return EXIT;
    case Button::LETS_TALK: return LETS_TALK;
    case Button::SOLVE_LEVEL: return SOLVE_LEVEL;
    case Button::SURE: return SURE;
    case Button::SHARE: return SHARE;
    case Button::CONTINUE: return CONTINUE;
    case Button::START: return START;
    case Button::CUSTOMIZE: return CUSTOMIZE;
    // Key and wording differ here: HOW_TO reads "Tutorial". Search by key, not by the shown text,
    // when tracing where a label is used.
    case Button::HOW_TO: return HOW_TO;
    // The label reads "Information". The longer credits texts belong to the Popup family and are
    // reached through that overload.
    case Button::CREDITS: return CREDITS;
    // World names are looked up as Button keys and count from 0, so the fifth and last is WORLD_4.
    // Another world needs its own key and a case in each language's table.
    case Button::WORLD_0: return WORLD_0;
    case Button::WORLD_1: return WORLD_1;
    case Button::WORLD_2: return WORLD_2;
    case Button::WORLD_3: return WORLD_3;
    case Button::WORLD_4: return WORLD_4;
    case Button::SAVE: return SAVE;
    case Button::LEVEL: return LEVEL;
    case Button::LANGUAGE: return LANGUAGE;
    // The default answers an unnamed value without an error, and it also keeps a compiler's usual
    // warning about unhandled enum values quiet. A forgotten case therefore shows up only as
    // EMPTY_STRING at run time.
    default: return EMPTY_STRING;
  }
}

// Five steps come as a pair, the instruction and its _COMPLETED text; with the intro that makes
// eleven keys. The order of the cases has no effect, as the caller names the text it wants.
std::string EnglishStrings::getString(Tutorial tutorial) const {
  switch (tutorial) {
    // The intro has no _COMPLETED partner, so code that walks through the steps in pairs has to
    // treat it apart.
    case Tutorial::TUTORIAL_INTRO: return TUTORIAL_INTRO;
    case Tutorial::SINGLE_DISC_TUTORIAL: return SINGLE_DISC_TUTORIAL;
    // This text introduces grids, and TWO_DISC_TUTORIAL then explains when a grid is solved.
    // Rewording one means rereading the other.
    case Tutorial::SINGLE_DISC_TUTORIAL_COMPLETED: return SINGLE_DISC_TUTORIAL_COMPLETED;
    case Tutorial::TWO_DISC_TUTORIAL: return TWO_DISC_TUTORIAL;
    // The wording describes one particular layout, two discs side by side whose touching quarters
    // match, so it fits only a horizontal pair.
    case Tutorial::TWO_DISC_TUTORIAL_COMPLETED: return TWO_DISC_TUTORIAL_COMPLETED;
    case Tutorial::THREE_DISC_TUTORIAL: return THREE_DISC_TUTORIAL;
    case Tutorial::THREE_DISC_TUTORIAL_COMPLETED: return THREE_DISC_TUTORIAL_COMPLETED;
    // The text refers back to "that thing about matching colors", so it makes sense only after the
    // horizontal steps have been shown.
    case Tutorial::TWO_DISC_VERTICAL_TUTORIAL: return TWO_DISC_VERTICAL_TUTORIAL;
    case Tutorial::TWO_DISC_VERTICAL_TUTORIAL_COMPLETED:
      return TWO_DISC_VERTICAL_TUTORIAL_COMPLETED;
    case Tutorial::FOUR_DISC_TUTORIAL: return FOUR_DISC_TUTORIAL;
    // Closes the tutorial and tells the player to come back for help, so it promises that the
    // tutorial can be opened again.
    case Tutorial::FOUR_DISC_TUTORIAL_COMPLETED: return FOUR_DISC_TUTORIAL_COMPLETED;
    default: return EMPTY_STRING;
  }
}

// One key has a text in this family; the switch keeps the same shape as the other lookups, so a
// second text is one more case.
std::string EnglishStrings::getString(WorldSelect worldSelect) const {
  switch (worldSelect) {
    case WorldSelect::MORE_LEVEL_COMING_SOON_TXT: return MORE_LEVEL_COMING_SOON_TXT;
    default: return EMPTY_STRING;
  }
}

// The family has no text of its own.
std::string EnglishStrings::getString(ThemeSelect /*themeSelect*/) const { return EMPTY_STRING; }

// Works like the other lookups, for the single splash text.
std::string EnglishStrings::getString(Splash splash) const {
  switch (splash) {
    // The text begins with "is" and has no subject, so it reads as the second half of a sentence.
    // The subject is not part of this string.
    case Splash::DEVELOPED_BY_TXT: return DEVELOPED_BY_TXT;
    default: return EMPTY_STRING;
  }
}

// Serves more than dialogs: labels for pause, gameplay, level completion and statistics are Popup
// keys too. The prefix of a key groups the texts that belong together, such as SHARE_HEADER,
// SHARE_TOP_TXT and SHARE_BOTTOM_TXT.
std::string EnglishStrings::getString(Popup popup) const {
  switch (popup) {
    case Popup::SHARE_HEADER: return SHARE_HEADER;
    case Popup::SHARE_TOP_TXT: return SHARE_TOP_TXT;
    case Popup::SHARE_BOTTOM_TXT: return SHARE_BOTTOM_TXT;
    case Popup::CREDITS_DESIGNATION: return CREDITS_DESIGNATION;
    // The field was copied from build::kDeveloperName when the table was built. The French lookup
    // returns the same constant, so a change in the build settings reaches both languages.
    case Popup::CREDITS_DEVELOPER_NAME: return CREDITS_DEVELOPER_NAME;
    case Popup::CREDITS_BREIF_TEXT: return CREDITS_BREIF_TEXT;
    case Popup::CREDITS_MORE_GAME_LABEL: return CREDITS_MORE_GAME_LABEL;
    case Popup::CREDITS_SOCIAL_LABEL: return CREDITS_SOCIAL_LABEL;
    case Popup::EXIT_HEADER: return EXIT_HEADER;
    case Popup::EXIT_BRIEF_TXT: return EXIT_BRIEF_TXT;
    case Popup::FEEDBACK_HEADER: return FEEDBACK_HEADER;
    case Popup::FEEDBACK_TOP_TXT: return FEEDBACK_TOP_TXT;
    case Popup::FEEDBACK_BOTTOM_TXT: return FEEDBACK_BOTTOM_TXT;
    case Popup::LEVEL_COMPLETE_LEVEL_COMPLETE: return LEVEL_COMPLETE_LEVEL_COMPLETE;
    // A bare label with no placeholder for a number; the count has to be added by whoever shows
    // it. The same holds for the "Best" and "Hints" labels.
    case Popup::LEVEL_COMPLETE_MOVES: return LEVEL_COMPLETE_MOVES;
    case Popup::NIGHT_MODE_HEADER: return NIGHT_MODE_HEADER;
    // The text promises that night mode will always be free, so a change to that has to reach this
    // wording and the French one.
    case Popup::NIGHT_MODE_BRIEF_TXT: return NIGHT_MODE_BRIEF_TXT;
    case Popup::PAUSE_PAUSE: return PAUSE_PAUSE;
    case Popup::RATE_HEADER: return RATE_HEADER;
    case Popup::RATE_TOP_TXT: return RATE_TOP_TXT;
    case Popup::RATE_BOTTOM_TXT: return RATE_BOTTOM_TXT;
    // Despite its prefix this is a Popup key, so it is found only through this overload.
    case Popup::POWERUP_UNLIMITED_SOLVER: return POWERUP_UNLIMITED_SOLVER;
    case Popup::LEVEL_COMPLETE_BEST: return LEVEL_COMPLETE_BEST;
    case Popup::GAMEPLAY_WELCOME_BACK: return GAMEPLAY_WELCOME_BACK;
    // A separate text from LEVEL_COMPLETE_BEST, not a word put in front of it, because other
    // languages may build the phrase differently; French has "Record" and "Nouveau record".
    case Popup::LEVEL_COMPLETE_NEW_BEST: return LEVEL_COMPLETE_NEW_BEST;
    case Popup::LEVEL_COMPLETE_HINTS: return LEVEL_COMPLETE_HINTS;
    // The statistics keys are one header and seven labels, again without placeholders for the
    // values.
    case Popup::STATISTICS_HEADER: return STATISTICS_HEADER;
    case Popup::STATISTICS_LEVELS_SOLVED: return STATISTICS_LEVELS_SOLVED;
    case Popup::STATISTICS_STARS: return STATISTICS_STARS;
    case Popup::STATISTICS_THREE_STARS: return STATISTICS_THREE_STARS;
    case Popup::STATISTICS_WITHOUT_HELP: return STATISTICS_WITHOUT_HELP;
    // Reads "Hints used", while LEVEL_COMPLETE_HINTS is just "Hints"; the two are kept apart so
    // each can be worded for its place.
    case Popup::STATISTICS_HINTS_USED: return STATISTICS_HINTS_USED;
    case Popup::STATISTICS_DAILY_STREAK: return STATISTICS_DAILY_STREAK;
    case Popup::STATISTICS_BEST_STREAK: return STATISTICS_BEST_STREAK;
    // Also reached by a Popup value cast from a number outside the enum's named keys.
    default: return EMPTY_STRING;
  }
}

}  // namespace pivora
