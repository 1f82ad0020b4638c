// Plays whole worlds through real taps: one world here, every world with scripts/soak.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "reliability/SoakPlayer.h"

namespace pivora::test {
namespace {

int worldsToPlay() {
  const char* v = std::getenv("PIVORA_SOAK_WORLDS");
  const int n = v ? std::atoi(v) : 1;
  return n < 1 ? 1 : n > 5 ? 5 : n;
}

TEST(Soak, PlaysEveryLevelOfTheWorldsInOrder) {
  Log::setEcho(false);
  Log::clear();
  Random::seed(11);
  Store store;
  const auto started = std::chrono::steady_clock::now();
  const int worlds = worldsToPlay();
  int levels = 0, pagesByDot = 0, pagesByKey = 0;
  long taps = 0;
  // The first launch only routes into the tutorial; the player starts from the next one.
  { GameRun first(store); }
  {
    GameRun run(store);
    SoakPlayer player(run);
    player.reachWorldSelect();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    for (int w = 0; w < worlds; ++w) {
      player.playWorld(w);
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
      // Level completions write the store; keep the log capture from growing over 500 levels.
      for (const std::string& e : errorsSince(0)) ADD_FAILURE() << "error line: " << e;
      Log::clear();
    }
    ASSERT_FALSE(player.levelSelectObjects.empty());
    for (size_t i = 1; i < player.levelSelectObjects.size(); ++i) {
      EXPECT_EQ(player.levelSelectObjects[i], player.levelSelectObjects[0])
          << "objects on level select, visit " << i;
      EXPECT_EQ(player.levelSelectRoutines[i], player.levelSelectRoutines[0])
          << "routines on level select, visit " << i;
    }
    levels = player.levelsPlayed;
    taps = player.tapsMade;
    pagesByDot = player.pagesByDot;
    pagesByKey = player.pagesByKey;
  }
  EXPECT_EQ(levels, 100 * worlds);
  // Levels 40 and 80 open from a page the level select does not start on.
  EXPECT_GE(pagesByDot + pagesByKey, 2 * worlds);
  for (int w = 0; w < worlds; ++w)
    EXPECT_EQ(store.getInt(StoredSettings::worldProgressKey(w), -7), 99);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "soak: " << levels << " levels, " << taps << " disc taps, " << pagesByDot
            << " pages by dot and " << pagesByKey << " by key, " << seconds << " s\n";
}

}  // namespace
}  // namespace pivora::test
