// The civil calendar on plain integers.
#include "engine/Calendar.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace pivora {

// Converts between calendar dates, their YYYY-MM-DD text and a count of days in which 1970-01-01
// is 0. Parsing and the clock both check their fields through exists, which rests on the month
// lengths and the leap year rule. The current day comes from the local clock unless a day has been
// set, and that setting is shared by the whole process.
bool Calendar::leapYear(int32_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int32_t Calendar::daysInMonth(int32_t year, int32_t month) {
  static constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A month outside 1 to 12 has no days, so exists refuses it whatever the day.
  if (month < 1 || month > 12) return 0;
  return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

bool Calendar::exists(const Date& date) {
  return date.year >= 1 && date.year <= 9999 && date.day >= 1 &&
         date.day <= daysInMonth(date.year, date.month);
}

std::optional<Date> Calendar::parse(std::string_view text, std::string* reason) {
  auto refuse = [&](const std::string& why) -> std::optional<Date> {
    // The reason is optional and stays untouched when parsing succeeds.
    if (reason) *reason = why;
    return std::nullopt;
  };
  const auto digits = [&](size_t from, size_t count, int32_t& out) {
    out = 0;
    for (size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  Date date;
  // The length is tested first, so the indexing here and in digits stays inside the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !digits(0, 4, date.year) ||
      !digits(5, 2, date.month) || !digits(8, 2, date.day))
    return refuse("not a date of the form YYYY-MM-DD");
  if (date.year < 1) return refuse("there is no year 0000");
  if (date.month < 1 || date.month > 12)
    return refuse("there is no month " + std::string(text.substr(5, 2)));
  if (!exists(date)) return refuse("that month has no day " + std::string(text.substr(8, 2)));
  return date;
}

std::string Calendar::format(const Date& date) {
  char out[16];
  std::snprintf(out, sizeof out, "%04d-%02d-%02d", static_cast<int>(date.year),
                static_cast<int>(date.month), static_cast<int>(date.day));
  return out;
}

// Days from and to the civil date by whole eras of 400 years (146097 days), with the year
// starting in March so that the leap day falls at its end.
int32_t Calendar::dayNumber(const Date& date) {
  const int32_t y = date.year - (date.month <= 2 ? 1 : 0);
  const int32_t era = (y >= 0 ? y : y - 399) / 400;
  const int32_t yearOfEra = y - era * 400;
  // Months count from March as 0, and 153 days span five of them. For 1970-01-01 the month is 10,
  // giving day 306 of year 1969, and the final result is 0.
  const int32_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

Date Calendar::dateOf(int32_t dayNumber) {
  // A number outside the supported range gives the date at its nearer end.
  const int32_t z = std::clamp(dayNumber, kFirstDay, kLastDay) + 719468;
  const int32_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int32_t dayOfEra = z - era * 146097;
  // Takes out the leap days before dividing. On the era's last day, 146096, this is (146096 - 100
  // + 4 - 1) / 365 = 399; without the last term it would reach 400.
  const int32_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Day 306 gives 1532 / 153 = 10, which is January, and so belongs to the next civil year.
  const int32_t shifted = (5 * dayOfYear + 2) / 153;
  Date date;
  date.day = dayOfYear - (153 * shifted + 2) / 5 + 1;
  date.month = shifted < 10 ? shifted + 3 : shifted - 9;
  date.year = yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0);
  return date;
}

// Monday is 0 and Sunday 6. Adding 7 keeps days before 1970 from giving a negative remainder: -1
// gives 2, a Wednesday.
int Calendar::weekday(int32_t dayNumber) {
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((dayNumber % 7) + 7 + 3) % 7);
}

namespace {
std::optional<int32_t> dateSet;  // by a test
}

int32_t Calendar::today() { return dateSet ? *dateSet : clockToday(); }

// An empty value hands today back to the clock.
void Calendar::setToday(std::optional<int32_t> dayNumber) {
  if (dayNumber) dayNumber = std::clamp(*dayNumber, kFirstDay, kLastDay);
  dateSet = dayNumber;
}

std::optional<int32_t> Calendar::setDay() { return dateSet; }

int32_t Calendar::clockToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // If the time can't be read, the day falls back to 1970-01-01.
  if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &local)) return 0;
  Date date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  if (!exists(date)) return date.year < 1 ? kFirstDay : kLastDay;
  return dayNumber(date);
}

}  // namespace pivora
