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
  // Where the grid of a page stands, from the middle of the view.
  Vec3 gridOffset{0, 0, 0};
  int32_t rowCount = 8;
  int32_t columnCount = 5;
  int32_t screenCount = 3;
  // The grid of a page on a wide screen (the camera's design area turned on its side): as many
  // tiles, in fewer rows of more columns, larger than the tall screen's; no rows keeps the
  // tall screen's grid.
  int32_t wideRowCount = 0;
  int32_t wideColumnCount = 0;
  float wideLevelSize = 0.5f;
  float wideGapBetweenLevel = 0.25f;
  Vec3 wideGridOffset{0, 0, 0};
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
  // The grid of a page for the screen's shape now.
  struct Grid {
    int32_t rows, columns;
    float size, gap;
    Vec3 offset;
  };
  Grid grid() const;
  Vec3 tilePosition(int levelIndex) const;
  void relayout();
  long measuredFor_ = -1;
  float laidSize_ = 0;  // the tiles' size as laid out
  RoutineRef scroll_;
};

}  // namespace pivora
