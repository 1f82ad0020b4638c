// World tiles and the level select screen: open levels, the first page, swipes, keys, dots, pulse.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ScreensFixture.h"
#include "engine/Drawing.h"
#include "puzzle/LevelSelectConfig.h"
#include "screens/LevelGridManager.h"
#include "storage/StoredSettings.h"

namespace screenstest {
namespace {

// Writes progress and stars to the store, opens the world or level select screen, and reads the
// result back from the tiles, the camera and the grid manager. The order matters: stored values
// and the language go in before the scene opens, and time must run before sizes or the camera are
// read, because both are animated. Worlds and levels are counted from 0 in the store and from 1 in
// what the player reads. Reopening a scene builds new tiles, so pointers and text references from
// the earlier one must not be kept.
class LevelSelectTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    useGame();
  }
  LevelGridManager* openLevels(int world0Progress) {
    // The value -100 writes nothing, so whatever the store already holds stays: no progress in a
    // new store, or what the test wrote itself.
    if (world0Progress != -100) store.setInt(StoredSettings::worldProgressKey(0), world0Progress);
    open("LevelSelect");
    return world.findWithTag("Creator")->getComponent<LevelGridManager>();
  }
  bool isOpen(int level) const {
    Object* tile = world.find("Level " + std::to_string(level));
    return tile && tile->tag() == "Level" && tile->findChild("Forward/Text")->activeSelf() &&
           !tile->findChild("Forward/Lock")->activeSelf() &&
           !tile->findChild("Forward/Tint")->activeSelf();
  }
  // This is not the opposite of isOpen. A tile with, say, its lock hidden but its tint still on
  // fails both, so a half-switched tile cannot pass for either state.
  bool isLocked(int level) const {
    Object* tile = world.find("Level " + std::to_string(level));
    return tile && tile->tag() != "Level" && !tile->findChild("Forward/Text")->activeSelf() &&
           tile->findChild("Forward/Lock")->activeSelf() &&
           tile->findChild("Forward/Tint")->activeSelf();
  }
  // Tiles stay in place and the camera travels, so page p is in view when this equals p times the
  // page width.
  float cameraX() const { return Camera::main()->gameObject().position().x; }
  // The reference points into the tile's own text, so it has to be used before another scene is
  // opened.
  const std::string& statusOf(const std::string& tile) const {
    return find(tile)
        ->findChild("Forward/WorldLevelStatusIndicator")
        ->getComponent<TextMesh>()
        ->text;
  }
};

TEST_F(LevelSelectTest, WorldTilesShowLevelsDoneOutOfAHundred) {
  // Progress is the index of the last level done, so the count is one more: 99 reads as 100 and 9
  // as 10. World 1, whose key is not written, reads as 0. Key 1 belongs to World 2.
  store.setInt(StoredSettings::worldProgressKey(1), 99);
  store.setInt(StoredSettings::worldProgressKey(2), 9);
  open("WorldSelect");
  EXPECT_EQ(statusOf("World 1"), "0/100");
  EXPECT_EQ(statusOf("World 2"), "100/100");
  EXPECT_EQ(statusOf("World 3"), "10/100");
  EXPECT_FALSE(find("World 1")->findChild("Forward/Lock")->activeSelf());
}

TEST_F(LevelSelectTest, InArabicTheWorldTileNumberComesAfterTheTotal) {
  setLanguage(3);
  store.setInt(StoredSettings::worldProgressKey(2), 9);
  open("WorldSelect");
  EXPECT_EQ(statusOf("World 1"), "100/0");
  // Index 9 means ten levels done. The total stands first in the string itself.
  EXPECT_EQ(statusOf("World 3"), "100/10");
}

TEST_F(LevelSelectTest, WorldTilesShowTheirLevelsStarsBesideTheCountMirroredInArabic) {
  // The key takes the world, then the level. Levels 0 and 99 are the two ends of the range, so a
  // sum that missed either one would show.
  store.setInt(StoredSettings::bestStarsKey(0, 0), 3);
  store.setInt(StoredSettings::bestStarsKey(0, 99), 2);
  store.setInt(StoredSettings::bestStarsKey(0, 5), 7);  // held to 3
  store.setInt(StoredSettings::bestStarsKey(1, 3), 1);
  store.setInt(StoredSettings::bestStarsKey(1, 4), -2);  // held to 0
  auto starsOf = [&](const std::string& tile) {
    return find(tile)->findChild("Forward/WorldStars/Count")->getComponent<TextMesh>()->text;
  };
  auto xOf = [&](const std::string& tile, const char* part) {
    return find(tile)->findChild(std::string("Forward/") + part)->localPosition().x;
  };
  open("WorldSelect");
  // 3 + 2 + 3, with the stored 7 counted as 3.
  EXPECT_EQ(starsOf("World 1"), "8");
  // 1 + 0. Counting the stored -2 as it is would give -1.
  EXPECT_EQ(starsOf("World 2"), "1");
  EXPECT_EQ(starsOf("World 3"), "0");
  // The count leads, the stars follow it: on the right, and on the left in Arabic.
  const float count = xOf("World 1", "WorldLevelStatusIndicator");
  // Both positions are copied as numbers now, since the English tiles are gone once the screen
  // opens again in Arabic.
  const float stars = xOf("World 1", "WorldStars");
  EXPECT_LT(count, stars);
  setLanguage(3);
  open("WorldSelect");
  EXPECT_EQ(starsOf("World 1"), "8");
  // Mirroring about the middle of the tile changes the sign of x and leaves the distance alone.
  EXPECT_FLOAT_EQ(xOf("World 1", "WorldLevelStatusIndicator"), -count);
  EXPECT_FLOAT_EQ(xOf("World 1", "WorldStars"), -stars);
}

TEST_F(LevelSelectTest, SolvedLevelTilesShowTheirBestStars) {
  // Levels 0 to 3 are solved and level 4 is the next to play.
  store.setInt(StoredSettings::worldProgressKey(0), 3);
  store.setInt(StoredSettings::bestMovesKey(0, 0), 7);
  store.setInt(StoredSettings::bestStarsKey(0, 0), 3);
  store.setInt(StoredSettings::bestMovesKey(0, 1), 20);
  store.setInt(StoredSettings::bestStarsKey(0, 1), 1);
  // Level 2 was solved by the solver only.
  store.setInt(StoredSettings::bestMovesKey(0, 3), 9);
  store.setInt(StoredSettings::bestStarsKey(0, 3), 2);
  // The value -100 keeps the progress of 3 stored above.
  openLevels(-100);
  // Gives one character per star, or "none" when the whole row is hidden, so a solved level
  // without stars ("...") differs from an unsolved one. The return type is spelled out because a
  // literal and a string are both returned.
  auto stars = [&](int level) -> std::string {
    Object* row = find("Level " + std::to_string(level))->findChild("Forward/Stars");
    if (!row->activeSelf()) return "none";
    std::string out;
    for (int s = 1; s <= 3; ++s)
      out += row->findChild("Star " + std::to_string(s))->getComponent<SpriteRenderer>()->sprite ==
                     "star"
                 ? '*'
                 : '.';
    return out;
  };
  EXPECT_EQ(stars(0), "***");
  EXPECT_EQ(stars(1), "*..");
  EXPECT_EQ(stars(2), "...") << "solved, but earned nothing";
  EXPECT_EQ(stars(3), "**.");
  EXPECT_EQ(stars(4), "none") << "the next level to play";
  EXPECT_EQ(stars(50), "none") << "locked";
}

TEST_F(LevelSelectTest, OpenLevelsAndTheFirstPageFollowTheStoredProgress) {
  struct Case {
    int progress;  // highest completed index; -100 for a fresh store
    int page;
    int lastOpen;
  };
  // The page comes from the last completed level, not from the next one: 39 / 40 is page 0
  // although level 40, on page 1, is open, while 45 / 40 is page 1 and 99 / 40 is page 2. The last
  // open level is one past the progress, held to 99. The fresh store must come first, since its
  // case writes nothing and would otherwise see the progress of the case before it.
  const Case cases[] = {{-100, 0, 0}, {0, 0, 1}, {39, 0, 40}, {45, 1, 46}, {99, 2, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    LevelGridManager* grid = openLevels(c.progress);
    // Lets the camera reach its page and the tiles finish growing before either is measured.
    stepSeconds(0.6);
    EXPECT_EQ(grid->screenIndex, c.page);
    EXPECT_NEAR(cameraX(), grid->screenSize.x * static_cast<float>(c.page), 1e-4f);
    ASSERT_EQ(grid->levelObjArr.size(), 100u);
    for (int m = 0; m < 100; ++m) {
      if (m <= c.lastOpen) {
        EXPECT_TRUE(isOpen(m)) << m;
      } else {
        EXPECT_TRUE(isLocked(m)) << m;
      }
    }
    EXPECT_EQ(find("Level 0")->findChild("Forward/Text")->getComponent<TextMesh>()->text, "1");
    // Tiles have popped in to the level size.
    EXPECT_NEAR(find("Level 5")->localScale().x, 0.5f, 1e-3f);
  }
}

TEST_F(LevelSelectTest, TilesFillFortyAPageAndTheLastPageHoldsTwentyInFourRows) {
  LevelGridManager* grid = openLevels(-100);
  const float page = grid->screenSize.x;
  const Vec3 first = find("Level 0")->position();
  EXPECT_NEAR(find("Level 40")->position().x - first.x, page, 1e-4f);
  EXPECT_NEAR(find("Level 40")->position().y, first.y, 1e-4f);
  EXPECT_NEAR(find("Level 80")->position().x - first.x, 2 * page, 1e-4f);
  // A column is one tile of 0.5 plus a gap of 0.375, so 0.875 in all.
  EXPECT_NEAR(find("Level 1")->position().x - first.x, 0.5f + 1.5f * 0.25f, 1e-4f);
  // Level 5 opens the second row, so a row holds five. Rows are 0.5 + 0.3125 = 0.8125 apart.
  EXPECT_NEAR(first.y - find("Level 5")->position().y, 0.5f + 1.25f * 0.25f, 1e-4f);
  // Level 99 is the twentieth tile of its page. 19 / 5 puts it in row 3, three row steps below the
  // top.
  EXPECT_NEAR(first.y - find("Level 99")->position().y, 3 * (0.5f + 1.25f * 0.25f), 1e-4f);
  EXPECT_EQ(find("Level 99")->parent()->name(), "LevelContainer");
}

// A desktop window dragged wide, and back: the pages stay one view apart (the design area
// turned on its side: 10 units across at 16:9), each in the wide grid of four rows of ten larger
// tiles, with the page shown in view; back on a tall screen every tile is where and as large as
// it was.
TEST_F(LevelSelectTest, PagesStayOneViewApartWhenTheScreenChangesShape) {
  LevelGridManager* grid = openLevels(45);  // opens on the second page
  stepSeconds(0.6);
  const Vec3 first = find("Level 0")->position();
  const float tall = find("Level 0")->localScale().x;
  // A tall view is 10 units high, and 10 * 1080 / 1920 gives the width.
  EXPECT_NEAR(grid->screenSize.x, 5.625f, 1e-4f);
  world.setScreenSize(1920, 1080);
  // One frame is enough for the new layout; the tiles and the camera do not slide to it.
  step();
  const float page = 10.0f;
  EXPECT_NEAR(grid->screenSize.x, page, 1e-3f);
  EXPECT_NEAR(find("Level 40")->position().x - find("Level 0")->position().x, page, 1e-3f);
  EXPECT_NEAR(find("Level 80")->position().x - find("Level 0")->position().x, 2 * page, 1e-3f);
  // A row of ten: the eleventh level starts the second row.
  EXPECT_NEAR(find("Level 9")->position().y, find("Level 0")->position().y, 1e-4f);
  EXPECT_LT(find("Level 10")->position().y, find("Level 9")->position().y);
  EXPECT_NEAR(find("Level 0")->localScale().x, grid->wideLevelSize, 1e-4f);
  EXPECT_GT(grid->wideLevelSize, tall);
  EXPECT_NEAR(cameraX(), page, 1e-3f) << "the page shown stays in view";
  EXPECT_EQ(grid->screenIndex, 1);
  world.setScreenSize(1080, 1920);
  step();
  // Compared exactly, so a layout that drifted a little with each change of shape would fail.
  EXPECT_EQ(find("Level 0")->position(), first);
  EXPECT_NEAR(find("Level 0")->localScale().x, tall, 1e-4f);
  EXPECT_NEAR(cameraX(), grid->screenSize.x, 1e-3f);
}

TEST_F(LevelSelectTest, ASwipeMustTravelMoreThanAHundredPixels) {
  LevelGridManager* grid = openLevels(-100);
  // Exactly 100 pixels, which is not yet a swipe.
  swipe({700, 900}, {600, 900});
  EXPECT_EQ(grid->screenIndex, 0);
  // 101 pixels to the left turn the page, and the 400 pixels of vertical travel do not prevent it:
  // only the horizontal distance is measured.
  swipe({700, 900}, {599, 1300});
  EXPECT_EQ(grid->screenIndex, 1);
  stepSeconds(0.4);
  EXPECT_NEAR(cameraX(), grid->screenSize.x, 1e-4f);
  // Rightwards goes back a page.
  swipe({300, 900}, {500, 900});
  EXPECT_EQ(grid->screenIndex, 0);
  // Already on the first page, so the same swipe changes nothing and does not wrap to the last.
  swipe({300, 900}, {500, 900});
  EXPECT_EQ(grid->screenIndex, 0);
}

TEST_F(LevelSelectTest, ArrowKeysStopAtTheEnds) {
  LevelGridManager* grid = openLevels(-100);
  key(Key::Left);
  EXPECT_EQ(grid->screenIndex, 0);
  // The index changes with the key press while the camera is still on its way, so the presses need
  // no wait between them. Only the check of cameraX below does.
  key(Key::Right);
  EXPECT_EQ(grid->screenIndex, 1);
  key(Key::D);
  EXPECT_EQ(grid->screenIndex, 2);
  key(Key::Right);
  EXPECT_EQ(grid->screenIndex, 2);
  stepSeconds(0.4);
  EXPECT_NEAR(cameraX(), 2 * grid->screenSize.x, 1e-4f);
  key(Key::A);
  EXPECT_EQ(grid->screenIndex, 1);
}

// The shown page's dot is larger and darker than the others (a smaller dot alone did not read).
TEST_F(LevelSelectTest, IndicatorTapsScrollAndEnlargeTheirDot) {
  LevelGridManager* grid = openLevels(-100);
  stepSeconds(0.5);
  // The dot of the page already shown leaves the page as it is.
  tap("ScreenIndicator:0");
  EXPECT_EQ(grid->screenIndex, 0);
  tap("ScreenIndicator:2");
  EXPECT_EQ(grid->screenIndex, 2);
  stepSeconds(0.5);
  EXPECT_NEAR(cameraX(), 2 * grid->screenSize.x, 1e-4f);
  EXPECT_NEAR(find("ScreenIndicator:2")->localScale().x, 1.2f, 1e-3f);
  EXPECT_NEAR(find("ScreenIndicator:0")->localScale().x, 0.8f, 1e-3f);
  EXPECT_NEAR(find("ScreenIndicator:1")->localScale().x, 0.8f, 1e-3f);
  auto alpha = [&](int dot) {
    return find("ScreenIndicator:" + std::to_string(dot))->getComponent<SpriteRenderer>()->color.a;
  };
  EXPECT_FLOAT_EQ(alpha(2), 1.0f);
  EXPECT_LT(alpha(0), 0.5f);
  EXPECT_FLOAT_EQ(alpha(0), alpha(1));
  // The dots ride on the camera.
  bool onCamera = false;
  // Climbs through the parents, so the dots may hang from the camera at any depth.
  for (const Object* o = find("ScreenIndicator:2"); o; o = o->parent())
    onCamera = onCamera || o == &Camera::main()->gameObject();
  EXPECT_TRUE(onCamera);
}

TEST_F(LevelSelectTest, ThePulsePicksATileOfThePageShown) {
  // With everything solved the screen opens on the last page, which holds levels 80 to 99.
  LevelGridManager* grid = openLevels(99);
  stepSeconds(0.6);
  ASSERT_EQ(grid->screenIndex, 2);
  // The tile is picked at random, so one round could land on the right page by luck.
  for (int round = 0; round < 12; ++round) {
    grid->randomlyAnimateLevel();
    // A few frames in, the pulse has moved the tile's size away from 0.5, which is how the loop
    // below recognises it.
    step(3);
    int moved = 0;
    for (int m = 0; m < 100; ++m) {
      const float s = find("Level " + std::to_string(m))->localScale().x;
      if (std::fabs(s - 0.5f) > 1e-3f) {
        EXPECT_GE(m, 80);
        ++moved;
      }
    }
    EXPECT_GE(moved, 1);
    // The pulse must be over before the next round, or its tile would be counted again.
    stepSeconds(1.1);
  }
}

TEST_F(LevelSelectTest, AStoredProgressBeyondTheLastPageStillShowsARealPage) {
  // 300 / 40 would be page 7; the index is held to the last page, 2.
  LevelGridManager* grid = openLevels(300);
  EXPECT_EQ(grid->screenIndex, 2);
}

TEST_F(LevelSelectTest, PressingAnOpenTileStoresTheLevelAndOpensTheRelay) {
  // Progress 3 opens level 4 and leaves level 5 locked. The locked tile is tapped first, while the
  // screen is still there to show that nothing happened.
  openLevels(3);
  stepSeconds(0.6);
  tap("Level 5");
  step(2);
  EXPECT_EQ(Scene::CURRENT_SCENE, "LevelSelect");  // locked tiles do nothing
  tap("Level 4");
  step(16);
  EXPECT_EQ(LevelSelectConfig::getInstance()->levelIndex, 4);
  // Through the relay, which passes straight on to the level.
  EXPECT_TRUE(Scene::CURRENT_SCENE == "GameplayLoad" || Scene::CURRENT_SCENE == "Gameplay")
      << Scene::CURRENT_SCENE;
}

TEST_F(LevelSelectTest, BackKeyReturnsToWorldSelect) {
  openLevels(-100);
  key(Key::Escape);
  step(2);
  EXPECT_EQ(world.sceneName(), "WorldSelect");
}

}  // namespace
}  // namespace screenstest
