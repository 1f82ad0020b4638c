// The English texts. Every language's table has a row for every key of this one (a test holds
// them to it); a key without a text in any language has no row.
#include "assets/BuildSettings.h"
#include "assets/Texts.h"

namespace pivora::texts {
namespace {

using namespace rows;

// Pairs each text key with its English wording in one constant array, which english() hands out
// whole. Words in braces such as {n}, {list} or {date} are slots for values, so their spelling
// must survive any rewording: with 7 for {n}, "Level {n}" reads "Level 7". SIDES and MARK_NAMES
// pack four words into one string, parted by commas without spaces; their order carries meaning,
// as SIDES runs clockwise from the top just as COLOURS announces. Adjacent literals join into one
// string, so only the written \n breaks a line, and a lone "\n" leaves a blank one.
constexpr Entry kEnglish[] = {
    // Buttons and titles
    {B::MORE_GAMES, "More Games"},
    {B::SOCIAL_FACEBOOK, "Facebook"},
    {B::SOCIAL_TWITTER, "Twitter"},
    {B::LETS_PLAY, "Lets Play"},
    {B::FEEDBACK, "Feedback"},
    {B::RATE, "Rate"},
    {B::EXIT, "Exit"},
    {B::LETS_TALK, "Lets Talk"},
    {B::SOLVE_LEVEL, "Solve Level"},
    {B::SURE, "Sure!"},
    {B::SHARE, "Share"},
    {B::CONTINUE, "Continue"},
    {B::START, "Start"},
    {B::CUSTOMIZE, "Customize"},
    {B::HOW_TO, "Tutorial"},
    {B::CREDITS, "Information"},
    {B::WORLD_0, "First Time With Discs"},
    {B::WORLD_1, "Hand Full Of Discs"},
    {B::WORLD_2, "Discs Are Getting Out"},
    {B::WORLD_3, "Discs Are Taking Over"},
    {B::WORLD_4, "Discs Vs You"},
    {B::SAVE, "Save"},
    {B::LEVEL, "Level"},
    {B::LANGUAGE, "Language"},

    // The tutorial
    {T::TUTORIAL_INTRO,
     "Welcome to Pivora.\n"
     "So you are ready to learn\n"
     "the basics. Awesome!\n"
     "Let's continue."},
    {T::SINGLE_DISC_TUTORIAL,
     "If you tap on the disc, it rotates\n"
     "90 degrees.Tap the disc four times,\n"
     "so it is back at its original position."},
    {T::SINGLE_DISC_TUTORIAL_COMPLETED,
     "Okay, That was easy. In Pivora,\n"
     "However, a disc never comes\n"
     "alone. Discs are presented in\n"
     "grids, that you'll have to solve\n"
     "by properly rotating the discs."},
    {T::TWO_DISC_TUTORIAL,
     "A grid is solved if the color on the\n"
     "discs align with the colors on the\n"
     "neighboring discs. Try solving the grid."},
    {T::TWO_DISC_TUTORIAL_COMPLETED,
     "Great! The right quater of the left\n"
     "disc and the left quater of the\n"
     "right disc are both same color now.\n"
     "You've solved the grid."},
    {T::THREE_DISC_TUTORIAL,
     "Can you do it again? Rotate discs so\n"
     "the colors align with their neighbors."},
    {T::THREE_DISC_TUTORIAL_COMPLETED,
     "Well Done! Looks like you are\n"
     "getting good at this.\n"
     "Let's learn more."},
    {T::TWO_DISC_VERTICAL_TUTORIAL,
     "That thing about matching colors\n"
     "also applies vertically. Solve the grid."},
    {T::TWO_DISC_VERTICAL_TUTORIAL_COMPLETED,
     "Splendid. The two discs match\n"
     "colors. Yeah!"},
    {T::FOUR_DISC_TUTORIAL,
     "For bigger grids, you've have to make\n"
     "sure that colors match both horizontally\n"
     "and vertically. Solve this grid, please."},
    {T::FOUR_DISC_TUTORIAL_COMPLETED,
     "Great! You have successfully\n"
     "completed the tutorial. Come\n"
     "back here if you need help again."},

    // World select
    {W::MORE_LEVEL_COMING_SOON_TXT, "More levels & game modes coming soon!"},

    // The splash screen
    {S::DEVELOPED_BY_TXT,
     "is developed by a single person.\n"
     "I hope you enjoy it!"},

    // Popups
    {P::SHARE_HEADER, "Sharing is caring!"},
    {P::SHARE_TOP_TXT,
     "Delighted to have you aboard.\n"
     "I hope you are having fun playing\n"
     "Pivora. My goal is to spread a\n"
     "little more joy in the world."},
    {P::SHARE_BOTTOM_TXT,
     "Why have all the fun alone? Let your\n"
     "friends & family ave some fun too.\n"
     "Share the game ans spread some\n"
     "happiness."},
    {P::CREDITS_DESIGNATION, "Design, Code, Art"},
    {P::CREDITS_DEVELOPER_NAME, build::kDeveloperName},
    {P::CREDITS_BREIF_TEXT,
     "I had a great time developing Pivora. My\n"
     "goal is to craft fun, subllime,\n"
     "distraction-less puzzle games that users\n"
     "love to play. Hope you are having a great\n"
     "time playing it.\n"
     "\n"
     "I Really appreciate all your support!"},
    {P::CREDITS_MORE_GAME_LABEL, "Why not try my others games too?"},
    {P::CREDITS_SOCIAL_LABEL, "Know more about Tenmoor"},
    {P::EXIT_HEADER, "Leaving so soon!"},
    {P::EXIT_BRIEF_TXT,
     "Okay, I understand you have\n"
     "other work too.\n"
     "\n"
     "Excited to have you aboard.\n"
     "My goal is to deliver quality\n"
     "content that users love to play.\n"
     "\n"
     "I Hope you are enjoying your\n"
     "time with Pivora.\n"
     "Come back soon."},
    {P::FEEDBACK_HEADER, "Have a moment?"},
    {P::FEEDBACK_TOP_TXT,
     "Having fun? or faced any issue?\n"
     "Would you mind taking a moment to\n"
     "give your valuable feedback/thoguhts."},
    {P::FEEDBACK_BOTTOM_TXT,
     "Your suggestions help making Pivora\n"
     " a better game each day.\n"
     "i look forward to hear from you."},
    {P::LEVEL_COMPLETE_LEVEL_COMPLETE, "Level Completed"},
    {P::LEVEL_COMPLETE_MOVES, "Moves"},
    {P::NIGHT_MODE_HEADER, "Night Mode"},
    {P::NIGHT_MODE_BRIEF_TXT,
     "Prevents your eyes from\n"
     "hurting. We value our\n"
     "users and night mode will\n"
     "always be free."},
    {P::PAUSE_PAUSE, "Pause"},
    {P::RATE_HEADER, "Hello! :D"},
    {P::RATE_TOP_TXT,
     "I don't mean to bother you. But\n"
     "Pivora is made by a single person.\n"
     "So every rate means a lot to me."},
    {P::RATE_BOTTOM_TXT,
     "The success of the game depends\n"
     "entirely on your reviews.\n"
     "I really appreciate your effort!"},
    {P::POWERUP_UNLIMITED_SOLVER, "Unlimited Solver"},
    {P::LEVEL_COMPLETE_BEST, "Best"},
    {P::GAMEPLAY_WELCOME_BACK, "Welcome back"},
    {P::LEVEL_COMPLETE_NEW_BEST, "New best"},
    {P::LEVEL_COMPLETE_HINTS, "Hints"},
    {P::STATISTICS_HEADER, "Statistics"},
    {P::STATISTICS_LEVELS_SOLVED, "Levels solved"},
    {P::STATISTICS_STARS, "Stars"},
    {P::STATISTICS_THREE_STARS, "Three-star levels"},
    {P::STATISTICS_WITHOUT_HELP, "Solved without help"},
    {P::STATISTICS_HINTS_USED, "Hints used"},
    {P::STATISTICS_DAILY_STREAK, "Daily streak"},
    {P::STATISTICS_BEST_STREAK, "Best streak"},

    // The daily puzzle
    {D::BUTTON, "Daily"},
    {D::DIFFICULTY_MONDAY, "Gentle"},
    {D::DIFFICULTY_TUESDAY, "Easy"},
    {D::DIFFICULTY_WEDNESDAY, "Steady"},
    {D::DIFFICULTY_THURSDAY, "Tricky"},
    {D::DIFFICULTY_FRIDAY, "Hard"},
    {D::DIFFICULTY_SATURDAY, "Tough"},
    {D::DIFFICULTY_SUNDAY, "Fiendish"},
    {D::SOLVED_HEADER, "Daily solved"},
    {D::STREAK, "Streak"},
    {D::BEST_STREAK, "Best streak"},
    {D::PAST_DAY, "A past day: solved, not in the streak"},
    {D::CALENDAR_HEADER, "Last 30 days"},
    {D::MARK_SOLVED, "Solved"},
    {D::MARK_KEPT, "Kept"},
    {D::MARK_LATER, "Later"},
    // The line shared names no colour, disc or turn: a friend who reads it learns nothing of the
    // solution. Each language's line follows its own punctuation (French keeps a space before
    // its colon).
    {D::SHARE_LINE,
     "Pivora daily, {date}: moves {moves} (par {par}), stars {stars}/3, streak {streak}. {link}"},

    // What a screen reader says of each button
    {N::OPEN_WORLD_SELECT, "Play"},
    {N::OPEN_THEME_SELECT, "Customize"},
    {N::OPEN_LEVEL_SELECT, "Levels"},
    {N::PAUSE, "Pause"},
    {N::POWERUP, "Solve"},
    {N::SOLVE_LEVEL, "Solve the level"},
    {N::RESTART, "Restart"},
    {N::UNDO, "Undo"},
    {N::HINT, "Hint"},
    {N::OPEN_STATISTICS, "Statistics"},
    {N::DAILY, "Daily puzzle"},
    {N::OPEN_DAILY_CALENDAR, "Calendar"},
    {N::DAILY_SHARE, "Share the result"},
    {N::DAILY_DAY, "Day"},
    {N::KILL_PARENT, "Close"},
    {N::OPEN_MAIN_MENU, "Main menu"},
    {N::VOLUME, "Sound"},
    {N::UI_VOLUME, "Sound effects"},
    {N::MUSIC_VOLUME, "Music"},
    {N::CONTINUE, "Continue"},
    {N::TUTORIAL, "Tutorial"},
    {N::CREDITS, "Information"},
    {N::NEXT_LEVEL, "Next level"},
    {N::RATE, "Rate the game"},
    {N::OPEN_RATE_POPUP, "Rate"},
    {N::MORE_GAMES, "More games"},
    {N::SHARE, "Share the game"},
    {N::OPEN_SHARE_POPUP, "Share"},
    {N::FACEBOOK, "Facebook"},
    {N::TWITTER, "Twitter"},
    {N::FEEDBACK, "Write to us"},
    {N::OPEN_FEEDBACK_POPUP, "Feedback"},
    {N::OPEN_PRIVACY_URL, "Privacy policy"},
    {N::OPEN_LANGUAGE_POPUP, "Language"},
    {N::UP, "Back"},
    {N::EXIT, "Exit"},
    {N::TUTORIAL_NEXT, "Next"},
    {N::NIGHT_MODE, "Night mode"},
    {N::SAVE_THEME, "Save"},
    {N::SYMBOLS, "Symbols"},
    {N::REDUCE_MOTION, "Reduce motion"},
    {N::EN, "English"},
    {N::RU, "Русский"},
    {N::AE, "العربية"},

    // The screen reader's phrases
    {Ph::LEVEL_TILE, "Level {n}"},
    {Ph::LOCKED, "locked"},
    {Ph::STARS, "{n} of 3 stars"},
    {Ph::WORLD_TILE, "{name}, {n} of 100 levels done"},
    {Ph::THEME_TILE, "Theme {name}"},
    {Ph::SELECTED, "selected"},
    {Ph::PAGE_DOT, "Page {n}"},
    {Ph::DISC, "Row {r}, column {c}"},
    {Ph::COLOURS, "from the top, clockwise: {list}"},
    {Ph::MATCHES, "matches {list}"},
    {Ph::NO_MATCH, "no side matches"},
    {Ph::SIDES, "top,right,bottom,left"},
    {Ph::MARK_NAMES, "dot,triangle,plus,ring"},
    {Ph::MOVES, "Moves: {n}"},
    {Ph::LEVEL_COMPLETE, "Level complete"},
    {Ph::STARS_EARNED, "{n} of 3 stars"},
    {Ph::ON, "on"},
    {Ph::OFF, "off"},
    {Ph::GAME, "Pivora"},

    // The pie colours' words
    {C::RED, "red"},
    {C::YELLOW, "yellow"},
    {C::GREEN, "green"},
    {C::BLUE, "blue"},
    {C::TURQUOISE, "turquoise"},
    {C::ORANGE, "orange"},
    {C::PINK, "pink"},
    {C::PURPLE, "purple"},
    {C::DARK_GREEN, "dark green"},
    {C::LIGHT_GREEN, "light green"},
    {C::BROWN, "brown"},
    {C::LIGHT_BLUE, "light blue"},
    {C::DARK_BLUE, "dark blue"},

    // The desktop's notices
    {No::SHARE_COPIED, "Copied to the clipboard:"},
    {No::LINK_FAILED, "Could not open the link. Its address:"},
};

}  // namespace

// Gives other files their way to the array, whose unnamed namespace hides its name from them. The
// array has static storage and is constexpr, so it exists before any start-up code runs and lasts
// until the program ends; a call can come at any time and has nothing to build first. Rows are
// handed over as they stand: slots such as {moves} are still unfilled, and no search by key
// happens here. The array's length follows from its rows, so adding one needs no count changed in
// this file, but the compiler will not object to a key listed twice.
Table english() { return kEnglish; }

}  // namespace pivora::texts
