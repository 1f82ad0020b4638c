// Numbered keys are exact decimal concatenations with no separator or padding.
#include <gtest/gtest.h>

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
