// Numbered keys are exact decimal concatenations with no separator or padding; the domains.
#include <gtest/gtest.h>

#include <climits>

#include "storage/StoredSettings.h"

using pivora::StoredSettings;

TEST(StoredSettings, NumberedKeysAreDecimalConcatenations) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {StoredSettings::worldProgressKey(2), "max_level_completed_world_prefix2"},
      {StoredSettings::worldProgressKey(0), "max_level_completed_world_prefix0"},
      {StoredSettings::rateKeyForTotal(0), "LEVEL_COMPLETE_RATE0"},
      {StoredSettings::rateKeyForTotal(150), "LEVEL_COMPLETE_RATE150"},
      {StoredSettings::rateKeyForTotal(-2), "LEVEL_COMPLETE_RATE-2"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// Whatever a file holds, a reader sees a value of the key's domain.
TEST(StoredSettings, DomainsHoldAnyStoredNumber) {
  struct Case {
    int stored, progress, toggled, counted;
  } cases[] = {
      {INT_MIN, -1, 0, 1}, {-2, -1, 0, 1},   {-1, -1, 0, 1},    {0, 0, 1, 1},
      {1, 1, 0, 2},        {99, 99, 0, 100}, {100, 99, 0, 101}, {INT_MAX, 99, 0, INT_MAX},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StoredSettings::progress(c.stored), c.progress) << c.stored;
    EXPECT_EQ(StoredSettings::toggled(c.stored), c.toggled) << c.stored;
    EXPECT_EQ(StoredSettings::isOn(c.stored), c.stored != 0) << c.stored;
    EXPECT_EQ(StoredSettings::counted(c.stored), c.counted) << c.stored;
  }
}
