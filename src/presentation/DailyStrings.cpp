// The daily puzzle's texts in the four languages.
#include "presentation/DailyStrings.h"

#include <algorithm>
#include <array>

#include "presentation/DateText.h"

namespace pivora {
namespace {

using D = LocalizationKeys::Daily;

struct Row {
  D key;
  // English, Russian, French, Arabic: the game's language order.
  std::array<const char*, 4> text;
};

// Short, as every text of the game. The share line names no colour, disc or turn: a friend
// who reads it learns nothing of the solution. Its parts follow each language's punctuation
// (French keeps a space before its colon).
constexpr Row kTexts[] = {
    {D::BUTTON, {"Daily", "Задача дня", "Défi du jour", "تحدي اليوم"}},
    {D::DIFFICULTY_MONDAY, {"Gentle", "Совсем легко", "Tout doux", "لطيف"}},
    {D::DIFFICULTY_TUESDAY, {"Easy", "Легко", "Facile", "سهل"}},
    {D::DIFFICULTY_WEDNESDAY, {"Steady", "Средне", "Posé", "متوسط"}},
    {D::DIFFICULTY_THURSDAY, {"Tricky", "С подвохом", "Rusé", "ماكر"}},
    {D::DIFFICULTY_FRIDAY, {"Hard", "Сложно", "Difficile", "صعب"}},
    {D::DIFFICULTY_SATURDAY, {"Tough", "Очень сложно", "Corsé", "شاق"}},
    {D::DIFFICULTY_SUNDAY, {"Fiendish", "Дьявольски", "Diabolique", "شيطاني"}},
    {D::SOLVED_HEADER, {"Daily solved", "Задача решена", "Défi réussi", "تم حل التحدي"}},
    {D::STREAK, {"Streak", "Серия", "Série", "السلسلة"}},
    {D::BEST_STREAK, {"Best streak", "Лучшая серия", "Meilleure série", "أفضل سلسلة"}},
    {D::PAST_DAY,
     {"A past day: solved, not in the streak", "Прошлый день: решён, но не в серии",
      "Jour passé : résolu, hors série", "يوم سابق: محلول، خارج السلسلة"}},
    {D::CALENDAR_HEADER, {"Last 30 days", "Последние 30 дней", "30 derniers jours", "آخر 30 يومًا"}},
    {D::MARK_SOLVED, {"Solved", "Решено", "Résolu", "محلول"}},
    {D::MARK_KEPT, {"Kept", "Сохранено", "Gardé", "محفوظ"}},
    {D::MARK_LATER, {"Later", "Позже", "Plus tard", "لاحقًا"}},
    {D::SHARE_LINE,
     {"Pivora daily, {date}: moves {moves} (par {par}), stars {stars}/3, streak {streak}. {link}",
      "Задача дня Pivora, {date}: ходы {moves} (пар {par}), звёзды {stars}/3, серия {streak}. "
      "{link}",
      "Défi Pivora du {date} : coups {moves} (par {par}), étoiles {stars}/3, série {streak}. "
      "{link}",
      "تحدي Pivora ليوم {date}: الحركات {moves} (المعيار {par})، النجوم {stars}/3، السلسلة "
      "{streak}. {link}"}},
};

}  // namespace

std::string DailyStrings::get(D key, int language) {
  const int column = language >= 0 && language <= 3 ? language : 0;
  for (const Row& row : kTexts)
    if (row.key == key) return row.text[static_cast<size_t>(column)];
  return "";
}

D DailyStrings::difficulty(int weekday) {
  return static_cast<D>(static_cast<int>(D::DIFFICULTY_MONDAY) + std::clamp(weekday, 0, 6));
}

std::string DailyStrings::shareLine(int language, int32_t day, int32_t moves, int32_t par,
                                    int32_t stars, int32_t streak, const std::string& link) {
  std::string line = get(D::SHARE_LINE, language);
  const auto fill = [&](const std::string& place, const std::string& with) {
    const size_t at = line.find(place);
    if (at != std::string::npos) line.replace(at, place.size(), with);
  };
  fill("{date}", DateText::plain(day, language));
  fill("{moves}", std::to_string(moves));
  fill("{par}", std::to_string(par));
  fill("{stars}", std::to_string(std::clamp(stars, 0, 3)));
  fill("{streak}", std::to_string(streak));
  fill("{link}", link);
  return line;
}

std::string DailyStrings::labelled(int language, const std::string& label, int32_t number) {
  const std::string n = std::to_string(number);
  return language == 3 ? n + " :" + label : label + ": " + n;
}

}  // namespace pivora
