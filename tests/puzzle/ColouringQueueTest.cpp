// The colouring pass on large, full grids: it ends, and every shared edge has one colour.
#include <gtest/gtest.h>

#include <string>

#include "engine/Camera.h"
#include "puzzle/DiscManager.h"
#include "puzzle/GridCreator.h"
#include "puzzle/LevelModel.h"
#include "support/GameFixture.h"

namespace pivora::test {
namespace {

class ColouringQueue : public GameFixture {};

std::string fullGrid(int rows, int columns) {
  std::string s = std::to_string(rows) + "," + std::to_string(columns);
  for (int i = 0; i < rows * columns; ++i) s += "," + std::to_string(i);
  return s;
}

// A full 20 x 20 grid: with every waiting disc queued again by each neighbour visit, the
// colouring would need more visits than a computer can make; queued once, it is instant.
TEST_F(ColouringQueue, FullLargeGridIsColouredOnceAndConsistently) {
  Object* cam = world.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->setLocalPosition({0, 0, -10});
  cam->addComponent<Camera>();
  Object* creator = world.createObject("Creator");
  creator->setTag("Creator");
  GridCreator* grid = creator->addComponent<GridCreator>();
  grid->discPrefab = &world.getTemplate("Disc");
  grid->brainPrefab = &world.getTemplate("Brain");
  ASSERT_NE(grid->CreateTutorialLevel(LevelModel(fullGrid(20, 20))), nullptr);
  EXPECT_TRUE(grid->discToColor.empty());

  int discs = 0;
  for (Object* o : world.findAllWithTag("Disc")) {
    DiscManager* d = o->getComponent<DiscManager>();
    ASSERT_NE(d, nullptr);
    ++discs;
    EXPECT_TRUE(d->discFilled);
    for (int dir = 0; dir < 4; ++dir) {
      Object* n = d->neighbour[static_cast<size_t>(dir)].get();
      if (!n) continue;
      // Compared unturned: the colour of this disc's quarter facing dir and the neighbour's
      // quarter facing back.
      EXPECT_EQ(d->pieColor[static_cast<size_t>(dir)],
                n->getComponent<DiscManager>()->pieColor[static_cast<size_t>((dir + 2) % 4)])
          << o->name() << " direction " << dir;
    }
  }
  EXPECT_EQ(discs, 400);
}

}  // namespace
}  // namespace pivora::test
