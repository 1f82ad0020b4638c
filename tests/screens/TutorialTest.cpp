// The tutorial: each screen solved by exactly its taps, the judged 2 x 2 screen, the way on and
// out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "puzzle/Brain.h"
#include "puzzle/DiscManager.h"
#include "storage/StoredSettings.h"

namespace screenstest {
namespace {

using TS = TutorialConfig::TutorialScreen;

// Plays the tutorial through taps and keys on the game's own content. A test picks a screen by
// setting TutorialConfig's statics, opens the scene, turns discs and then looks for that screen's
// note, whose presence is the sign of success. Screens 1 to 4 use hand-placed discs with counted
// taps, while screen 5 is a grid judged by Brain. The statics have to be set before the scene
// opens, and each tap needs its frames to finish before the next.
class TutorialTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    useGame();
  }
  // Takes a plain number so that tests can loop over the screens. Opening again replaces the
  // scene, so object pointers from before the call must not be used after it.
  void openScreen(int screen, bool fromGameplay = false) {
    TutorialConfig::tutorialScreen = static_cast<TS>(screen);
    TutorialConfig::fromGameplay = fromGameplay;
    open("Tutorial", 3);
  }
  // One tap on a disc, and the frames its quarter turn takes.
  void turn(int disc) {
    tap("Disc " + std::to_string(disc));
    step(6);
  }
  // Null until the screen is solved, which lets tests use it as the signal for both "not yet" and
  // "done".
  Object* note(int screen) const { return world.find("TutorialNote" + std::to_string(screen)); }
};

TEST_F(TutorialTest, WelcomeScreenShowsItsNoteAtOnceAndMarksTheTutorialSeen) {
  openScreen(0);
  ASSERT_NE(note(0), nullptr);
  EXPECT_EQ(note(0)->tag(), "popup");
  EXPECT_EQ(store.getInt(StoredSettings::TUTORIAL_COMPLETED, 0), 1);
  // The welcome screen is a note alone, with no disc to turn.
  EXPECT_EQ(find("Disc 0"), nullptr);
}

TEST_F(TutorialTest, TheUpButtonHidesWhenTheTutorialWasOpenedFromGameplay) {
  openScreen(1, false);
  EXPECT_NE(find("Up"), nullptr);
  openScreen(1, true);
  EXPECT_EQ(find("Up"), nullptr);
}

TEST_F(TutorialTest, EachDiscScreenSucceedsOnItsRequiredTapsAndNotBefore) {
  struct Case {
    int screen;
    std::vector<int> taps;  // disc of each tap, in order; the last one completes the screen
  };
  const Case cases[] = {
      {1, {0, 0, 0, 0}},
      {2, {0, 0, 1, 1}},
      {2, {0, 0, 0, 0, 0, 0, 1, 1}},  // counts go round modulo 4
      {3, {0, 1, 2, 2}},
      {4, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    openScreen(c.screen);
    // Taken before the taps, since the screen is expected to move once it is solved.
    Object* screen = TutorialConfig::getInstance()->currentScreen.get();
    ASSERT_NE(screen, nullptr);
    const float y0 = screen->position().y;
    for (size_t i = 0; i < c.taps.size(); ++i) {
      // Checked before every tap, the last included, so the note can only have come from the final
      // one.
      EXPECT_EQ(note(c.screen), nullptr) << "before tap " << i;
      turn(c.taps[i]);
    }
    ASSERT_NE(note(c.screen), nullptr);
    // On success the instruction goes away, the screen slides down by 2 and the note comes to rest
    // at about 2.36.
    EXPECT_FALSE(screen->findChild("Text")->activeSelf());
    stepSeconds(0.5);
    EXPECT_NEAR(screen->position().y, y0 - 2, 1e-4f);
    EXPECT_NEAR(note(c.screen)->position().y, 2.36f, 0.05f);
  }
}

TEST_F(TutorialTest, HandPlacedDiscsLookSolvedOnlyAfterTheRequiredTaps) {
  // Turning every disc by its required count brings each one to its solved orientation.
  const std::vector<std::vector<int>> required = {{0}, {2, 2}, {1, 1, 2}, {2, 1}};
  for (int screen = 1; screen <= 4; ++screen) {
    SCOPED_TRACE(screen);
    openScreen(screen);
    const auto& need = required[static_cast<size_t>(screen - 1)];
    for (size_t d = 0; d < need.size(); ++d) {
      auto* disc = find("Disc " + std::to_string(d))->getComponent<DiscManager>();
      ASSERT_NE(disc, nullptr);
      EXPECT_TRUE(disc->discFilled);
      // Rotation is counted in quarter turns modulo 4: a disc that needs 2 taps starts at 2, and
      // one that needs 1 starts at 3.
      EXPECT_EQ((disc->actualRotaion + need[d]) % 4, 0);
    }
  }
}

TEST_F(TutorialTest, ScreenThreeNeedsAllThreeCountsAtOnce) {
  openScreen(3);
  turn(0);
  turn(1);
  turn(2);
  turn(0);  // counters 2, 1, 1
  // Discs 1 and 2 are right, but disc 0 has been turned once too often, and the screen must not
  // settle for two out of three.
  turn(2);  // 2, 1, 2: not yet
  EXPECT_EQ(note(3), nullptr);
  // Three more taps bring disc 0 from 2 to 5, which is 1 modulo 4. A surplus is undone by going
  // round, never by turning back.
  turn(0);
  turn(0);
  turn(0);  // 1, 1, 2
  EXPECT_NE(note(3), nullptr);
}

TEST_F(TutorialTest, TheTwoByTwoScreenEndsWhenItsJudgeSaysSo) {
  openScreen(5);
  std::vector<Object*> discs = world.findAllWithTag("Disc");
  ASSERT_EQ(discs.size(), 4u);
  Object* screen = TutorialConfig::getInstance()->currentScreen.get();
  for (Object* d : discs) {
    // The grid hangs under the screen so that it slides down with it.
    Object* up = d;
    while (up->parent()) up = up->parent();
    EXPECT_EQ(up, screen);
  }
  Brain* brain = world.findWithTag("Brain")->getComponent<Brain>();
  // Shared by all four discs. Each needs at most 3 taps to reach rotation 0, so 12 are enough and
  // 20 stops a disc that never gets there.
  int guard = 0;
  for (Object* d : discs) {
    auto* dm = d->getComponent<DiscManager>();
    while (dm->actualRotaion != 0 && guard++ < 20) {
      EXPECT_EQ(note(5) != nullptr, false);
      tap(d);
      step(6);
      // The judge may accept the grid before every disc is back at rotation 0. Turning on from
      // there would break the solved state.
      if (brain->didCompleteGrid()) break;
    }
    if (brain->didCompleteGrid()) break;
  }
  ASSERT_TRUE(brain->didCompleteGrid());
  EXPECT_NE(note(5), nullptr);
}

// The note comes however the grid got solved: the solver's turns count as the player's.
TEST_F(TutorialTest, TheSolveKeyWorksOnTheTwoByTwoScreenAndBringsTheNote) {
  openScreen(5);
  Brain* brain = world.findWithTag("Brain")->getComponent<Brain>();
  key(Key::Space);
  // Leaves the solver time to play its turns one after another.
  stepSeconds(3);
  EXPECT_TRUE(brain->didCompleteGrid());
  EXPECT_NE(note(5), nullptr);
  // Exactly one popup: solving by key must not bring the note twice.
  EXPECT_EQ(world.findAllWithTag("popup").size(), 1u);
}

// Every combination of taps on the screens of two and three discs, in the game: the colours
// line up on screen exactly when the taps are the counted ones, and then the note is there.
TEST_F(TutorialTest, EveryCombinationOfTapsLooksSolvedOnlyWhenCounted) {
  // The counts for screens 2, 3 and 4, hence the index screen - 2 below.
  const std::vector<std::vector<int>> required = {{2, 2}, {1, 1, 2}, {2, 1}};
  for (int screen = 2; screen <= 4; ++screen) {
    const std::vector<int>& need = required[static_cast<size_t>(screen - 2)];
    const int n = static_cast<int>(need.size());
    int solvedOnes = 0;
    // Two bits of code hold the taps of one disc, 0 to 3, giving 16 combinations for two discs and
    // 64 for three. On screen 3 the counted taps 1, 1, 2 are code 1 + 4 + 32 = 37.
    for (int code = 0; code < (1 << (2 * n)); ++code) {
      // Opened anew for every combination, so that no turns carry over from the one before.
      openScreen(screen);
      std::vector<int> taps(static_cast<size_t>(n));
      bool counted = true;
      for (int d = 0; d < n; ++d) {
        taps[static_cast<size_t>(d)] = (code >> (2 * d)) & 3;
        for (int t = 0; t < taps[static_cast<size_t>(d)]; ++t) turn(d);
        counted = counted && taps[static_cast<size_t>(d)] == need[static_cast<size_t>(d)];
      }
      // Hand-placed discs are not linked as a grid's are: neighbours by where they stand.
      std::vector<DiscManager*> discs;
      for (int d = 0; d < n; ++d)
        discs.push_back(find("Disc " + std::to_string(d))->getComponent<DiscManager>());
      bool looksSolved = true;
      for (DiscManager* a : discs) {
        // Slots run clockwise from the top: 0 above, 1 right, 2 below, 3 left. A side without a
        // disc stays null.
        Board::Neighbours beside{};
        for (DiscManager* b : discs) {
          const Vec3 p = a->gameObject().localPosition(), q = b->gameObject().localPosition();
          const float dx = q.x - p.x, dy = q.y - p.y;
          // Neighbours stand 1.4 apart along one axis and level on the other. A disc compared with
          // itself has both distances at zero and so matches neither test.
          if (std::fabs(dy) < 1e-3f && std::fabs(std::fabs(dx) - 1.4f) < 1e-3f)
            beside[dx > 0 ? 1 : 3] = b;
          if (std::fabs(dx) < 1e-3f && std::fabs(std::fabs(dy) - 1.4f) < 1e-3f)
            beside[dy > 0 ? 0 : 2] = b;
        }
        // The colours are judged by Board::solved, apart from the tutorial's tap counters, so the
        // two can be held against each other.
        looksSolved = looksSolved && Board::solved(*a, beside);
      }
      SCOPED_TRACE("screen " + std::to_string(screen) + ", taps " + std::to_string(code));
      EXPECT_EQ(looksSolved, counted);
      if (looksSolved) {
        EXPECT_NE(note(screen), nullptr);
      }
      solvedOnes += looksSolved;
    }
    // One solution per screen: a second would look solved to the player while the counters still
    // refused it.
    EXPECT_EQ(solvedOnes, 1) << "screen " << screen;
  }
}

TEST_F(TutorialTest, PlayingThroughFromTheWelcomeNoteEndsWhereItWasOpenedFrom) {
  for (bool fromGameplay : {false, true}) {
    SCOPED_TRACE(fromGameplay);
    openScreen(0, fromGameplay);
    // Waits for the note to slide in, so that its button is in place for the tap.
    stepSeconds(0.5);
    press("TutorialNext");
    step(2);
    EXPECT_EQ(TutorialConfig::tutorialScreen, TS::TUTORIAL_SCREEN_ROTATE_DISC_360);
    EXPECT_NE(find("TutorialScreen1(Clone)"), nullptr);
    for (int i = 0; i < 4; ++i) turn(0);
    stepSeconds(0.5);
    press("TutorialNext");
    step(2);
    EXPECT_EQ(TutorialConfig::tutorialScreen, TS::TUTORIAL_SCREEN_SOLVE_2_DISC_HORIZ);
    // Straight to the last note and out.
    TutorialConfig::tutorialScreen = TS::TUTORIAL_SCREEN_SOVLE_2x2_GRID;
    TutorialConfig::getInstance()->loadPopup();
    step();
    stepSeconds(0.5);
    press("TutorialNext");
    // The static name is checked because it changes as soon as the load is asked for.
    EXPECT_EQ(Scene::CURRENT_SCENE, fromGameplay ? "Gameplay" : "MainMenu");
  }
}

TEST_F(TutorialTest, TheBackKeyLeavesFromAnyScreen) {
  // Screen 3 is left half way, unsolved and with no note open, and the key still leads out.
  openScreen(3, false);
  key(Key::Escape);
  EXPECT_EQ(Scene::CURRENT_SCENE, "MainMenu");
  openScreen(2, true);
  key(Key::Escape);
  EXPECT_EQ(Scene::CURRENT_SCENE, "Gameplay");
}

TEST_F(TutorialTest, TemplateLookupsFailWithTheirMessages) {
  openScreen(0);
  TutorialConfig* t = TutorialConfig::getInstance();
  ASSERT_NE(t, nullptr);
  // The welcome screen has a note but no screen object, so asking for one throws. FAIL is reached
  // only when nothing was thrown.
  try {
    (void)t->getScreenObject();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Trying to get TutorialScreen for Welcome screen");
  }
  // One past the 2 x 2 screen, the last valid number. Both lookups must reject it, each with its
  // own message.
  TutorialConfig::tutorialScreen = static_cast<TS>(6);
  try {
    (void)t->getScreenObject();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Trying to get TutorialScreen for invalid screen");
  }
  try {
    (void)t->getpopupObject();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Trying to get TutorialPopup for invalid screen");
  }
}

TEST_F(ScreensTest, TutorialControllerIsMissedWithAnErrorLine) {
  // No content is registered here, so there is no controller to find. The lookup returns null and
  // logs an error instead of throwing, and as SetUp cleared the log, the line counted comes from
  // this call.
  EXPECT_EQ(TutorialConfig::getInstance(), nullptr);
  EXPECT_GE(Log::countErrors(), 1);
}

}  // namespace
}  // namespace screenstest

namespace screenstest {
namespace {

TEST_F(TutorialTest, TheSolverButtonRemovesItsPopupAtOnceAndSolvesTheGrid) {
  openScreen(5);
  Brain* brain = world.findWithTag("Brain")->getComponent<Brain>();
  // A grid that began solved would make the final check pass without the solver.
  ASSERT_FALSE(brain->didCompleteGrid());
  world.instantiate(Provider::getPrefab("PowerupPopup"), {0, 0, -5});
  // Lets the popup slide in before its button is tapped.
  stepSeconds(0.5);
  ASSERT_NE(world.find("PowerupPopup"), nullptr);
  tap("SolveLevel");
  step(10);  // the press: down and back, then the action; a slide-out would take 28 frames
  EXPECT_EQ(world.find("PowerupPopup"), nullptr);
  // The popup is gone by now and the solver turns the discs on the uncovered grid, which takes a
  // while.
  stepSeconds(3);
  EXPECT_TRUE(brain->didCompleteGrid());
}

}  // namespace
}  // namespace screenstest
