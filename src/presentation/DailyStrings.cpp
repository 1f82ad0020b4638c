// The daily puzzle's texts, looked up in the language's table, and the lines made of them.
#include "presentation/DailyStrings.h"

#include <algorithm>

#include "assets/Texts.h"
#include "presentation/DateText.h"

namespace pivora {
namespace {
using D = LocalizationKeys::Daily;
}  // namespace

// Looks up the daily puzzle's texts by key and language and builds the lines that need numbers in
// them. shareLine takes its pattern through get and replaces the named places one by one, while
// labelled joins a label the caller already has with its number. Nothing is kept between calls.
std::string DailyStrings::get(D key, int language) {
  return std::string(texts::find(texts::of(language), key));
}

// Counts on from DIFFICULTY_MONDAY, so the seven difficulty keys must stay consecutive and in
// weekday order. Values outside the week are clamped: -1 reads as Monday and 7 as Sunday.
D DailyStrings::difficulty(int weekday) {
  return static_cast<D>(static_cast<int>(D::DIFFICULTY_MONDAY) + std::clamp(weekday, 0, 6));
}

std::string DailyStrings::shareLine(int language, int32_t day, int32_t moves, int32_t par,
                                    int32_t stars, int32_t streak, const std::string& link) {
  std::string line = get(D::SHARE_LINE, language);
  const auto fill = [&](const std::string& place, const std::string& with) {
    // Replaces the first occurrence only. A pattern that lacks a place is left as it is, so a
    // language may leave one out or order them differently.
    const size_t at = line.find(place);
    if (at != std::string::npos) line.replace(at, place.size(), with);
  };
  fill("{date}", DateText::plain(day, language));
  fill("{moves}", std::to_string(moves));
  fill("{par}", std::to_string(par));
  // Clamped to the range 0 to 3, so 5 is shared as 3; the other numbers go in unchanged.
  fill("{stars}", std::to_string(std::clamp(stars, 0, 3)));
  fill("{streak}", std::to_string(streak));
  // Filled last, so that text inside the link is never searched for the other places.
  fill("{link}", link);
  return line;
}

std::string DailyStrings::labelled(int language, const std::string& label, int32_t number) {
  const std::string n = std::to_string(number);
  // Language 3 is Arabic: the number 5 gives "5 :" and then the label, where the others give the
  // label and then ": 5".
  return language == 3 ? n + " :" + label : label + ": " + n;
}

}  // namespace pivora
