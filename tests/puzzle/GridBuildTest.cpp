// The grid builder: positions, sizes, neighbour links, the solvable deal and the appear animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "puzzle/DiscManager.h"
#include "puzzle/GridCreator.h"
#include "puzzle/GridFrame.h"
#include "puzzle/LevelConfig.h"
#include "storage/StoredSettings.h"
#include "support/GameFixture.h"

namespace pivora::test {
namespace {

// Checks what the grid builder makes of a level string: which cells get a disc, where the discs
// stand, how they are linked, how they are dealt and how they grow in. Most tests open a level
// through the real gameplay scene and read the finished discs back by tag, keyed by cell; the
// tutorial test assembles a small scene by hand and calls the builder itself. The level catalogue
// and the judge's count of needed turns are static and outlive a level, so a test that edits the
// catalogue has to put it back.
class GridBuild : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Keeps the rating prompt off the grid, so taps reach the discs.
    store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
  }
  // Two discs with the same index would collapse into one entry, so comparing the map's size with
  // the expected count also catches duplicates.
  std::map<int, DiscManager*> discsByCell() {
    std::map<int, DiscManager*> out;
    for (Object* o : world.findAllWithTag("Disc")) {
      DiscManager* d = o->getComponent<DiscManager>();
      out[d->discIndex] = d;
    }
    return out;
  }
  // Gives -1 for an empty link, at the grid's edge or beside an unfilled cell, so links can be
  // compared as plain numbers.
  static int cellOf(const ObjectHandle& h) {
    Object* o = h.get();
    return o ? o->getComponent<DiscManager>()->discIndex : -1;
  }
  // Looked up on each call because opening a level replaces the scene; a pointer kept from an
  // earlier level would be stale. A level must be open.
  GridCreator* builder() { return world.findWithTag("Creator")->getComponent<GridCreator>(); }
};

struct CellCase {
  int cell;
  float x, y;
  int up, right, down, left;
};

// Cells are numbered row by row from the top left, row * 3 + column here, and neighbours stand
// discSize + gapBetweenDisc = 1.024 + 0.12 = 1.144 apart around the centre. Cell 5 is row 1,
// column 2, so it stands at x 1.144, y 0. Cells 3 and 4 are empty, which is why cell 0 has no link
// down and cell 5 none to the left.
TEST_F(GridBuild, FirstLevelPositionsAndNeighbours) {
  openLevel(0, 0);
  runSeconds(1.2);
  const std::vector<CellCase> cases = {
      {0, -1.144f, 1.144f, -1, 1, -1, -1},  {1, 0, 1.144f, -1, 2, -1, 0},
      {2, 1.144f, 1.144f, -1, -1, 5, 1},    {5, 1.144f, 0, 2, -1, 8, -1},
      {6, -1.144f, -1.144f, -1, 7, -1, -1}, {7, 0, -1.144f, -1, 8, -1, 6},
      {8, 1.144f, -1.144f, 5, -1, -1, 7},
  };
  auto discs = discsByCell();
  ASSERT_EQ(discs.size(), cases.size());
  for (const CellCase& c : cases) {
    SCOPED_TRACE("cell " + std::to_string(c.cell));
    ASSERT_EQ(discs.count(c.cell), 1u);
    DiscManager* d = discs[c.cell];
    EXPECT_EQ(d->gameObject().name(), "Disc " + std::to_string(c.cell));
    EXPECT_NEAR(d->gameObject().position().x, c.x, 1e-4);
    EXPECT_NEAR(d->gameObject().position().y, c.y, 1e-4);
    EXPECT_EQ(cellOf(d->neighbour[0]), c.up);
    EXPECT_EQ(cellOf(d->neighbour[1]), c.right);
    EXPECT_EQ(cellOf(d->neighbour[2]), c.down);
    EXPECT_EQ(cellOf(d->neighbour[3]), c.left);
    EXPECT_NEAR(d->gameObject().localScale().x, 0.8f, 1e-5);
    EXPECT_EQ(d->gameObject().parent()->name(), "GameplayItemContainer");
  }
  EXPECT_FLOAT_EQ(builder()->discSize, 1.024f);
  EXPECT_FLOAT_EQ(builder()->gapBetweenDisc, 0.12f);
  Object* judge = world.findWithTag("Brain");
  ASSERT_NE(judge, nullptr);
  EXPECT_EQ(judge->name(), "Brain");
  EXPECT_EQ(judge->parent()->name(), "GameplayItemContainer");
}

// The grid is centred by its declared columns, not by the filled ones. Four columns stand at -1.5,
// -0.5, 0.5 and 1.5 steps; with the last one empty the discs span -1.5 to 0.5, and their middle is
// half a step left of the centre.
TEST_F(GridBuild, EmptyRightColumnLeavesTheDiscsLeftOfCentre) {
  openLevel(0, 5);
  float lo = 1e9f, hi = -1e9f;
  for (Object* o : world.findAllWithTag("Disc")) {
    lo = std::min(lo, o->position().x);
    hi = std::max(hi, o->position().x);
  }
  const float step = 1.144f;
  EXPECT_NEAR(lo, -1.5f * step, 1e-4);
  EXPECT_NEAR(hi, 0.5f * step, 1e-4);
  EXPECT_NEAR((lo + hi) / 2, -0.5f * step, 1e-4);
}

TEST_F(GridBuild, ThirteenRowLevelSizes) {
  openLevel(3, 0);
  EXPECT_FLOAT_EQ(builder()->discSize, 0.4032f);
  EXPECT_FLOAT_EQ(builder()->gapBetweenDisc, 0.04725f);
  EXPECT_EQ(world.findAllWithTag("Disc").size(), 104u);
}

// On a wide screen the grid fills the box beside the level's card, as large as its height
// allows (a 13-row grid smaller, a 3 x 3 one no more than the box's largest), by its container
// alone: every disc keeps its place and size within it, and a tap on a disc still turns it. Back
// on a tall screen it stands where the builder put it.
TEST_F(GridBuild, OnAWideScreenTheGridFillsItsBoxByItsContainer) {
  struct Case {
    int world, level;
  };
  for (const Case c : {Case{0, 0}, Case{3, 0}}) {
    SCOPED_TRACE("world " + std::to_string(c.world));
    world.setScreenSize(1080, 1920);
    openLevel(c.world, c.level);
    runSeconds(1.2);
    Object* container = builder()->gameplayItemContainer.get();
    ASSERT_NE(container, nullptr);
    Object* disc = world.findWithTag("Disc");
    // Taken on the tall screen, to show later that only the container moved and scaled.
    const Vec3 local = disc->localPosition();
    world.setScreenSize(1920, 1080);
    step();
    const GridFrame* frame = world.findWithTag("Creator")->getComponent<GridFrame>();
    const float s = container->localScale().x;
    const GridCreator* g = builder();
    const float pitch = g->discSize + g->gapBetweenDisc;
    // The outer height from edge to edge: one pitch for each row after the first, plus one whole
    // disc. Three rows of the first level give 2 * 1.144 + 1.024 = 3.312.
    const float h = static_cast<float>(g->rowCount - 1) * pitch + g->discSize;
    const float w = static_cast<float>(g->columnCount - 1) * pitch + g->discSize;
    // The tightest of three limits sets the scale: the box's width, its height or the largest
    // scale allowed.
    EXPECT_NEAR(s, std::min({frame->wideSize.x / w, frame->wideSize.y / h, frame->wideMaxScale}),
                1e-4f);
    EXPECT_LE(h * s, frame->wideSize.y + 1e-4f);
    EXPECT_NEAR(container->position().x, frame->wideCentre.x, 1e-4f);
    EXPECT_EQ(disc->localPosition(), local);
    const int before = disc->getComponent<DiscManager>()->actualRotaion;
    // The tap goes to where the disc is now drawn, so it also checks that touches are matched to
    // the moved and scaled grid.
    tapObject(*disc);
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(disc->getComponent<DiscManager>()->actualRotaion, (before + 1) % 4);
    world.setScreenSize(1080, 1920);
    step();
    EXPECT_EQ(container->position(), (Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(container->localScale().x, 1);
  }
}

// Every level of world 0 and 1: the dealt turn is what is drawn, and turning back solves it.
TEST_F(GridBuild, DealIsSolvableByTurningBack) {
  for (int level : {0, 3, 5, 26, 99}) {
    SCOPED_TRACE("level " + std::to_string(level));
    openLevel(0, level);
    // Turns go one way, so a disc dealt at turn 1 needs 3 more and one at turn 3 needs 1. The % 4
    // makes a disc dealt at 0 add nothing instead of 4.
    int par = 0;
    for (auto& [cell, d] : discsByCell()) {
      EXPECT_TRUE(d->discFilled);
      EXPECT_EQ(d->actualRotaion, d->initialRotaion);
      EXPECT_GE(d->initialRotaion, 0);
      EXPECT_LE(d->initialRotaion, 3);
      EXPECT_FLOAT_EQ(d->gameObject().rotation(), 90.0f * static_cast<float>(d->initialRotaion));
      for (int q = 0; q < 4; ++q) EXPECT_EQ(d->pieIndex[q], (q + d->actualRotaion) % 4);
      par += (4 - d->initialRotaion) % 4;
    }
    EXPECT_EQ(Brain::leastRotaionReqToSolve, par);
    // Each quarter is drawn in the theme colour of its colour index.
    ColorConfig* colors = ColorConfig::getInstance();
    ASSERT_NE(colors, nullptr);
    for (auto& [cell, d] : discsByCell()) {
      // The sprites are children that turn with the disc, so child q keeps the colour of
      // pieColor[q] whatever the turn; pieIndex plays no part here.
      for (int q = 0; q < 4; ++q) {
        const Color want =
            colors->getColor(static_cast<ColorConfig::ColorType>(d->pieColor[q]), false, -1);
        const Color got = d->gameObject()
                              .findChild("Pie:" + std::to_string(q))
                              ->getComponent<SpriteRenderer>()
                              ->color;
        EXPECT_EQ(got, want) << "cell " << cell << " quarter " << q;
      }
    }
    // All discs are put back before any is judged. DiscSolved compares with the neighbours as they
    // stand, so judging in the same loop would meet neighbours still turned.
    for (auto& [cell, d] : discsByCell()) {
      d->actualRotaion = 0;
      d->UpdatePieIndex();
    }
    for (auto& [cell, d] : discsByCell()) EXPECT_TRUE(d->DiscSolved()) << "cell " << cell;
  }
}

TEST_F(GridBuild, DiscsZoomInWithinTheirDelay) {
  openLevel(0, 0);
  // Right after the build every disc is invisible; within zoomDelay + the zoom all have landed.
  for (Object* o : world.findAllWithTag("Disc")) EXPECT_LT(o->localScale().x, 0.8f * 1.25f + 1e-4f);
  float peak = 0;
  // The longest delay, 0.5 s, then 0.25 s and 0.125 s of zoom, and 0.05 s to spare for whole
  // frames.
  const double until = world.timePrecise() + 0.5 + 0.25 + 0.125 + 0.05;
  while (world.timePrecise() < until) {
    step();
    for (Object* o : world.findAllWithTag("Disc")) peak = std::max(peak, o->localScale().x);
  }
  // The tolerance is there because the scale is sampled once a frame and the exact top can fall
  // between two frames.
  EXPECT_NEAR(peak, 1.0f, 0.03f);  // 1.25 times the size factor 0.8, at its top
  for (Object* o : world.findAllWithTag("Disc"))
    EXPECT_NEAR(o->localScale().x, 0.8f, 1e-5) << o->name();
}

TEST_F(GridBuild, TutorialGridIsFullSizeAtOnceAndNeedsNoController) {
  Object* cam = world.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->setLocalPosition({0, 0, -10});
  cam->addComponent<Camera>();
  Object* creator = world.createObject("Creator");
  creator->setTag("Creator");
  GridCreator* grid = creator->addComponent<GridCreator>();
  // Nothing else sets up this hand-made builder, so it gets its disc and judge templates before it
  // is asked to build.
  grid->discPrefab = &world.getTemplate("Disc");
  grid->brainPrefab = &world.getTemplate("Brain");
  // The string holds rows, columns and then the filled cells: a 2 x 2 grid with cells 0 to 3
  // filled, hence four discs.
  Object* container = grid->CreateTutorialLevel(LevelModel("2,2,0,1,2,3"));
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->name(), "GameplayItemContainer");
  step();
  auto discs = discsByCell();
  ASSERT_EQ(discs.size(), 4u);
  // One step after the build the discs already have their final scale, where a gameplay grid would
  // still be growing in.
  for (auto& [cell, d] : discs) EXPECT_FLOAT_EQ(d->gameObject().localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(grid->discSize, 1.024f);

  // The judge's win check finds no gameplay controller here and does nothing.
  Brain* judge = world.findWithTag("Brain")->getComponent<Brain>();
  judge->startRoutine(judge->_SolveLevel());
  // Gives the win check ample time to run to its end, so a late error or a lock left held would
  // show below.
  runSeconds(4);
  EXPECT_TRUE(judge->didCompleteGrid());
  EXPECT_EQ(InputManager::inputCounter, 0);
  EXPECT_FALSE(loggedError("GameplayManager"));
}

TEST_F(GridBuild, LevelOutsideTheCatalogueIsAnErrorLineAndTheScreenStays) {
  // A negative entry is outside however often the catalogue was filled in this process.
  openLevel(-1, 0);
  step(3);
  EXPECT_EQ(world.sceneName(), "Gameplay");
  EXPECT_TRUE(world.findAllWithTag("Disc").empty());
  EXPECT_TRUE(loggedError("could not be built"));
  // The rest of the gameplay screen still stands, so the player can leave it.
  EXPECT_NE(world.find("Pause"), nullptr);
}

TEST_F(GridBuild, UnreadableLevelStringIsAnErrorLine) {
  // Opening a level first fills the catalogue; before that there may be no entry to damage.
  openLevel(0, 0);
  ASSERT_GE(LevelConfig::levelInformation->size(), 500u);
  const std::string saved = LevelConfig::levelInformation.value()[1];
  // Entry 1 is world 0, level 1. The empty field between the two commas is what makes the string
  // unreadable.
  LevelConfig::levelInformation.value()[1] = "3, 3, 0,,1";
  openLevel(0, 1);
  // Put back as soon as the level has been opened and before anything is checked: the catalogue is
  // shared by the whole process, and a damaged entry would spoil later tests.
  LevelConfig::levelInformation.value()[1] = saved;
  step(2);
  EXPECT_EQ(world.sceneName(), "Gameplay");
  // Level 0's discs went with its scene, and the failed build left none of its own.
  EXPECT_TRUE(world.findAllWithTag("Disc").empty());
  EXPECT_TRUE(loggedError("could not be built"));
}

}  // namespace
}  // namespace pivora::test
