// The disc: quarter indices, the solved test, turns by tap and by the solver, and the input lock.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/ConfigObjects.h"
#include "engine/Json.h"
#include "puzzle/DiscManager.h"
#include "storage/StoredSettings.h"
#include "support/GameFixture.h"

namespace pivora::test {
namespace {

// Checks one disc in two settings: placed by hand with its turn and neighbours set directly, and
// in a real level, turned by touch or by the solver's routine. In both, actualRotaion counts
// quarter turns counter-clockwise, and pieIndex tells which of the disc's own quarters stands at
// each side: 0 up, 1 right, 2 down, 3 left. Most real-level tests let the appear animation finish,
// then press and step frame by frame. They watch InputManager::inputCounter, shared by all input,
// which is 0 when free and -1 while a turn holds it, and must come back to 0.
class Disc : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Keeps the rating prompt from opening over the grid, where it would come between the taps and
    // the discs.
    store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
  }
  // A coloured disc copied from the real template, with no grid around it.
  DiscManager* handDisc(const std::string& name, Vec3 at, std::array<int32_t, 4> colours) {
    Object* o = world.instantiate("Disc", at);
    o->setName(name);
    DiscManager* d = o->getComponent<DiscManager>();
    d->pieColor = colours;
    d->discFilled = true;
    return d;
  }
  // Puts a disc at a turn at once, with no animation, lock or counted move. pieIndex is derived
  // from actualRotaion, so it has to be refreshed after the field is set, or it would still
  // describe the old turn.
  static void turnTo(DiscManager* d, int r) {
    d->actualRotaion = r;
    d->UpdatePieIndex();
  }
  // Falls back to the first disc when the deal left them all at turn 0, so callers measure from
  // the disc's own start instead of assuming it is turned. The grid must already hold a disc.
  DiscManager* firstTurnedDisc() {
    for (Object* o : world.findAllWithTag("Disc")) {
      DiscManager* d = o->getComponent<DiscManager>();
      if (d->actualRotaion != 0) return d;
    }
    return world.findWithTag("Disc")->getComponent<DiscManager>();
  }
  // fmod keeps the sign of its input, so a rotation of -90 stays -90 there and the added 360 makes
  // it 270. The result lies from 0 up to 360.
  static float angleOf(const DiscManager* d) {
    float a = std::fmod(d->gameObject().rotation(), 360.0f);
    return a < 0 ? a + 360 : a;
  }
};

// The rule is pieIndex[side] = (side + turn) % 4. After one counter-clockwise turn the quarter
// that stood on the right, 1, is on top, and quarter 0 has come round to the left.
TEST_F(Disc, PieIndexFollowsTheTurn) {
  DiscManager* d = handDisc("Disc 0", {0, 0, 0}, {0, 1, 2, 3});
  const std::array<std::array<int32_t, 4>, 4> expected = {
      {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}}};
  for (int r = 0; r < 4; ++r) {
    turnTo(d, r);
    EXPECT_EQ(d->pieIndex, expected[static_cast<size_t>(r)]) << "turn " << r;
  }
}

struct SolvedCase {
  const char* what;
  std::array<int32_t, 4> left;
  std::array<bool, 4> solvedAtTurn;  // left disc's turn 0..3, right disc unturned
};
// GoogleTest finds this by the argument's namespace and prints the case by its name instead of as
// raw bytes.
void PrintTo(const SolvedCase& c, std::ostream* os) { *os << c.what; }

class DiscSolvedTable : public Disc, public ::testing::WithParamInterface<SolvedCase> {};

TEST_P(DiscSolvedTable, ComparesColoursNotTurns) {
  const SolvedCase& c = GetParam();
  DiscManager* left = handDisc("Disc 0", {-1, 0, 0}, c.left);
  // The right disc shows colour 1 on its left side (quarter 3).
  DiscManager* right = handDisc("Disc 1", {1, 0, 0}, {0, 0, 0, 1});
  // Each disc judges itself through its own links, so the pair is linked both ways; with one link
  // missing, that disc would have no neighbour to disagree with.
  left->neighbour[1] = right->gameObject().handle();
  right->neighbour[3] = left->gameObject().handle();
  for (int r = 0; r < 4; ++r) {
    turnTo(left, r);
    EXPECT_EQ(left->DiscSolved(), c.solvedAtTurn[static_cast<size_t>(r)])
        << c.what << ", turn " << r;
    EXPECT_EQ(right->DiscSolved(), c.solvedAtTurn[static_cast<size_t>(r)])
        << c.what << ", turn " << r;
  }
}

// The left disc shows left[(1 + turn) % 4] on its right side, and that must be colour 1. For {0,
// 1, 0, 1} the turns 0 to 3 show 1, 0, 1, 0, so two different turns solve it; for {0, 1, 2, 3}
// they show 1, 2, 3, 0 and only turn 0 does.
INSTANTIATE_TEST_SUITE_P(
    Colours, DiscSolvedTable,
    ::testing::Values(SolvedCase{"one colour all round", {1, 1, 1, 1}, {true, true, true, true}},
                      SolvedCase{
                          "two colours alternating", {0, 1, 0, 1}, {true, false, true, false}},
                      SolvedCase{"four colours", {0, 1, 2, 3}, {true, false, false, false}},
                      SolvedCase{"colour nowhere", {0, 2, 3, 0}, {false, false, false, false}}));

// A disc needs a match on each linked side, and its verdict does not depend on whether its
// neighbours are solved. The right disc passes although mid fails, because mid's mismatch is with
// the disc below: 2 against 0. A disc with no links has nothing to mismatch and counts as solved.
TEST_F(Disc, SolvedIsJudgedOverAllNeighbours) {
  DiscManager* mid = handDisc("Disc 1", {0, 0, 0}, {0, 1, 2, 3});
  DiscManager* right = handDisc("Disc 2", {1, 0, 0}, {0, 0, 0, 1});   // matches mid's right quarter
  DiscManager* below = handDisc("Disc 4", {0, -1, 0}, {0, 0, 0, 0});  // does not match mid's 2
  DiscManager* alone = handDisc("Disc 9", {3, 3, 0}, {0, 1, 2, 3});
  mid->neighbour[1] = right->gameObject().handle();
  right->neighbour[3] = mid->gameObject().handle();
  mid->neighbour[2] = below->gameObject().handle();
  below->neighbour[0] = mid->gameObject().handle();
  EXPECT_TRUE(right->DiscSolved());
  EXPECT_FALSE(mid->DiscSolved());
  EXPECT_FALSE(below->DiscSolved());
  EXPECT_TRUE(alone->DiscSolved());
}

// The number is taken from the object's name in the first step, so the name must be set before it.
// A name without a number gives index 0.
TEST_F(Disc, HandPlacedDiscReadsItsNumberAtStart) {
  DiscManager* d = handDisc("Disc 12", {0, 0, 0}, {0, 1, 2, 3});
  DiscManager* unnamed = handDisc("Lonely", {2, 0, 0}, {0, 1, 2, 3});
  step();
  EXPECT_EQ(d->discIndex, 12);
  EXPECT_EQ(unnamed->discIndex, 0);
}

TEST_F(Disc, OverrideColourDrawsTheChosenTheme) {
  store.setInt(StoredSettings::SELECTED_THEME_INDEX, 0);
  // ColorConfig must exist before the discs take their colours in the step below.
  content::ensureConfigObjects(world);
  DiscManager* plain = handDisc("Disc 0", {-1, 0, 0}, {0, 1, 2, 3});
  DiscManager* themed = handDisc("Disc 1", {1, 0, 0}, {0, 1, 2, 3});
  themed->overrideColor = true;
  themed->ovverrideThemeIndex = 2;
  step();
  ColorConfig* colors = ColorConfig::getInstance();
  ASSERT_NE(colors, nullptr);
  for (int q = 0; q < 4; ++q) {
    const auto type = static_cast<ColorConfig::ColorType>(q);
    const std::string pie = "Pie:" + std::to_string(q);
    EXPECT_EQ(themed->gameObject().findChild(pie)->getComponent<SpriteRenderer>()->color,
              colors->getSelectThemeColor(type, 2));
    EXPECT_EQ(plain->gameObject().findChild(pie)->getComponent<SpriteRenderer>()->color,
              colors->getColor(type, false, -1));
  }
  // Guards the loop above: if theme 2 and the selected theme shared this colour, a disc that
  // ignored its override could still pass for it.
  EXPECT_NE(colors->getSelectThemeColor(ColorConfig::ColorType::PIE_0, 2),
            colors->getColor(ColorConfig::ColorType::PIE_0, false, -1));
}

TEST_F(Disc, FourTapsTurnAFullCircleAndCountFourMoves) {
  openLevel(0, 0);
  // Outlasts the appear animation, which is over within about 0.9 s of the build.
  runSeconds(1.2);
  DiscManager* d = firstTurnedDisc();
  const int start = d->actualRotaion;
  const float startAngle = angleOf(d);
  float travelled = 0;
  for (int i = 0; i < 4; ++i) {
    // Read before the touch, so any movement in the two touch frames is counted in the first
    // difference below.
    float last = angleOf(d);
    step(touchFrame(TouchPhase::Began, screenPointOf(d->gameObject())));
    step(touchFrame(TouchPhase::Ended, screenPointOf(d->gameObject())));
    // The cap of 30 frames ends the loop if the lock is never returned; the assertion after it
    // then fails instead of the test hanging.
    for (int f = 0; f < 30 && InputManager::inputCounter != 0; ++f) {
      float now = angleOf(d);
      float delta = now - last;
      // Passing 360 makes the angle drop: from 350 to 5 the difference is -345, and adding 360
      // gives the true 15. A small negative difference is left alone, so a turn the wrong way
      // still fails.
      if (delta < -180) delta += 360;
      EXPECT_GE(delta, 0) << "turns counter-clockwise only";
      travelled += delta;
      last = now;
      step();
    }
    // The loop ends right after the step that frees the lock, so the movement of that step has not
    // been added yet.
    float delta = angleOf(d) - last;
    if (delta < -180) delta += 360;
    travelled += delta;
    ASSERT_EQ(InputManager::inputCounter, 0);
  }
  EXPECT_EQ(d->actualRotaion, start);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 4);
  EXPECT_NEAR(travelled, 360.0f, 1e-3);
  EXPECT_NEAR(angleOf(d), startAngle, 1e-3);
}

TEST_F(Disc, TapTurnLastsAFifteenthOfASecondAndHoldsTheLock) {
  openLevel(0, 0);
  runSeconds(1.2);
  DiscManager* d = firstTurnedDisc();
  const float a0 = angleOf(d);
  step(touchFrame(TouchPhase::Began, screenPointOf(d->gameObject())));
  EXPECT_EQ(InputManager::inputCounter, -1);
  EXPECT_EQ(soundsPlayed("disc"), 1);
  // The turn starts at the touch's own frame, which still shows the disc where it was.
  EXPECT_NEAR(std::fmod(angleOf(d) - a0 + 360.0f, 360.0f), 0.0f, 1e-3);
  step();
  // One frame is a quarter of the turn, 90 * 0.25 = 22.5 degrees. Adding 360 before fmod keeps the
  // difference right across the wrap: from 270 to 0 it is -270 + 360 = 90.
  EXPECT_NEAR(std::fmod(angleOf(d) - a0 + 360.0f, 360.0f), 22.5f, 1e-3);
  // Counts the touch frame and the step just made.
  int frames = 2;
  while (InputManager::inputCounter != 0 && frames < 60) {
    step();
    ++frames;
  }
  // t runs 0, 0.25, 0.5, 0.75, 1 and ends past 1: the last drawn angle is the target.
  EXPECT_LE(frames, 7);
  // By the sequence above the turn takes 6 frames, five for t from 0 to 1 and one past it; the
  // bounds allow one frame either way for rounding in the frame time.
  EXPECT_GE(frames, 5);
  EXPECT_NEAR(std::fmod(angleOf(d) - a0 + 360.0f, 360.0f), 90.0f, 1e-3);
}

// The second press is dropped, not queued: once the lock is free there has been one quarter turn,
// one move and one sound. The % 4 covers a disc that started at turn 3 and ends at 0.
TEST_F(Disc, SecondPressWhileTurningIsIgnored) {
  openLevel(0, 0);
  runSeconds(1.2);
  DiscManager* d = firstTurnedDisc();
  const int start = d->actualRotaion;
  tapObject(d->gameObject());
  tapObject(d->gameObject());  // within 1/15 s of the first
  ASSERT_TRUE(waitForUnlock());
  EXPECT_EQ(d->actualRotaion, (start + 1) % 4);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 1);
  EXPECT_EQ(soundsPlayed("disc"), 1);
}

TEST_F(Disc, ButtonTapWhileADiscTurnsDoesNothingAndWorksAMomentLater) {
  openLevel(0, 0);
  runSeconds(1.2);
  DiscManager* d = firstTurnedDisc();
  Object* pause = world.find("Pause");
  ASSERT_NE(pause, nullptr);
  // The press alone starts the turn, so the lock is already held when the pause button is tapped.
  step(touchFrame(TouchPhase::Began, screenPointOf(d->gameObject())));
  tapObject(*pause);
  ASSERT_TRUE(waitForUnlock());
  // Long enough for a popup to show if the tap had been kept for later; its absence shows the tap
  // was dropped.
  runSeconds(0.5);
  EXPECT_EQ(world.find("PausePopup"), nullptr);
  tapObject(*pause);
  runSeconds(0.5);
  EXPECT_NE(world.find("PausePopup"), nullptr);
}

// Turns go one way only, so a disc at turn 3 needs one more to reach 0 and a disc at turn 1 needs
// three: turns = (4 - from) % 4.
struct SolveTurnCase {
  int from;
  int turns;
};
void PrintTo(const SolveTurnCase& c, std::ostream* os) { *os << "from turn " << c.from; }

class TurnToSolve : public Disc, public ::testing::WithParamInterface<SolveTurnCase> {};

TEST_P(TurnToSolve, MakesTheQuarterTurnsBack) {
  openLevel(0, 0);
  runSeconds(1.2);
  DiscManager* d = world.findWithTag("Disc")->getComponent<DiscManager>();
  setTurn(*d, GetParam().from);
  d->startRoutine(d->RotateDiscToSolve());
  // A disc already in place takes and gives back the lock within the same call.
  EXPECT_EQ(InputManager::inputCounter, GetParam().turns > 0 ? -1 : 0);
  ASSERT_TRUE(waitForUnlock());
  EXPECT_EQ(d->actualRotaion, 0);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, GetParam().turns);
  // The sound goes with the whole solving routine, not with each quarter turn: one is played for
  // three turns and also for none.
  EXPECT_EQ(soundsPlayed("disc"), 1);
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnToSolve,
                         ::testing::Values(SolveTurnCase{0, 0}, SolveTurnCase{1, 3},
                                           SolveTurnCase{2, 2}, SolveTurnCase{3, 1}));

// The lock is a unit held by the turn itself: however the turn ends, it comes back.
TEST_F(Disc, LockComesBackWhenTheSceneIsReplacedMidTurn) {
  openLevel(0, 0);
  runSeconds(1.2);
  DiscManager* d = firstTurnedDisc();
  step(touchFrame(TouchPhase::Began, screenPointOf(d->gameObject())));
  ASSERT_EQ(InputManager::inputCounter, -1);
  // The back key is not held off by the lock.
  Scene::loadLevel("GameplayLoad");
  step();
  EXPECT_EQ(world.sceneName(), "GameplayLoad");
  EXPECT_EQ(InputManager::inputCounter, 0);
  // Loading moves on to the gameplay scene within these steps. The counter must still be 0 there:
  // a lock given back twice would leave it at 1.
  step(3);
  EXPECT_EQ(world.sceneName(), "Gameplay");
  EXPECT_EQ(InputManager::inputCounter, 0);
}

TEST_F(Disc, LockComesBackWhenTheHostIsDestroyedMidTurn) {
  openLevel(0, 0);
  runSeconds(1.2);
  DiscManager* d = firstTurnedDisc();
  InputManager* input = world.findObjectOfType<InputManager>();
  ASSERT_NE(input, nullptr);
  // The turn runs on the input manager's object here, not on the disc, so destroying that object
  // ends the routine while the disc itself lives on.
  input->startRoutine(d->_rotateDisc(1, 15));
  step();
  ASSERT_EQ(InputManager::inputCounter, -1);
  input->gameObject().destroy();
  step();
  EXPECT_EQ(InputManager::inputCounter, 0);
}

TEST_F(Disc, LockComesBackWhenATurnStepThrows) {
  // A completion popup whose building fails: the error escapes the last turn's step.
  world.registerTemplate("LevelCompletedPopup",
                         [](World&, Object&) { throw std::runtime_error("popup art missing"); });
  openLevel(0, 0);
  runSeconds(1.2);
  Brain* judge = world.findWithTag("Brain")->getComponent<Brain>();
  for (Object* o : world.findAllWithTag("Disc")) {
    DiscManager* d = o->getComponent<DiscManager>();
    // Turning each disc home one tap at a time solves the level, and the tap that completes it
    // asks for the failing popup. Each tap must see the lock freed, that last one included.
    while (d->actualRotaion != 0) {
      tapObject(*o);
      ASSERT_TRUE(waitForUnlock());
    }
  }
  EXPECT_TRUE(judge->winOptionGenerated);
  EXPECT_TRUE(loggedError("popup art missing"));
  EXPECT_EQ(InputManager::inputCounter, 0);
  // Progress was stored before the popup was asked for.
  EXPECT_EQ(store.getInt(StoredSettings::worldProgressKey(0), -7), 0);
}

TEST_F(Disc, DumpCarriesTheDiscState) {
  DiscManager* d = handDisc("Disc 3", {0, 0, 0}, {3, 2, 1, 0});
  turnTo(d, 1);
  // Differs from the actual turn of 1, so a dump that mixed up the two fields would fail.
  d->initialRotaion = 2;
  step();
  JsonWriter out;
  out.beginObject();
  d->describe(out);
  out.endObject();
  // The whole text is compared, so the order of the fields counts, and a field added to the dump
  // has to be added here. pieColor stays in the disc's own order; the turn shows in pieIndex
  // alone.
  EXPECT_EQ(
      out.str(),
      "{\"disc\":{\"discIndex\":3,\"pieColor\":[3,2,1,0],\"pieIndex\":[1,2,3,0],\"actualRotaion\":1,"
      "\"initialRotaion\":2,\"discFilled\":true}}");
}

}  // namespace
}  // namespace pivora::test
