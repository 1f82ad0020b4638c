// The one random generator: ranges hold their bounds and a seed repeats the sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "engine/Random.h"

namespace enginetest {
namespace {

using pivora::Random;

// Seeds the shared generator with fixed numbers and checks the drawn values, so each run tests the
// same sequence. The state belongs to Random itself, hence each test seeds it before drawing.
TEST(RandomTest, SeedRepeatsTheSequence) {
  Random::seed(1234);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(Random::range(0, 1000));
  Random::seed(1234);
  std::vector<int> again;
  for (int i = 0; i < 50; ++i) again.push_back(Random::range(0, 1000));
  EXPECT_EQ(first, again);
  Random::seed(1235);
  std::vector<int> other;
  for (int i = 0; i < 50; ++i) other.push_back(Random::range(0, 1000));
  EXPECT_NE(first, other);
}

TEST(RandomTest, IntegersStayInTheHalfOpenRangeAndReachEveryValue) {
  Random::seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  // The values -3 to 3 are seven; the upper bound 4 is excluded.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(Random::range(5, 5), 5) << "an empty range gives its lower end";
  EXPECT_EQ(Random::range(5, 2), 5);
  for (int i = 0; i < 100; ++i) {
    // The width of this range does not fit in an int, so subtracting the bounds as ints would
    // overflow.
    int v = Random::range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

TEST(RandomTest, FloatsStayInTheClosedRange) {
  Random::seed(9);
  // Both start inside the range, so the checks below pass only if draws really come near each end.
  float lo = 1, hi = 0;
  for (int i = 0; i < 5000; ++i) {
    float v = Random::range(-1.5f, 2.5f);
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 2.5f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, -1.4f);
  EXPECT_GT(hi, 2.4f);
  EXPECT_EQ(Random::range(3.0f, 3.0f), 3.0f);
}

}  // namespace
}  // namespace enginetest
