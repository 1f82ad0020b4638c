// Dates in the player's language and calendar conventions: the names of days and months, the
// order of day, month and year, and the day a week begins on.
#pragma once

#include <cstdint>
#include <string>

namespace pivora {

class DateText {
 public:
  // `language` is the game's language index (0 English, 1 Russian, 2 French, 3 Arabic; any
  // other reads as English). Days are engine/Calendar's day numbers.

  // With the weekday: "Wednesday, March 10, 2027", "mercredi 10 mars 2027",
  // "среда, 10 марта 2027 г.", "الأربعاء، 10 مارس 2027".
  static std::string full(int32_t day, int language);
  // Without it: "March 10, 2027", "10 mars 2027", "10 марта 2027 г.", "10 مارس 2027".
  static std::string plain(int32_t day, int language);
  // The day and month alone, for a calendar's cell: "Mar 10", "10 mars", "10 мар.", "10 مارس".
  static std::string dayAndMonth(int32_t day, int language);
  // A weekday's short name, 0 Monday .. 6 Sunday: "Wed", "mer.", "ср", "ر".
  static std::string weekdayShort(int weekday, int language);
  // The weekday a week's row of a calendar begins with (0 Monday): Sunday in English, Monday in
  // French and Russian, Saturday in Arabic.
  static int firstWeekday(int language);
};

}  // namespace pivora
