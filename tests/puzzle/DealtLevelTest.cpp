// A level dealt whole (as the daily puzzle deals one) on the real gameplay screen: the discs show
// the deal, turns go into the level's state, and the kept level carries its date.
#include <gtest/gtest.h>

#include <string>

#include "content/ScreensParts.h"
#include "puzzle/LevelInProgress.h"
#include "storage/StoredSettings.h"
#include "support/GameFixture.h"

namespace pivora::test {
namespace {

class DealtLevel : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
    world.registerScene("Dealt", [this](World& w) { content::buildGameplay(w).dealt = deal; });
    // 2 x 2 with a hole: facing colours match unturned, so the deal below is unsolved.
    deal = LevelState::ofGrid(2, 2, {0, 1, 2});
    deal.date = "2027-01-02";
    for (Board::Disc& d : deal.discs) {
      d.pieColor = {0, 1, 2, 3};
      d.discFilled = true;
    }
    deal.discs[1].pieColor = {0, 1, 2, 1};
    deal.discs[2].pieColor = {2, 1, 2, 3};
    deal.deal({1, 0, 3});
  }
  void open() {
    content::ensureCarrier(world);
    Scene::loadLevel("Dealt");
    step();
    runSeconds(1.2);
  }
  DiscManager* disc(int cell) {
    Object* o = world.find("Disc " + std::to_string(cell));
    return o ? o->getComponent<DiscManager>() : nullptr;
  }
  std::string kept() { return store.getString(StoredSettings::LEVEL_IN_PROGRESS, ""); }
  LevelState deal;
};

TEST_F(DealtLevel, ShowsTheDealAndKeepsItWithItsDate) {
  open();
  GameplayManager* play = GameplayManager::onScreen();
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->levelState.kept(), deal.kept());
  EXPECT_EQ(Brain::leastRotaionReqToSolve, deal.par);
  for (int cell : {0, 1, 2}) {
    DiscManager* d = disc(cell);
    ASSERT_NE(d, nullptr) << cell;
    EXPECT_EQ(d->pieColor, deal.disc(cell)->pieColor) << cell;
    EXPECT_EQ(d->actualRotaion, deal.disc(cell)->actualRotaion) << cell;
    EXPECT_FLOAT_EQ(d->gameObject().rotation(),
                    static_cast<float>(deal.disc(cell)->actualRotaion) * 90.0f)
        << cell;
  }

  tapObject(disc(1)->gameObject());
  ASSERT_TRUE(waitForUnlock());
  EXPECT_EQ(play->levelState.moves, 1);
  EXPECT_EQ(play->levelState.disc(1)->actualRotaion, 1);
  EXPECT_EQ(disc(1)->actualRotaion, 1);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 1);
  const std::string line = kept();
  EXPECT_NE(line.find(" date 2027-01-02 "), std::string::npos) << line;

  // Opened again: the turned disc is put back, its history with it.
  open();
  play = GameplayManager::onScreen();
  EXPECT_EQ(disc(1)->actualRotaion, 1);
  EXPECT_EQ(play->levelState.history.cells(), (std::vector<int32_t>{1}));
  EXPECT_TRUE(world.find("WelcomeBack")->activeSelf());
}

TEST_F(DealtLevel, TheKeptLevelOfAnotherDayIsGivenUpWithoutAWord) {
  open();
  tapObject(disc(1)->gameObject());
  ASSERT_TRUE(waitForUnlock());
  deal.date = "2027-01-03";
  open();
  EXPECT_EQ(disc(1)->actualRotaion, 0);
  EXPECT_EQ(kept(), "");
  EXPECT_FALSE(loggedError("level in progress"));
}

}  // namespace
}  // namespace pivora::test
