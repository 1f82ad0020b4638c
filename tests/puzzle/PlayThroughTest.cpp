// Plays whole levels through the real input path: taps at the discs' screen points until solved.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "puzzle/DiscManager.h"
#include "storage/StoredSettings.h"
#include "support/GameFixture.h"

namespace pivora::test {
namespace {

class PlayThrough : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Keep the rating prompt out of the way of the grid.
    store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
  }

  std::vector<DiscManager*> discs() {
    std::vector<DiscManager*> out;
    for (Object* o : world.findAllWithTag("Disc")) out.push_back(o->getComponent<DiscManager>());
    return out;
  }

  int popupsNamed(const std::string& name) {
    int n = 0;
    for (PopupManager* p : world.findObjectsOfType<PopupManager>())
      n += p->gameObject().name() == name ? 1 : 0;
    return n;
  }

  // Taps every disc back to its dealt orientation, one turn at a time, until the level is
  // complete (discs whose quarters repeat a colour can match before they are home, so that can
  // come before the last disc); returns the taps made.
  int solveByTaps() {
    int taps = 0;
    for (DiscManager* d : discs()) {
      while (d->actualRotaion != 0) {
        Object* judge = world.findWithTag("Brain");
        if (judge && judge->getComponent<Brain>()->winOptionGenerated) return taps;
        const int before = d->actualRotaion;
        tapObject(d->gameObject());
        EXPECT_TRUE(waitForUnlock());
        EXPECT_EQ(d->actualRotaion, (before + 1) % 4) << d->gameObject().name();
        ++taps;
        if (taps > 4 * 200) return taps;
      }
    }
    return taps;
  }
};

struct LevelCase {
  int world;
  int level;
  size_t discs;
};
void PrintTo(const LevelCase& c, std::ostream* os) {
  *os << "world " << c.world << " level " << c.level;
}

class PlayLevels : public PlayThrough, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(PlayLevels, TapsSolveTheLevelAndRecordIt) {
  const LevelCase c = GetParam();
  openLevel(c.world, c.level);
  runSeconds(1.5);  // every disc has zoomed in

  ASSERT_EQ(discs().size(), c.discs);
  int par = 0;
  for (DiscManager* d : discs()) par += (4 - d->initialRotaion) % 4;
  EXPECT_EQ(Brain::leastRotaionReqToSolve, par);
  EXPECT_EQ(Brain::MovesToGetStar(3), par);
  EXPECT_EQ(Brain::MovesToGetStar(1), 2 * par);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 0);

  const int taps = solveByTaps();
  EXPECT_LE(taps, par);
  EXPECT_GT(taps, 0);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, taps);
  step(2);

  Object* judgeObject = world.findWithTag("Brain");
  ASSERT_NE(judgeObject, nullptr);
  EXPECT_TRUE(judgeObject->getComponent<Brain>()->winOptionGenerated);
  EXPECT_EQ(store.getInt(StoredSettings::worldProgressKey(c.world), -7), c.level);
  EXPECT_EQ(LevelSelectConfig::getInstance()->levelIndex, c.level + 1);
  EXPECT_EQ(Provider::prefabPool->count("LevelCompletedPopup"), 1u);
  EXPECT_EQ(popupsNamed("LevelCompletedPopup"), 1);

  const Object* counter = world.find("MoveCounter");
  ASSERT_NE(counter, nullptr);
  const std::string expected = "Moves: " + std::string(taps < 10 ? "0" : "") + std::to_string(taps);
  EXPECT_EQ(counter->getComponent<TextMesh>()->text, expected);

  // Unsolving and solving again does not complete the level a second time (the popup now
  // covers the grid, so the turns are started directly).
  DiscManager* first = discs().front();
  for (int i = 0; i < 4; ++i) {
    first->startRoutine(first->_rotateDisc(1, 15));
    ASSERT_TRUE(waitForUnlock());
  }
  step(2);
  EXPECT_EQ(popupsNamed("LevelCompletedPopup"), 1);
  EXPECT_EQ(LevelSelectConfig::getInstance()->levelIndex, c.level + 1);
  for (const LogLine& l : Log::lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayLevels,
                         ::testing::Values(LevelCase{0, 0, 7}, LevelCase{3, 0, 104}),
                         [](const auto& info) {
                           return "World" + std::to_string(info.param.world) + "Level" +
                                  std::to_string(info.param.level);
                         });

TEST_F(PlayThrough, LastLevelOfAWorldReturnsToWorldSelect) {
  openLevel(0, 99);
  runSeconds(1.5);
  solveByTaps();
  EXPECT_EQ(Scene::CURRENT_SCENE, "WorldSelect");
  EXPECT_EQ(store.getInt(StoredSettings::worldProgressKey(0), -7), 99);
  EXPECT_EQ(LevelSelectConfig::getInstance()->levelIndex, 99);
  step();
  EXPECT_EQ(world.sceneName(), "WorldSelect");
  EXPECT_EQ(popupsNamed("LevelCompletedPopup"), 0);
  EXPECT_EQ(InputManager::inputCounter, 0);
}

}  // namespace
}  // namespace pivora::test
