// Numbered keys are exact decimal concatenations with no separator or padding; the domains.
#include <gtest/gtest.h>

#include <climits>

#include "storage/StoredSettings.h"

using pivora::StoredSettings;

// Checks the pure functions that build numbered storage keys and bring stored integers into range,
// with tables of inputs and exact results and no store involved. A negative number keeps its minus
// sign in the key, so -2 gives "LEVEL_COMPLETE_RATE-2".
TEST(StoredSettings, NumberedKeysAreDecimalConcatenations) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {StoredSettings::worldProgressKey(2), "max_level_completed_world_prefix2"},
      {StoredSettings::worldProgressKey(0), "max_level_completed_world_prefix0"},
      {StoredSettings::rateKeyForTotal(0), "LEVEL_COMPLETE_RATE0"},
      {StoredSettings::rateKeyForTotal(150), "LEVEL_COMPLETE_RATE150"},
      {StoredSettings::rateKeyForTotal(-2), "LEVEL_COMPLETE_RATE-2"},
      {StoredSettings::bestMovesKey(2, 15), "best_moves_world2_level15"},
      {StoredSettings::bestStarsKey(0, 0), "best_stars_world0_level0"},
      {StoredSettings::bestStarsKey(4, 99), "best_stars_world4_level99"},
      {StoredSettings::bestHelpedKey(3, 7), "best_helped_world3_level7"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// Whatever a file holds, a reader sees a value of the key's domain.
TEST(StoredSettings, DomainsHoldAnyStoredNumber) {
  // Each row follows one stored number through the readers. Progress is held to -1..99 and stars
  // to 0..3, while best moves have only a floor of -1 and counts a floor of 0.
  struct Case {
    int stored, progress, toggled, counted, count, bestMoves, bestStars;
  } cases[] = {
      {INT_MIN, -1, 0, 1, 0, -1, 0},  {-2, -1, 0, 1, 0, -1, 0},
      {-1, -1, 0, 1, 0, -1, 0},       {0, 0, 1, 1, 0, 0, 0},
      {1, 1, 0, 2, 1, 1, 1},          {3, 3, 0, 4, 3, 3, 3},
      {4, 4, 0, 5, 4, 4, 3},          {99, 99, 0, 100, 99, 99, 3},
      {100, 99, 0, 101, 100, 100, 3}, {INT_MAX, 99, 0, INT_MAX, INT_MAX, INT_MAX, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StoredSettings::bestMoves(c.stored), c.bestMoves) << c.stored;
    EXPECT_EQ(StoredSettings::bestStars(c.stored), c.bestStars) << c.stored;
    EXPECT_EQ(StoredSettings::progress(c.stored), c.progress) << c.stored;
    // Any nonzero number counts as on, negatives included, so toggling it gives 0 and only 0
    // toggles to 1.
    EXPECT_EQ(StoredSettings::toggled(c.stored), c.toggled) << c.stored;
    EXPECT_EQ(StoredSettings::isOn(c.stored), c.stored != 0) << c.stored;
    // Counting floors the number first, so -2 becomes 0 and then 1. INT_MAX stays put, as adding
    // one would overflow.
    EXPECT_EQ(StoredSettings::counted(c.stored), c.counted) << c.stored;
    EXPECT_EQ(StoredSettings::count(c.stored), c.count) << c.stored;
  }
}
