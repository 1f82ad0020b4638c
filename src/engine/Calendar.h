// The civil calendar on plain integers: dates read and written as YYYY-MM-DD, numbered days,
// weekdays, and the local calendar date now, which a test may set (the headless driver's `date`
// line, the program's --date). Whatever in the game counts in days counts with these.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pivora {

// A date of the proleptic Gregorian calendar, years 1 to 9999 (what four digits write).
struct Date {
  int32_t year = 1970;
  int32_t month = 1;  // 1..12
  int32_t day = 1;    // 1..31
  auto operator<=>(const Date&) const = default;
};

class Calendar {
 public:
  // Days are numbered from 1970-01-01 (day 0); earlier days are negative.
  static constexpr int32_t kFirstDay = -719162;  // 0001-01-01
  static constexpr int32_t kLastDay = 2932896;   // 9999-12-31

  static bool leapYear(int32_t year);
  static int32_t daysInMonth(int32_t year, int32_t month);
  static bool exists(const Date& date);

  // Exactly four digits, a dash, two digits, a dash, two digits, naming a day that exists:
  // "2027-02-29" and "2027-2-3" are refused, with why in `reason`.
  static std::optional<Date> parse(std::string_view text, std::string* reason = nullptr);
  static std::string format(const Date& date);

  static int32_t dayNumber(const Date& date);
  // The date of a day number within kFirstDay..kLastDay.
  static Date dateOf(int32_t dayNumber);
  // 0 Monday .. 6 Sunday.
  static int weekday(int32_t dayNumber);

  // The date the player's clock and time zone give now, as a day number; the date set with
  // setToday instead, while one is set.
  static int32_t today();
  static void setToday(std::optional<int32_t> dayNumber);
  static std::optional<int32_t> setDay();

  // The date the clock and time zone give, whatever is set.
  static int32_t clockToday();
};

}  // namespace pivora
