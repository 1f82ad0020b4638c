// The grid builder: places the judge and one disc per occupied cell, links, colours and turns them.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "puzzle/LevelModel.h"

namespace pivora {

class Object;
struct LevelState;
struct Template;

class GridCreator : public Component {
 public:
  // Templates the scene authors; they live in the world's template store for the whole run.
  const Template* discPrefab = nullptr;
  const Template* brainPrefab = nullptr;
  int32_t zoomSpeed = 4;
  float zoomDelay = 0.5f;

  int32_t rowCount = 0;
  int32_t columnCount = 0;
  std::vector<int32_t> discIndexList;
  // The disc art is 1.28 world units across at scale 1.
  float discSize = 1.28f;
  float gapBetweenDisc = 0;
  // Only used inside one synchronous build, so plain pointers cannot go stale.
  std::deque<Object*> discToColor;
  ObjectHandle gameplayItemContainer;
  ObjectHandle brain;

  // The cell of a disc this builder made, from the name it gave it ("Disc 12"); -1 for any
  // other name. It reads before the disc's own start has.
  static int32_t cellOf(const Object& disc);

  void CreateLevel(int levelIndex, int worldIndex);
  // A level dealt whole (the daily puzzle's): its grid, with the colours and turns it gives in
  // place of the colouring and the random turn.
  void CreateDealtLevel(const LevelState& dealt);
  // Builds without the appear animation; returns the container so the caller can adopt it.
  Object* CreateTutorialLevel(LevelModel levelModel);
  void CreateGrid(bool animateDisc);
  // discGrid[row][column]: the disc of each occupied cell, nullptr for an empty one.
  void AssignNeighbours(std::vector<std::vector<Object*>>& discGrid);
  void ColorDisc();
  void RandomlyRotateDisc();

 private:
  // Set while CreateDealtLevel builds: the deal the discs take.
  const LevelState* dealing_ = nullptr;
  void dealGiven();
};

}  // namespace pivora
