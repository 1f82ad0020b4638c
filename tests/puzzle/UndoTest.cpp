// Undo through the real input path: the button, Ctrl+Z and Backspace turn the disc turned last
// back a quarter and take its move back, and undo steps aside wherever the session decides.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "puzzle/DiscManager.h"
#include "puzzle/GameplayManager.h"
#include "puzzle/LevelInProgress.h"
#include "screens/ButtonManager.h"
#include "storage/StoredSettings.h"
#include "support/GameFixture.h"

namespace pivora::test {
namespace {

// Drives undo the way a player does, with taps and key presses into a running level, and reads the
// outcome from the discs' quarter counts and drawn angles, the move counter, the input lock, the
// sounds played and the kept history. The fixture opens the first level and lets its discs grow in
// before a case begins. Its disc taps wait for the lock to come free, so the next input meets a
// board at rest; cases about a turn in progress skip that wait on purpose. The tutorial case sets
// up its own scene.
class Undo : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Set before the level opens, so the rating prompt cannot come up over the board.
    store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
    openLevel(0, 0);
    runSeconds(1.5);  // every disc has grown in
  }
  // The first level's cells: 0, 1, 2 / 5 / 6, 7, 8.
  DiscManager* disc(int cell) {
    Object* o = world.find("Disc " + std::to_string(cell));
    EXPECT_NE(o, nullptr) << "no disc on cell " << cell;
    return o ? o->getComponent<DiscManager>() : nullptr;
  }
  void tapDisc(int cell) {
    tapObject(disc(cell)->gameObject());
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(waitForUnlock());
  }
  LevelInProgress* kept() { return world.findWithTag("Creator")->getComponent<LevelInProgress>(); }
  Object* undoButton() { return world.find("Undo"); }
  bool dimmed() {
    return undoButton()->findChild("Forward/Tint")->activeSelf() &&
           !undoButton()->getComponent<ButtonManager>()->interactable;
  }
  // The drawn angle in 0..360.
  float angle(int cell) {
    // fmod keeps the sign of its first argument, so -90 stays -90 here and becomes 270 on the next
    // line.
    const float a = std::fmod(disc(cell)->gameObject().rotation(), 360.0f);
    return a < 0 ? a + 360 : a;
  }
  static constexpr Modifiers kCtrl{.ctrl = true};
};

TEST_F(Undo, EveryRouteTurnsTheLastDiscBackAndTakesItsMoveBack) {
  const int dealt0 = disc(0)->actualRotaion, dealt5 = disc(5)->actualRotaion;
  step();
  EXPECT_TRUE(dimmed()) << "nothing to undo on a fresh deal";
  tapDisc(0);
  tapDisc(5);
  tapDisc(5);
  step();
  EXPECT_FALSE(dimmed());
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 3);

  struct Route {
    const char* what;
    int cell;
  };
  // The rows follow the taps 0, 5, 5 in reverse, so their order matters: both turns of disc 5 must
  // come back before the one of disc 0.
  const Route routes[] = {{"ctrl+z", 5}, {"backspace", 5}, {"the button", 0}};
  for (const Route& r : routes) {
    SCOPED_TRACE(r.what);
    const int before = disc(r.cell)->actualRotaion;
    const float from = angle(r.cell);
    const int knocks = soundsPlayed("disc");
    const int moves = MoveCounterManager::numOfDiscRotation;
    if (std::string(r.what) == "ctrl+z") {
      pressKey(Key::Z, kCtrl);
    } else if (std::string(r.what) == "backspace") {
      pressKey(Key::Backspace);
    } else {
      tapObject(*undoButton());
      runSeconds(0.15);  // the button's sink and spring back come first
    }
    EXPECT_EQ(InputManager::inputCounter, -1) << "the turn back holds the lock";
    ASSERT_TRUE(waitForUnlock(8)) << "a turn back lasts a tap's turn, 1/15 s";
    // Adding 3 modulo 4 is one quarter less without going negative: 2 becomes 1, and 0 becomes 3.
    EXPECT_EQ(disc(r.cell)->actualRotaion, (before + 3) % 4);
    // Adding 360 before the fmod handles the wrap through zero: from 0 to 270 gives 0 - 270 + 360
    // = 90, and from 90 to 0 gives 450, which is again 90.
    EXPECT_NEAR(std::fmod(from - angle(r.cell) + 360.0f, 360.0f), 90.0f, 0.01f) << "clockwise";
    EXPECT_EQ(MoveCounterManager::numOfDiscRotation, moves - 1);
    EXPECT_EQ(soundsPlayed("disc"), knocks + 1) << "with the knock";
  }
  EXPECT_EQ(disc(0)->actualRotaion, dealt0);
  EXPECT_EQ(disc(5)->actualRotaion, dealt5);
  EXPECT_EQ(world.find("MoveCounter")->getComponent<TextMesh>()->text, "Moves: 00");

  // Back at the first move: dimmed, and no route does anything, the button not even a click.
  step();
  EXPECT_TRUE(dimmed());
  // Counted afresh here, because the loop above made sounds of its own.
  const int buttonClicks = soundsPlayed("button"), knocks = soundsPlayed("disc");
  tapObject(*undoButton());
  pressKey(Key::Z, kCtrl);
  pressKey(Key::Backspace);
  pressKey(Key::Z);  // z alone is no undo
  // Twice the 0.15 s the button needed above, so a late reaction would still be caught.
  runSeconds(0.3);
  EXPECT_EQ(soundsPlayed("button"), buttonClicks);
  EXPECT_EQ(soundsPlayed("disc"), knocks);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 0);
  EXPECT_EQ(InputManager::inputCounter, 0);
}

TEST_F(Undo, StepsAsideWhileATurnOrTheSolverRunsAndOnceTheLevelIsSolved) {
  // A key in the middle of a turn is not queued for later.
  tapObject(disc(1)->gameObject());
  // Sent without waiting after the tap, while the disc still holds the lock.
  pressKey(Key::Backspace);
  ASSERT_TRUE(waitForUnlock());
  EXPECT_EQ(kept()->history().size(), 1u);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 1);

  // Nor while the solver works, in its pauses between discs included; the button is dimmed.
  pressKey(Key::Space);
  // Frames are built by hand so that an undo key arrives on every one, Ctrl+Z on even frames and
  // Backspace on odd ones, with Ctrl held throughout.
  for (int frame = 0; frame < 60; ++frame) {
    InputFrame f;
    f.keysDown.push_back(frame % 2 ? Key::Backspace : Key::Z);
    f.modifiers.ctrl = true;
    step(f);
    EXPECT_TRUE(dimmed()) << "frame " << frame;
  }
  runSeconds(6);
  Object* judge = world.findWithTag("Brain");
  ASSERT_TRUE(judge->getComponent<Brain>()->winOptionGenerated) << "the solver finished";
  // The level is solved and stays so.
  const int moves = MoveCounterManager::numOfDiscRotation;
  pressKey(Key::Backspace);
  runSeconds(0.2);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, moves);
  EXPECT_TRUE(dimmed());
  EXPECT_EQ(InputManager::inputCounter, 0);
}

TEST_F(Undo, RestartAndTheNextLevelStartWithNothingToUndo) {
  tapDisc(0);
  tapDisc(2);
  tapObject(*world.find("Restart"));
  runSeconds(1.5);
  ASSERT_EQ(world.sceneName(), "Gameplay");
  EXPECT_TRUE(kept()->history().empty());
  EXPECT_TRUE(dimmed());
  EXPECT_EQ(store.getString(StoredSettings::LEVEL_IN_PROGRESS, "?"), "") << "nothing kept";

  // Leaves a turn of the player's on this level before the solver finishes it, so the next level
  // has something it must not inherit.
  tapDisc(6);
  pressKey(Key::Space);
  runSeconds(6);
  ASSERT_NE(world.find("NextLevel"), nullptr);
  tapObject(*world.find("NextLevel"));
  runSeconds(1.5);
  EXPECT_EQ(world.findWithTag("Creator")->getComponent<GameplayManager>()->levelIndex, 1);
  EXPECT_TRUE(kept()->history().empty());
  EXPECT_TRUE(dimmed());
}

TEST_F(Undo, ATurnBackCutShortByASceneChangeGivesTheLockBack) {
  tapDisc(5);
  pressKey(Key::Z, kCtrl);
  // Shows the turn back is still running when the scene changes; otherwise the zeros below would
  // prove nothing.
  EXPECT_EQ(InputManager::inputCounter, -1);
  Scene::loadLevel("LevelSelect");
  step(2);
  EXPECT_EQ(InputManager::inputCounter, 0);
  EXPECT_EQ(InputManager::LockGuard::held, 0);
}

class UndoInTheTutorial : public GameFixture {};

TEST_F(UndoInTheTutorial, DoesNothing) {
  // Chosen before the scene loads, so the tutorial starts on this screen.
  TutorialConfig::tutorialScreen = TutorialConfig::TutorialScreen::TUTORIAL_SCREEN_ROTATE_DISC_360;
  Scene::loadLevel("Tutorial");
  runSeconds(1.5);
  Object* d = world.findWithTag("Disc");
  ASSERT_NE(d, nullptr);
  tapObject(*d);
  ASSERT_TRUE(waitForUnlock());
  // Taken after a completed turn, so there is a quarter that undo could take back if it worked
  // here.
  const int turned = d->getComponent<DiscManager>()->actualRotaion;
  const int knocks = soundsPlayed("disc");
  pressKey(Key::Z, {.ctrl = true});
  pressKey(Key::Backspace);
  runSeconds(0.3);
  EXPECT_EQ(d->getComponent<DiscManager>()->actualRotaion, turned);
  EXPECT_EQ(soundsPlayed("disc"), knocks);
  EXPECT_EQ(world.find("Undo"), nullptr);
}

}  // namespace
}  // namespace pivora::test
