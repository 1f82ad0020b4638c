// The carrier of the chosen world and level.
#include "puzzle/LevelSelectConfig.h"

#include "engine/FirstUse.h"
#include "puzzle/LevelConfig.h"

namespace pivora {

LevelSelectConfig* LevelSelectConfig::getInstance() {
  return findOnFirstUse(instance.value(), "The scene needs one active LevelSelectConfig");
}

bool LevelSelectConfig::incremetLevel() {
  if (levelIndex + 1 >= LevelConfig::getTotalLevelCount(worldIndex)) return false;
  ++levelIndex;
  return true;
}

}  // namespace pivora
