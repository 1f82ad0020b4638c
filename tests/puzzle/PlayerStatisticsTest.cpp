// The statistics' figures from planted stores: empty, full, and holding values out of every
// key's domain.
#include "puzzle/PlayerStatistics.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/Store.h"
#include "storage/StoredSettings.h"

namespace pivora {
namespace {

using S = StoredSettings;

class PlayerStatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Store::setCurrent(&store);
    Log::setEcho(false);
    Calendar::setToday(Calendar::dayNumber({2027, 3, 10}));
  }
  void TearDown() override {
    Calendar::setToday(std::nullopt);
    Store::setCurrent(nullptr);
    Log::clear();
  }
  Store store;
};

TEST_F(PlayerStatisticsTest, AnEmptyStoreIsAllZero) {
  EXPECT_EQ(PlayerStatistics::read(), PlayerStatistics{});
}

TEST_F(PlayerStatisticsTest, EveryLevelSolvedWithThreeStars) {
  for (int w = 0; w < 5; ++w) {
    store.setInt(S::worldProgressKey(w), 99);
    for (int l = 0; l < 100; ++l) {
      store.setInt(S::bestMovesKey(w, l), 10);
      store.setInt(S::bestStarsKey(w, l), 3);
    }
  }
  // Some with hints: still solved and starred, not without help; a mark off counts as none.
  store.setInt(S::bestHelpedKey(0, 4), 1);
  store.setInt(S::bestHelpedKey(4, 99), 1);
  store.setInt(S::bestHelpedKey(2, 2), 0);
  store.setInt(S::HINTS_USED, 17);
  // Solved on the three days before today and today: a streak of four, the best five.
  store.setString(S::DAILY_RECORD,
                  "pivora-daily/1 2027-02-01:9:3:s- 2027-02-02:9:3:s- 2027-02-03:9:3:s- "
                  "2027-02-04:9:3:s- 2027-02-05:9:3:sh 2027-03-07:9:3:s- 2027-03-08:9:3:s- "
                  "2027-03-09:9:3:s- 2027-03-10:9:3:s-");
  const PlayerStatistics got = PlayerStatistics::read();
  EXPECT_EQ(got.levelsSolved, PlayerStatistics::kLevels);
  EXPECT_EQ(got.stars, PlayerStatistics::kStars);
  EXPECT_EQ(got.threeStarLevels, 500);
  EXPECT_EQ(got.solvedWithoutHelp, 498);
  EXPECT_EQ(got.hintsUsed, 17);
  EXPECT_EQ(got.dailyStreak, 4);
  EXPECT_EQ(got.bestDailyStreak, 5);
}

TEST_F(PlayerStatisticsTest, ValuesOutOfTheirDomainsReadAsTheirDomainsAllow) {
  store.setInt(S::worldProgressKey(0), INT_MAX);  // all 100
  store.setInt(S::worldProgressKey(1), -7);       // none
  store.setInt(S::worldProgressKey(2), 4);        // five
  store.setString(S::worldProgressKey(3), "lots");
  store.setInt(S::bestStarsKey(0, 0), 9);  // three
  store.setInt(S::bestStarsKey(0, 1), -3);
  store.setInt(S::bestStarsKey(0, 2), 2);
  store.setInt(S::bestMovesKey(0, 0), 12);
  store.setInt(S::bestMovesKey(0, 1), -5);  // no best: not solved without help
  store.setInt(S::bestMovesKey(0, 2), INT_MAX);
  store.setInt(S::bestHelpedKey(0, 2), -1);  // on: anything but 0
  store.setInt(S::HINTS_USED, INT_MIN);
  store.setString(S::DAILY_RECORD, "not a record");
  const PlayerStatistics got = PlayerStatistics::read();
  EXPECT_EQ(got.levelsSolved, 105);
  EXPECT_EQ(got.stars, 5);
  EXPECT_EQ(got.threeStarLevels, 1);
  EXPECT_EQ(got.solvedWithoutHelp, 1);
  EXPECT_EQ(got.hintsUsed, 0);
  EXPECT_EQ(got.dailyStreak, 0);
  EXPECT_EQ(got.bestDailyStreak, 0);
  EXPECT_EQ(Log::countErrors(), 1) << "the damaged daily record is named once";
}

}  // namespace
}  // namespace pivora
