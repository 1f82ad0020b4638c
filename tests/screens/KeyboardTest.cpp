// Every screen from the keyboard: Tab and Shift+Tab in reading order, the arrows over the discs,
// Enter as a tap, and the focus ring from the first key to the next touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "content/ScreensParts.h"
#include "engine/Audio.h"
#include "puzzle/DiscManager.h"
#include "puzzle/LevelSelectConfig.h"
#include "screens/ButtonManager.h"
#include "screens/KeyboardFocus.h"
#include "screens/LevelGridManager.h"
#include "storage/StoredSettings.h"

namespace screenstest {
namespace {

// Presses keys on whole screens and compares where the focus and the ring end up with lists
// written out by hand. The fixture asks KeyboardFocus for the focus but looks for the ring among
// the world's objects, so a test can tell a focus that is merely remembered from one that is
// shown. A test first sets what the screen reads, such as the language or the level, then opens
// the scene, lets time run, and only then presses keys. KeyboardFocus::keyboardMode is static, so
// whether the ring shows carries over from one screen to the next.
class Keyboard : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
    useGame();
  }
  KeyboardFocus* focus() { return world.find("InputManager")->getComponent<KeyboardFocus>(); }
  std::string focused() {
    // With nothing focused this gives a name no object bears, so a comparison fails with readable
    // text instead of a null pointer.
    Object* f = focus()->focused();
    return f ? f->name() : "(none)";
  }
  // The ring, when it shows, and what it marks.
  std::string ringOn() {
    // The ring is a child of the object it marks, so its parent's name is the answer. Destroyed or
    // hidden rings are passed over.
    for (const auto& o : world.objects()) {
      if (o->name() == "FocusRing" && !o->isDestroyed() && o->activeInHierarchy())
        return o->parent()->name();
    }
    return "(no ring)";
  }
  // The names Tab reaches from the first press on, until it comes round again.
  std::vector<std::string> tabRound(Modifiers modifiers = {}) {
    std::vector<std::string> names;
    pressKey(Key::Tab, modifiers);
    const std::string first = focused();
    // A name is stored before the next press, so the first one is listed once and its return ends
    // the loop. The limit of 40 ends a round that never comes back to its start.
    do {
      names.push_back(focused());
      pressKey(Key::Tab, modifiers);
    } while (focused() != first && names.size() < 40);
    return names;
  }
  void openLevel(int level) {
    content::ensureCarrier(world);
    // The level has to be in LevelSelectConfig before the scene opens, as open takes nothing but
    // the scene's name.
    LevelSelectConfig::getInstance()->levelIndex = level;
    open("Gameplay");
    stepSeconds(1.5);
  }
  DiscManager* disc(int cell) {
    // Discs are named by their cell in the grid, counted row by row from 0. A cell without a disc
    // gives null.
    Object* o = find("Disc " + std::to_string(cell));
    return o ? o->getComponent<DiscManager>() : nullptr;
  }
};

TEST_F(Keyboard, TabWalksTheMainMenuInReadingOrderFromTheLanguagesSide) {
  open("MainMenu");
  stepSeconds(1);
  const std::vector<std::string> ltr = {"Exit",
                                        "Volume",
                                        "OpenWorldSelect",
                                        "Daily",
                                        "OpenThemeSelect",
                                        "Tutorial",
                                        "Credits",
                                        "MoreGames",
                                        "OpenSharePopup",
                                        "OpenRatePopup",
                                        "OpenFeedbackPopup",
                                        "OpenLanguagePopup",
                                        "NightMode"};
  // The round leaves the focus on Exit, where it closed. The backward round below depends on that:
  // its first press then lands on NightMode, the last name of the list.
  EXPECT_EQ(tabRound(), ltr);
  // From the first button, Shift+Tab goes round to the last and on backwards.
  EXPECT_EQ(tabRound({.shift = true}), std::vector<std::string>(ltr.rbegin(), ltr.rend()));

  setLanguage(3);
  // The flag would survive the reopening. The Arabic menu would then focus Volume by itself, and
  // the first Tab would start the list at Exit instead.
  KeyboardFocus::keyboardMode = false;
  open("MainMenu");
  stepSeconds(1);
  // The top pair swaps and the last five names run backwards, while the six between them keep
  // their order.
  const std::vector<std::string> rtl = {"Volume",
                                        "Exit",
                                        "OpenWorldSelect",
                                        "Daily",
                                        "OpenThemeSelect",
                                        "Tutorial",
                                        "Credits",
                                        "MoreGames",
                                        "NightMode",
                                        "OpenLanguagePopup",
                                        "OpenFeedbackPopup",
                                        "OpenRatePopup",
                                        "OpenSharePopup"};
  EXPECT_EQ(tabRound(), rtl);
}

TEST_F(Keyboard, TheRingShowsFromTheFirstKeyToTheNextTouch) {
  open("MainMenu");
  stepSeconds(1);
  EXPECT_EQ(ringOn(), "(no ring)");
  pressKey(Key::Tab);
  EXPECT_EQ(ringOn(), "Exit") << "the first key shows the ring, on the first button";
  pressKey(Key::Tab);
  EXPECT_EQ(ringOn(), "Volume");
  tapAt({5, 5});  // a touch on nothing
  EXPECT_EQ(ringOn(), "(no ring)");
  pressKey(Key::Tab);
  EXPECT_EQ(ringOn(), "Volume") << "back where it was, not moved on";
  pressKey(Key::Return);
  stepSeconds(0.5);
  EXPECT_NE(popup(), nullptr) << "Enter pressed the volume button";
  // rfind from position 0 tests for a prefix, so a suffix such as the "(Clone)" of a fresh
  // instance would not matter.
  EXPECT_EQ(popup()->name().rfind("AudioPopup", 0), 0u);
}

TEST_F(Keyboard, EnterDoesWhatATapDoesAndAScreenOpenedFromTheKeysShowsItsFocus) {
  open("WorldSelect");
  stepSeconds(1);
  pressKey(Key::Tab);
  pressKey(Key::Tab);
  EXPECT_EQ(focused(), "OpenStatistics") << "the top row, back and statistics, comes first";
  pressKey(Key::Tab);
  ASSERT_EQ(focused(), "World 1");
  // Counted just before the press, so sounds played earlier cannot pass for the click.
  const int clicks = static_cast<int>(AudioSource::played().size());
  pressKey(Key::Return);
  EXPECT_GT(static_cast<int>(AudioSource::played().size()), clicks) << "the button's click";
  stepSeconds(1.5);
  ASSERT_EQ(world.sceneName(), "LevelSelect");
  // No key has been pressed on this screen yet. The ring is there because keyboard mode outlasted
  // the change of scene.
  EXPECT_EQ(ringOn(), "Up") << "the new screen's first target";
  pressKey(Key::Tab);
  EXPECT_EQ(focused(), "Level 0");
  // Locked tiles, and tiles of other pages, take no focus.
  pressKey(Key::Tab);
  // The store holds no progress, so Level 0 is the one open tile and the page dots come straight
  // after it.
  EXPECT_EQ(focused(), "ScreenIndicator:0");
  pressKey(Key::Right);
  stepSeconds(0.5);
  EXPECT_EQ(world.findWithTag("Creator")->getComponent<LevelGridManager>()->screenIndex, 1)
      << "Right still pages";
  // Level 0 takes the focus only while its page is shown, so the first page must be back before
  // Shift+Tab can step from the dot to the tile.
  pressKey(Key::Left);
  stepSeconds(0.5);
  pressKey(Key::Tab, {.shift = true});
  ASSERT_EQ(focused(), "Level 0");
  pressKey(Key::Return);
  stepSeconds(2);
  EXPECT_EQ(world.sceneName(), "Gameplay");
  EXPECT_EQ(LevelSelectConfig::getInstance()->levelIndex, 0);
}

TEST_F(Keyboard, ArrowsWalkTheDiscsAndEnterTurnsOneAsATapDoes) {
  openLevel(0);  // cells 0 1 2 / . . 5 / 6 7 8
  pressKey(Key::Down);
  EXPECT_EQ(ringOn(), "Disc 0") << "the first arrow shows the ring on the first disc";
  // Each pair is a key and the disc focused after it, starting from Disc 0. Down from 0 jumps the
  // empty cell 3 to reach 6, and Up from 7 jumps the empty cell 4 to reach 1. Left from 5 finds no
  // disc in its row and stays, as do the moves off an edge: nothing wraps round.
  const std::vector<std::pair<Key, std::string>> walk = {
      {Key::Left, "Disc 0"}, {Key::Up, "Disc 0"},    {Key::Down, "Disc 6"},  {Key::Right, "Disc 7"},
      {Key::Up, "Disc 1"},   {Key::Right, "Disc 2"}, {Key::Right, "Disc 2"}, {Key::Down, "Disc 5"},
      {Key::Left, "Disc 5"}, {Key::Down, "Disc 8"},  {Key::Down, "Disc 8"}};
  for (const auto& [key, to] : walk) {
    pressKey(key);
    EXPECT_EQ(focused(), to);
  }
  const int turned = disc(8)->actualRotaion;
  pressKey(Key::Return);
  pressKey(Key::Return);  // while the first turn runs: ignored, as a second tap would be
  // Either input is still locked by the turn or the turn has already changed the disc. The wait
  // below ends at once when the counter is 0, so this separates a finished turn from a press that
  // did nothing.
  ASSERT_TRUE(InputManager::inputCounter != 0 || disc(8)->actualRotaion != turned);
  for (int i = 0; i < 20 && InputManager::inputCounter != 0; ++i) step();
  // Rotation counts quarter turns from 0 to 3, so a disc at 3 goes back to 0.
  EXPECT_EQ(disc(8)->actualRotaion, (turned + 1) % 4);
  // The second Return was dropped, not queued; a queued one would make this 2.
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 1);
  // Tab leaves the grid for the buttons, an arrow brings the focus back onto it.
  pressKey(Key::Tab);
  EXPECT_EQ(focused(), "Pause");
  // The focus was last on Disc 8, but an arrow from the buttons starts again at the first disc.
  pressKey(Key::Up);
  EXPECT_EQ(focused(), "Disc 0");
}

// Tab passes a dimmed button by (undo with nothing to undo, the hint when it has nothing to
// show) and stops on it once it takes a press.
TEST_F(Keyboard, TabNeverStopsOnADimmedButton) {
  openLevel(0);
  // Walks a full round of Tab for each question, so it moves the focus and turns the ring on as it
  // goes.
  auto reaches = [&](const char* name) {
    const std::vector<std::string> round = tabRound();
    return std::find(round.begin(), round.end(), name) != round.end();
  };
  // Checked first, because a button that was already enabled would make the next expectation
  // meaningless.
  ASSERT_FALSE(find("Undo")->getComponent<ButtonManager>()->interactable);
  EXPECT_FALSE(reaches("Undo"));
  EXPECT_TRUE(reaches("Pause"));
  // One turned disc gives Undo something to take back.
  tapObject(*find("Disc 0"));
  for (int i = 0; i < 30 && InputManager::inputCounter != 0; ++i) step();
  step(2);
  ASSERT_TRUE(find("Undo")->getComponent<ButtonManager>()->interactable);
  EXPECT_TRUE(reaches("Undo"));
}

TEST_F(Keyboard, APopupTakesTheFocusAndGivesItBackWhenItCloses) {
  openLevel(0);
  pressKey(Key::Tab);
  ASSERT_EQ(focused(), "Pause");
  pressKey(Key::Return);
  stepSeconds(1);
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(ringOn(), "KillParent") << "the popup's first button";
  // The popup's buttons are its direct children, so comparing the parent is enough to show that
  // the focus is inside it.
  EXPECT_EQ(focus()->focused()->parent(), popup());
  // Tab stays inside the popup: what it covers is out of reach.
  for (int i = 0; i < 6; ++i) {
    pressKey(Key::Tab);
    EXPECT_EQ(focus()->focused()->parent(), popup()) << focused();
  }
  while (focused() != "KillParent") pressKey(Key::Tab);
  // The six presses may have ended on another button, so Tab went round to the closing one first.
  pressKey(Key::Return);
  stepSeconds(1);
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(ringOn(), "Pause") << "back on the button that opened it";
}

TEST_F(Keyboard, TheTutorialsDiscsTurnFromTheKeysToo) {
  // Static, and set before the scene opens, so that the tutorial starts on the step with a disc to
  // turn.
  TutorialConfig::tutorialScreen = TutorialConfig::TutorialScreen::TUTORIAL_SCREEN_ROTATE_DISC_360;
  open("Tutorial");
  stepSeconds(1.5);
  pressKey(Key::Right);
  Object* f = focus()->focused();
  ASSERT_NE(f, nullptr);
  // The disc's name is not assumed here; whatever the arrow focused must carry the disc tag before
  // its DiscManager is used.
  ASSERT_TRUE(f->compareTag("Disc"));
  const int turned = f->getComponent<DiscManager>()->actualRotaion;
  pressKey(Key::Return);
  for (int i = 0; i < 20 && InputManager::inputCounter != 0; ++i) step();
  EXPECT_EQ(f->getComponent<DiscManager>()->actualRotaion, (turned + 1) % 4);
}

}  // namespace
}  // namespace screenstest
