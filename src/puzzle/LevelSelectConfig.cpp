// The carrier of the chosen world and level.
#include "puzzle/LevelSelectConfig.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "puzzle/LevelConfig.h"

namespace pivora {

LevelSelectConfig* LevelSelectConfig::getInstance() {
  if (!instance) {
    LevelSelectConfig* found =
        World::hasCurrent() ? world().findObjectOfType<LevelSelectConfig>() : nullptr;
    if (!found) {
      Log::error("The scene needs one active LevelSelectConfig");
      return nullptr;
    }
    instance = found->ref<LevelSelectConfig>();
  }
  return instance.get();
}

bool LevelSelectConfig::incremetLevel() {
  if (levelIndex + 1 >= LevelConfig::getTotalLevelCount(worldIndex)) return false;
  ++levelIndex;
  return true;
}

}  // namespace pivora
