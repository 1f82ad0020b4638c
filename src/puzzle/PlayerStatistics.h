// What the statistics popup shows of a player's play, read from the store.
#pragma once

#include <cstdint>

namespace pivora {

struct PlayerStatistics {
  static constexpr int32_t kWorlds = 5;
  static constexpr int32_t kLevelsPerWorld = 100;
  static constexpr int32_t kLevels = kWorlds * kLevelsPerWorld;
  static constexpr int32_t kStars = kLevels * 3;

  // Levels solved by the worlds' progress, as the world tiles count them.
  int32_t levelsSolved = 0;
  // The best stars of every level, and the levels whose best is three.
  int32_t stars = 0;
  int32_t threeStarLevels = 0;
  // Levels with a best reached without hints (the solver earns none).
  int32_t solvedWithoutHelp = 0;
  int32_t hintsUsed = 0;
  // The daily puzzle's streak and best streak as of today.
  int32_t dailyStreak = 0;
  int32_t bestDailyStreak = 0;

  bool operator==(const PlayerStatistics&) const = default;

  // From the current store, every figure through its key's domain, so that a damaged or edited
  // store shows figures in range (never more levels or stars than there are).
  static PlayerStatistics read();
};

}  // namespace pivora
