// The calendar on plain integers, and the daily puzzle's own random numbers.
#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <string>

#include "puzzle/Calendar.h"
#include "puzzle/DailyRandom.h"

namespace pivora {
namespace {

TEST(Calendar, ReadsOnlyDatesThatExistInTheirOneForm) {
  for (const char* good : {"2027-03-10", "2024-02-29", "2000-02-29", "0001-01-01", "9999-12-31",
                           "2027-12-31", "2027-04-30"}) {
    const auto date = Calendar::parse(good);
    ASSERT_TRUE(date) << good;
    EXPECT_EQ(Calendar::format(*date), good);
  }
  for (const char* bad :
       {"2027-02-29", "1900-02-29", "2027-04-31", "2027-13-01", "2027-00-10", "2027-03-00",
        "0000-06-01", "2027-3-10", "2027-03-1", "27-03-10", "20270310", "2027/03/10", "2027-03-10 ",
        " 2027-03-10", "+027-03-10", "2027-03-1a", "2027-03-10T00", "", "today"}) {
    std::string reason;
    EXPECT_FALSE(Calendar::parse(bad, &reason)) << bad;
    EXPECT_FALSE(reason.empty()) << bad;
  }
}

TEST(Calendar, NumbersEveryDayInOrderWithItsWeekday) {
  EXPECT_EQ(Calendar::dayNumber({1970, 1, 1}), 0);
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
  for (int32_t n = Calendar::dayNumber(expected); n <= Calendar::dayNumber({2400, 12, 31}); ++n) {
    const Date date = Calendar::dateOf(n);
    ASSERT_EQ(date, expected) << n;
    ASSERT_EQ(Calendar::dayNumber(date), n);
    ASSERT_EQ(Calendar::weekday(n), weekday) << n;
    weekday = (weekday + 1) % 7;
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

TEST(Calendar, TodayIsWithinADayOfTheClocksUniversalDay) {
  // Time zones lie less than a day either side of universal time.
  const int64_t before = static_cast<int64_t>(std::time(nullptr)) / 86400;
  const int32_t today = Calendar::today();
  const int64_t after = static_cast<int64_t>(std::time(nullptr)) / 86400;
  EXPECT_GE(today, before - 1);
  EXPECT_LE(today, after + 1);
}

TEST(DailyRandom, IsOneFixedFunctionOfItsSeed) {
  // The first outputs from seed 0: these numbers make every date's puzzle; a change to them
  // changes every daily ever played.
  DailyRandom random(0);
  EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFull);
  EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4ull);
  EXPECT_EQ(random.next(), 0x06C45D188009454Full);
  DailyRandom day = DailyRandom::forDay(Calendar::dayNumber({2027, 1, 1}));
  const std::array<uint32_t, 8> firstDraws = {day.below(4), day.below(4),      day.below(4),
                                              day.below(4), day.below(100),    day.below(100),
                                              day.below(7), day.below(1000000)};
  const std::array<uint32_t, 8> expected = {0, 1, 3, 1, 35, 49, 6, 596846};
  EXPECT_EQ(firstDraws, expected);
}

TEST(DailyRandom, DrawsEvenlyBelowABound) {
  DailyRandom random(42);
  EXPECT_EQ(random.below(0), 0u);
  EXPECT_EQ(random.below(1), 0u);
  // 3 does not divide 2^32: the uneven top is refused, so each value comes a third of the time.
  std::array<int, 3> counts{};
  for (int i = 0; i < 300000; ++i) ++counts[random.below(3)];
  for (int c : counts) EXPECT_NEAR(c, 100000, 1500);
  // A bound near 2^32, where the refused part is nearly half of all draws.
  const uint32_t big = 0x80000001u;
  int high = 0;
  for (int i = 0; i < 20000; ++i) {
    const uint32_t v = random.below(big);
    ASSERT_LT(v, big);
    high += v >= big / 2 ? 1 : 0;
  }
  EXPECT_NEAR(high, 10000, 400);

  // Neighbouring days begin far apart.
  DailyRandom a = DailyRandom::forDay(10000), b = DailyRandom::forDay(10001);
  EXPECT_NE(a.next(), b.next());
}

}  // namespace
}  // namespace pivora
