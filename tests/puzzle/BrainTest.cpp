// The judge: star thresholds, one completion per level, and the solver's walk over the grid.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "puzzle/DiscManager.h"
#include "storage/StoredSettings.h"
#include "support/GameFixture.h"

namespace pivora::test {
namespace {

struct StarCase {
  int par;
  int three, two, one;
};
void PrintTo(const StarCase& c, std::ostream* os) { *os << "par " << c.par; }

class StarThresholds : public ::testing::TestWithParam<StarCase> {
 protected:
  void TearDown() override { Brain::leastRotaionReqToSolve = 0; }
};

TEST_P(StarThresholds, HalvesGoToTheEvenNeighbour) {
  const StarCase& c = GetParam();
  Brain::leastRotaionReqToSolve = c.par;
  EXPECT_EQ(Brain::MovesToGetStar(3), c.three);
  EXPECT_EQ(Brain::MovesToGetStar(2), c.two);
  EXPECT_EQ(Brain::MovesToGetStar(1), c.one);
  EXPECT_EQ(Brain::MovesToGetStar(0), 0);
  EXPECT_EQ(Brain::MovesToGetStar(4), 0);
}

INSTANTIATE_TEST_SUITE_P(Pars, StarThresholds,
                         ::testing::Values(StarCase{0, 0, 0, 0}, StarCase{1, 1, 2, 2},
                                           StarCase{3, 3, 4, 6}, StarCase{5, 5, 8, 10},
                                           StarCase{7, 7, 10, 14}, StarCase{12, 12, 18, 24}));

class Solver : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
    openLevel(0, 0);
    runSeconds(1.2);
    judge = world.findWithTag("Brain")->getComponent<Brain>();
  }
  std::vector<DiscManager*> discs() {
    std::vector<DiscManager*> out;
    for (const ObjectHandle& h : judge->discFeteched)
      out.push_back(h.get()->getComponent<DiscManager>());
    return out;
  }
  std::vector<long> discSoundFrames() {
    std::vector<long> out;
    for (const PlayedSound& s : AudioSource::played()) {
      if (s.clip == "disc") out.push_back(s.frame);
    }
    return out;
  }
  Brain* judge = nullptr;
};

TEST_F(Solver, VisitsEveryDiscInOrderWithItsPauses) {
  // One disc out of place: only its turns are made, but every disc is visited and heard.
  std::vector<DiscManager*> ds = discs();
  ASSERT_EQ(ds.size(), 7u);
  for (DiscManager* d : ds) setTurn(*d, 0);
  setTurn(*ds[3], 2);

  AudioSource::clearPlayed();
  const long startFrame = world.frameCount();
  pressKey(Key::Space);
  // Frame of each disc's visit, from the frame in which a turn first took the lock.
  std::vector<long> turning;
  float maxStep = 0;
  float lastAngle = ds[3]->gameObject().rotation();
  for (int f = 0; f < 60 * 6; ++f) {
    step();
    const float a = ds[3]->gameObject().rotation();
    if (a > lastAngle) maxStep = std::max(maxStep, a - lastAngle);
    lastAngle = a;
  }
  const std::vector<long> frames = discSoundFrames();
  ASSERT_EQ(frames.size(), 7u);
  EXPECT_GT(frames[0], startFrame);
  // A disc in place: 0.35 s of pause (21 frames) to the next visit. The turned disc adds two
  // quarter turns of 1/6 s each (about 10 frames apiece).
  for (size_t i = 1; i < frames.size(); ++i) {
    const long gap = frames[i] - frames[i - 1];
    if (i == 4) {
      EXPECT_GE(gap, 21 + 20) << "after the turned disc";
      EXPECT_LE(gap, 21 + 20 + 6) << "after the turned disc";
    } else {
      EXPECT_GE(gap, 21) << "visit " << i;
      EXPECT_LE(gap, 23) << "visit " << i;
    }
  }
  // Speed 6 at 60 frames a second: 9 degrees a frame.
  EXPECT_NEAR(maxStep, 9.0f, 1e-3);
  EXPECT_EQ(ds[3]->actualRotaion, 0);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 2);
  EXPECT_TRUE(judge->winOptionGenerated);
  EXPECT_EQ(InputManager::inputCounter, 0);
}

TEST_F(Solver, SolvesADealtGridAndCountsItsMoves) {
  const int par = Brain::leastRotaionReqToSolve;
  judge->SolveLevel();
  runSeconds(7 * (0.35 + 0.6) + 1);
  for (DiscManager* d : discs()) EXPECT_EQ(d->actualRotaion, 0);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, par);
  EXPECT_TRUE(judge->didCompleteGrid());
  EXPECT_EQ(store.getInt(StoredSettings::worldProgressKey(0), -7), 0);
  EXPECT_NE(world.find("LevelCompletedPopup"), nullptr);
}

// One solver at a time: Space again while it works turns nothing twice; the level is solved in
// its par and stored, not left unsolved with the solver's mark.
TEST_F(Solver, ASecondSolveKeyWhileItWorksStartsNoSecondSolver) {
  const int par = Brain::leastRotaionReqToSolve;
  ASSERT_GT(par, 0);
  pressKey(Key::Space);
  runSeconds(0.5);
  ASSERT_TRUE(judge->solving());
  pressKey(Key::Space);
  runSeconds(0.5);
  pressKey(Key::Space);
  runSeconds(7 * (0.35 + 0.6) + 1);
  for (DiscManager* d : discs()) EXPECT_EQ(d->actualRotaion, 0);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, par);
  EXPECT_TRUE(judge->winOptionGenerated);
  EXPECT_FALSE(judge->solving());
  EXPECT_EQ(store.getInt(StoredSettings::worldProgressKey(0), -7), 0);
  EXPECT_EQ(store.getString(StoredSettings::LEVEL_IN_PROGRESS, "none"), "");
}

// In the frame the last disc turns home the board lights up, one light for each disc with a
// chime, and the level-complete popup opens in that same frame, as it did without them; the
// light is gone before the popup has settled.
TEST_F(Solver, TheSolvedBoardLightsUpAsThePopupOpens) {
  std::vector<DiscManager*> ds = discs();
  for (DiscManager* d : ds) setTurn(*d, 0);
  setTurn(*ds[0], 3);
  AudioSource::clearPlayed();
  tapObject(ds[0]->gameObject());
  // The discs the light holds.
  auto lights = [&] {
    int n = 0;
    for (const auto& o : world.objects())
      if (!o->isDestroyed() && o->name() == "SolvedLight")
        for (const Object* c : o->children()) n += c->name() == "Disc";
    return n;
  };
  int frames = 0;
  while (!world.find("LevelCompletedPopup") && frames++ < 60) step();
  ASSERT_NE(world.find("LevelCompletedPopup"), nullptr);
  EXPECT_EQ(lights(), 7) << "in the frame the popup opened";
  int chimes = 0;
  for (const PlayedSound& s : AudioSource::played()) chimes += s.clip == "chime";
  EXPECT_EQ(chimes, 1);
  runSeconds(0.45);  // the popup's slide
  EXPECT_EQ(lights(), 0);
}

// What the light lit may go while it waits for its next frame: the whole scene, or its parts one
// by one. It writes to none of them once gone (the sanitizer build reports a write that it did)
// and is itself gone when its time is up.
TEST_F(Solver, TheSolvedBoardsLightTouchesNothingGone) {
  for (const bool wholeScene : {true, false}) {
    SCOPED_TRACE(wholeScene ? "the scene changes" : "its parts go one by one");
    if (!wholeScene) openLevel(0, 0);
    runSeconds(1.2);
    judge = world.findWithTag("Brain")->getComponent<Brain>();
    std::vector<DiscManager*> ds = discs();
    for (DiscManager* d : ds) setTurn(*d, 0);
    setTurn(*ds[0], 3);
    tapObject(ds[0]->gameObject());
    auto light = [&]() -> Object* {
      for (const auto& o : world.objects())
        if (!o->isDestroyed() && o->name() == "SolvedLight") return o.get();
      return nullptr;
    };
    for (int frames = 0; !light() && frames < 60; ++frames) step();
    ASSERT_NE(light(), nullptr);
    step(3);
    if (wholeScene) {
      Scene::loadLevel("LevelSelect");
    } else {
      std::vector<Object*> parts{light()};
      for (size_t i = 0; i < parts.size(); ++i)
        for (Object* child : parts[i]->children()) parts.push_back(child);
      for (size_t i = 1; i < parts.size(); ++i) parts[i]->destroy();
    }
    runSeconds(1);
    EXPECT_EQ(light(), nullptr);
  }
}

TEST_F(Solver, UsesATurnThePlayerMadeDuringAPause) {
  std::vector<DiscManager*> ds = discs();
  for (DiscManager* d : ds) setTurn(*d, 0);
  judge->winOptionGenerated = true;  // no completion popup over the grid
  judge->SolveLevel();
  // The first visit: nothing to turn, then a 0.35 s pause in which the last disc is tapped.
  step(5);
  ASSERT_EQ(InputManager::inputCounter, 0);
  tapObject(ds.back()->gameObject());
  ASSERT_TRUE(waitForUnlock());
  EXPECT_EQ(ds.back()->actualRotaion, 1);
  runSeconds(7 * 0.4 + 1.5);
  EXPECT_EQ(ds.back()->actualRotaion, 0);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 1 + 3);
}

TEST_F(Solver, StartsSolvedGridCompletesOnTheFirstVisit) {
  for (DiscManager* d : discs()) setTurn(*d, 0, true);
  judge->FetechDisc();
  EXPECT_EQ(Brain::leastRotaionReqToSolve, 0);
  EXPECT_EQ(Brain::MovesToGetStar(2), 0);
  EXPECT_FALSE(judge->winOptionGenerated);  // nothing reports it before a turn ends
  judge->SolveLevel();
  step(2);
  EXPECT_TRUE(judge->winOptionGenerated);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 0);
}

}  // namespace
}  // namespace pivora::test
