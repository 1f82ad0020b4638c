// The puzzle's run-wide values: the input lock, the move count and par of the level played last,
// the level catalogue, the carrier of the chosen level, the daily record's damage named. One per
// run (engine/RunState.h); the classes' statics of the same names forward here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handle.h"

namespace pivora {

class LevelSelectConfig;

struct PuzzleRun {
  // The input lock: 0 free, one lower for every disc turn under way.
  int32_t inputCounter = 0;
  // Turn routines holding a unit of the lock now.
  int32_t lockHeld = 0;
  int32_t numOfDiscRotation = 0;
  int32_t leastRotaionReqToSolve = 0;
  std::vector<std::string> levelInformation;
  ComponentRef<LevelSelectConfig> levelSelectConfig;
  // The damaged daily record last named in an error line (DailyStore), so that one damage is one
  // line however often the screens read it.
  std::string dailyDamageReported;
};

}  // namespace pivora
