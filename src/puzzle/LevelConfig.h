// The level catalogue component: the shared list of level strings and the lookup by world and
// level.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/RunState.h"
#include "puzzle/LevelModel.h"
#include "puzzle/PuzzleRun.h"

namespace pivora {

class LevelConfig : public Component {
 public:
  // Entry worldIndex * 100 + levelIndex; empty until a LevelConfig starts, filled by appending.
  static inline RunField<PuzzleRun, std::vector<std::string>, &PuzzleRun::levelInformation>
      levelInformation;

  // Appends the 500 shipped level strings, world 0 level 0 first.
  void start() override;

  // Level first, world second. Throws std::out_of_range outside the filled list (negative
  // entries included); parse failures of the entry propagate from LevelModel.
  static LevelModel GetLevelData(int levelIndex, int worldIndex);
  // 100 for every world number.
  static int getTotalLevelCount(int worldIndex);
};

}  // namespace pivora
