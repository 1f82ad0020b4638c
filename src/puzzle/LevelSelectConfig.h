// The carrier of the chosen world and level, living across scene changes.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RunState.h"
#include "puzzle/PuzzleRun.h"

namespace pivora {

class LevelSelectConfig : public Component {
 public:
  static inline RunField<PuzzleRun, ComponentRef<LevelSelectConfig>, &PuzzleRun::levelSelectConfig>
      instance;
  int32_t worldIndex = 0;
  int32_t levelIndex = 0;

  // Found on first use; nullptr with an error line when no active one is in the scene.
  static LevelSelectConfig* getInstance();

  void setWorldIndex(int index) { worldIndex = index; }
  int getWorldIndex() const { return worldIndex; }
  void setLevelIndex(int index) { levelIndex = index; }
  int getLevelToLoadIndex() const { return levelIndex; }
  // Next level of the same world; false, nothing changed, at the world's last level.
  bool incremetLevel();
};

}  // namespace pivora
