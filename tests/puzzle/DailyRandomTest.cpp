// The daily puzzle's own random numbers: one fixed function, even draws below a bound.
#include <gtest/gtest.h>

#include <array>

#include "engine/Calendar.h"
#include "puzzle/DailyRandom.h"

namespace pivora {
namespace {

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
