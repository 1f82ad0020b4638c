// The statistics' figures from the store's progress, bests, hints and the daily record.
#include "puzzle/PlayerStatistics.h"

#include "engine/Store.h"
#include "puzzle/DailyStore.h"
#include "storage/StoredSettings.h"

namespace pivora {

// Adds up the figures in one pass over each world and level, reading the store afresh on every
// call and passing each raw value through its StoredSettings check before it is summed.
PlayerStatistics PlayerStatistics::read() {
  const Store& store = Store::current();
  PlayerStatistics out;
  for (int32_t world = 0; world < kWorlds; ++world) {
    // Progress is a level's index from 0, so one is added to make a count: 4 means five levels
    // solved.
    out.levelsSolved += StoredSettings::progress(store.getInt(
                            StoredSettings::worldProgressKey(world), StoredSettings::NO_LEVEL)) +
                        1;
    for (int32_t level = 0; level < kLevelsPerWorld; ++level) {
      const int stars =
          StoredSettings::bestStars(store.getInt(StoredSettings::bestStarsKey(world, level), 0));
      out.stars += stars;
      out.threeStarLevels += stars == StoredSettings::MAX_STARS;
      const int moves = StoredSettings::bestMoves(
          store.getInt(StoredSettings::bestMovesKey(world, level), StoredSettings::NO_BEST));
      const bool helped =
          StoredSettings::isOn(store.getInt(StoredSettings::bestHelpedKey(world, level), 0));
      // The helped mark falls back to 0 when absent, so the test for a best keeps unsolved levels
      // out.
      out.solvedWithoutHelp += moves != StoredSettings::NO_BEST && !helped;
    }
  }
  out.hintsUsed = StoredSettings::count(store.getInt(StoredSettings::HINTS_USED, 0));
  // One reading supplies both streaks, so they agree.
  const DailyFigures daily = DailyStore::figures();
  out.dailyStreak = daily.streak;
  out.bestDailyStreak = daily.bestStreak;
  return out;
}

}  // namespace pivora
