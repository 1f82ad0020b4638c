// The accessible names of the game's buttons and the phrases the screen reader's mirror says; the
// texts are rows of each language's table (assets/Texts.h), found here by object name or theme.
#include "presentation/AccessibleNames.h"

#include <iterator>

#include "assets/Texts.h"
#include "presentation/LocalizationManager.h"

namespace pivora {

namespace {

using N = LocalizationKeys::ButtonName;
using C = LocalizationKeys::ColourName;

// One row: the object name (whole, or its start where the action table matches a start) and the
// key of its text in each language's table. Rows whose object name ends the match early (prefix)
// come after the exact ones they would otherwise shadow.
struct Row {
  const char* object;
  bool prefix;
  N name;
};

const Row kRows[] = {
    {"OpenWorldSelect", false, N::OPEN_WORLD_SELECT},
    {"OpenThemeSelect", false, N::OPEN_THEME_SELECT},
    {"OpenLevelSelect", false, N::OPEN_LEVEL_SELECT},
    {"Pause", false, N::PAUSE},
    {"Powerup", false, N::POWERUP},
    {"SolveLevel", false, N::SOLVE_LEVEL},
    {"Restart", false, N::RESTART},
    {"Undo", false, N::UNDO},
    {"Hint", false, N::HINT},
    {"OpenStatistics", false, N::OPEN_STATISTICS},
    {"Daily", false, N::DAILY},
    {"OpenDailyCalendar", false, N::OPEN_DAILY_CALENDAR},
    {"DailyShare", false, N::DAILY_SHARE},
    // A day of the calendar: its number follows, as its button shows it.
    {"DailyDay", true, N::DAILY_DAY},
    {"KillParent", false, N::KILL_PARENT},
    {"OpenMainMenu", true, N::OPEN_MAIN_MENU},
    {"Volume", false, N::VOLUME},
    {"UiVolume", false, N::UI_VOLUME},
    {"MusicVolume", false, N::MUSIC_VOLUME},
    {"Continue", false, N::CONTINUE},
    {"Tutorial", false, N::TUTORIAL},
    {"Credits", false, N::CREDITS},
    {"NextLevel", false, N::NEXT_LEVEL},
    {"Rate", false, N::RATE},
    {"OpenRatePopup", false, N::OPEN_RATE_POPUP},
    {"MoreGames", false, N::MORE_GAMES},
    {"Share", false, N::SHARE},
    {"OpenSharePopup", false, N::OPEN_SHARE_POPUP},
    {"Facebook", false, N::FACEBOOK},
    {"Twitter", false, N::TWITTER},
    {"Feedback", false, N::FEEDBACK},
    {"OpenFeedbackPopup", false, N::OPEN_FEEDBACK_POPUP},
    {"OpenPrivacyUrl", false, N::OPEN_PRIVACY_URL},
    {"OpenLanguagePopup", false, N::OPEN_LANGUAGE_POPUP},
    {"Up", false, N::UP},
    {"Exit", false, N::EXIT},
    {"TutorialNext", true, N::TUTORIAL_NEXT},
    {"NightMode", true, N::NIGHT_MODE},
    {"SaveTheme", false, N::SAVE_THEME},
    {"Symbols", false, N::SYMBOLS},
    {"ReduceMotion", false, N::REDUCE_MOTION},
    {"EN", false, N::EN},
    {"RU", false, N::RU},
    {"AE", false, N::AE},
};

// By theme, then colour index.
const C kColourNames[][4] = {
    // Classic: coral, sunflower, teal, azure.
    {C::RED, C::YELLOW, C::GREEN, C::BLUE},
    // Ocean: deep blue, lagoon, sea green, coral.
    {C::BLUE, C::TURQUOISE, C::GREEN, C::ORANGE},
    // Sunset: tangerine, gold, rose, dusk violet.
    {C::ORANGE, C::YELLOW, C::PINK, C::PURPLE},
    // Forest: pine, moss, amber, bark.
    {C::DARK_GREEN, C::LIGHT_GREEN, C::ORANGE, C::BROWN},
    // Candy: bubblegum, lavender, aqua, lemon.
    {C::PINK, C::PURPLE, C::TURQUOISE, C::YELLOW},
    // Accessible: sky blue, yellow, blue, vermillion.
    {C::LIGHT_BLUE, C::YELLOW, C::DARK_BLUE, C::ORANGE},
};

}  // namespace

std::string AccessibleNames::of(const std::string& objectName, int32_t language) {
  for (const Row& row : kRows) {
    const bool match = row.prefix ? objectName.rfind(row.object, 0) == 0 : objectName == row.object;
    if (match) return std::string(texts::find(texts::of(language), row.name));
  }
  return "";
}

std::string AccessibleNames::of(const std::string& objectName) {
  return of(objectName, LocalizationManager::selectedLang);
}

std::string AccessibleNames::phrase(Phrase p, int32_t language) {
  return std::string(texts::find(texts::of(language), p));
}

std::string AccessibleNames::fill(std::string text, const std::string& slot,
                                  const std::string& value) {
  const std::string mark = "{" + slot + "}";
  for (size_t at = text.find(mark); at != std::string::npos;
       at = text.find(mark, at + value.size()))
    text.replace(at, mark.size(), value);
  return text;
}

std::string AccessibleNames::colourName(int32_t theme, int32_t colour, int32_t language) {
  const size_t t = theme >= 0 && static_cast<size_t>(theme) < std::size(kColourNames)
                       ? static_cast<size_t>(theme)
                       : 0;
  const size_t c = colour >= 0 && colour < 4 ? static_cast<size_t>(colour) : 3;
  return std::string(texts::find(texts::of(language), kColourNames[t][c]));
}

std::string AccessibleNames::listSeparator(int32_t language) { return language == 3 ? "، " : ", "; }

std::string AccessibleNames::phrase(Phrase p) {
  return phrase(p, LocalizationManager::selectedLang);
}

}  // namespace pivora
