// The gameplay screen's controller: level choice, rating prompts, the build and level completion.
#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace pivora {

class GameplayManager : public Component {
 public:
  int32_t levelIndex = 0;
  int32_t worldIndex = 0;

  void start() override;
  void LoadLevelData();
  void LevelCompleted();
  void restartLevel();
  void LoadNextLevel();
};

}  // namespace pivora
