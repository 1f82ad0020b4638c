// The calendar on plain integers: strict dates, day numbers, weekdays, today.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/Calendar.h"

namespace pivora {
namespace {

// Formatting the parsed date must give back the very same text, so a parse that mixed up month and
// day would fail here too.
TEST(Calendar, ReadsOnlyDatesThatExistInTheirOneForm) {
  for (const char* good : {"2027-03-10", "2024-02-29", "2000-02-29", "0001-01-01", "9999-12-31",
                           "2027-12-31", "2027-04-30"}) {
    const auto date = Calendar::parse(good);
    ASSERT_TRUE(date) << good;
    EXPECT_EQ(Calendar::format(*date), good);
  }
  // The dates that do not exist include 1900-02-29, since a century year is a leap year only when
  // 400 divides it. "+027-03-10" has the right length and its dashes in place, so only a check for
  // digits turns it away.
  for (const char* bad :
       {"2027-02-29", "1900-02-29", "2027-04-31", "2027-13-01", "2027-00-10", "2027-03-00",
        "0000-06-01", "2027-3-10", "2027-03-1", "27-03-10", "20270310", "2027/03/10", "2027-03-10 ",
        " 2027-03-10", "+027-03-10", "2027-03-1a", "2027-03-10T00", "", "today"}) {
    // Declared inside the loop, so a reason left by the previous text cannot pass for this one's.
    std::string reason;
    EXPECT_FALSE(Calendar::parse(bad, &reason)) << bad;
    EXPECT_FALSE(reason.empty()) << bad;
  }
}

TEST(Calendar, NumbersEveryDayInOrderWithItsWeekday) {
  EXPECT_EQ(Calendar::dayNumber({1970, 1, 1}), 0);
  // 30 years of 365 days and 7 leap days (1972 to 1996) make 10957, then January and the leap
  // February add 60.
  EXPECT_EQ(Calendar::dayNumber({2000, 3, 1}), 11017);
  EXPECT_EQ(Calendar::dayNumber({1, 1, 1}), Calendar::kFirstDay);
  EXPECT_EQ(Calendar::dayNumber({9999, 12, 31}), Calendar::kLastDay);
  // Known weekdays (0 Monday): 1970-01-01 a Thursday, 2027-01-01 a Friday, 2036-12-31 a
  // Wednesday, 1600-01-01 a Saturday.
  EXPECT_EQ(Calendar::weekday(0), 3);
  EXPECT_EQ(Calendar::weekday(Calendar::dayNumber({2027, 1, 1})), 4);
  EXPECT_EQ(Calendar::weekday(Calendar::dayNumber({2036, 12, 31})), 2);
  EXPECT_EQ(Calendar::weekday(Calendar::dayNumber({1600, 1, 1})), 5);

  // Every day of eight centuries follows the one before it, and reads back as its number.
  Date expected{1600, 1, 1};
  int weekday = 5;
  // The range starts well before 1970, so negative day numbers are covered as well.
  for (int32_t n = Calendar::dayNumber(expected); n <= Calendar::dayNumber({2400, 12, 31}); ++n) {
    const Date date = Calendar::dateOf(n);
    ASSERT_EQ(date, expected) << n;
    ASSERT_EQ(Calendar::dayNumber(date), n);
    ASSERT_EQ(Calendar::weekday(n), weekday) << n;
    weekday = (weekday + 1) % 7;
    // The expected date is counted up by hand, sharing only daysInMonth with the conversions under
    // test.
    if (++expected.day > Calendar::daysInMonth(expected.year, expected.month)) {
      expected.day = 1;
      if (++expected.month > 12) {
        expected.month = 1;
        ++expected.year;
      }
    }
  }
  EXPECT_EQ(Calendar::dateOf(Calendar::kFirstDay), (Date{1, 1, 1}));
  EXPECT_EQ(Calendar::dateOf(Calendar::kLastDay), (Date{9999, 12, 31}));
}

TEST(Calendar, TodayIsTheClocksDateOrTheDateATestSet) {
  // Time zones lie less than a day either side of universal time.
  const int64_t before = static_cast<int64_t>(std::time(nullptr)) / 86400;
  // Read between two clock readings, so a midnight passing meanwhile widens the range instead of
  // failing the test.
  const int32_t today = Calendar::today();
  const int64_t after = static_cast<int64_t>(std::time(nullptr)) / 86400;
  EXPECT_GE(today, before - 1);
  EXPECT_LE(today, after + 1);

  Calendar::setToday(Calendar::dayNumber({2031, 7, 4}));
  EXPECT_EQ(Calendar::format(Calendar::dateOf(Calendar::today())), "2031-07-04");
  // The set day outlives this test unless it is cleared.
  Calendar::setToday(std::nullopt);
  EXPECT_FALSE(Calendar::setDay());
  EXPECT_LE(std::abs(Calendar::today() - today), 1);
}

}  // namespace
}  // namespace pivora
