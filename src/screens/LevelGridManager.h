// The level select screen: paged tiles of one world, swipes, arrow keys, indicators, the pulse.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace pivora {

class Object;
struct Template;

class LevelGridManager : public Component {
 public:
  const Template* levelPrefab = nullptr;
  const Template* screenIndicatorPrefab = nullptr;
  float levelSize = 0.5f;
  float gapBetweenLevel = 0.25f;
  int32_t rowCount = 8;
  int32_t columnCount = 5;
  int32_t screenCount = 3;
  float minSwipeDistX = 100;  // pixels
  int32_t worldIndex = 0;
  int32_t screenIndex = 0;
  Vec2 screenSize{0, 0};
  ObjectHandle levelContainer;
  std::vector<ObjectHandle> screenIndicator;
  std::vector<ObjectHandle> levelObjArr;
  Vec2 startPosition{0, 0};
  Vec2 lastTouchPos{0, 0};

  void start() override;
  void update() override;
  void scrollLevelsToScreenIndex(int screenIndex, bool animate);
  void MoveToScreen(int index);
  void UpdateStageIndicator();
  void randomlyAnimateLevel();
  Routine LevelPressed(Object* level, int levelIndex, float speed);

 private:
  // The view's size, and the tiles laid out for it; again when the screen changes shape.
  void measureScreen();
  Vec3 tilePosition(int levelIndex) const;
  void relayout();
  long measuredFor_ = -1;
  RoutineRef scroll_;
};

}  // namespace pivora
