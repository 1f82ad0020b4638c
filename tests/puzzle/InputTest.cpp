// The input dispatcher: swipes against clicks, dispatch by tag or name, the tutorial's disc turn.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Collider.h"
#include "puzzle/DiscManager.h"
#include "storage/StoredSettings.h"
#include "support/GameFixture.h"

namespace pivora::test {
namespace {

class Dispatch : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
    openLevel(0, 0);
    runSeconds(1.2);
  }
  // A tappable stand-in at the screen's lower edge, clear of the grid and the HUD.
  Object* tappable(const std::string& name, const std::string& tag, Object* parent = nullptr) {
    Object* o = world.createObject(name, parent);
    o->setTag(tag);
    // Set in world space after the parent is given, so the box lies in the same place with or
    // without a holder.
    o->setPosition({0, -3.6f, -1});
    o->addComponent<BoxCollider>(Vec2{1.5f, 0.4f});
    return o;
  }
};

// Travel in pixels from press to release, and whether the button still counts as clicked.
struct SwipeCase {
  float dx, dy;
  bool pressed;
};
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << "travel " << c.dx << ", " << c.dy; }

class SwipeOnButton : public Dispatch, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeOnButton, OnlySidewaysTravelOverTenPixelsCancelsTheClick) {
  Object* pause = world.find("Pause");
  ASSERT_NE(pause, nullptr);
  const Vec2 end = screenPointOf(*pause);
  // The touch always ends on the button's centre, so the travel alone decides between click and
  // swipe.
  swipe(end - Vec2{GetParam().dx, GetParam().dy}, end, 4);
  runSeconds(0.5);
  EXPECT_EQ(world.find("PausePopup") != nullptr, GetParam().pressed);
}

// The limit itself still clicks: 10 pixels sideways pass and 11 do not, in either direction.
// Upright travel does not count, not even 200 pixels.
INSTANTIATE_TEST_SUITE_P(Travel, SwipeOnButton,
                         ::testing::Values(SwipeCase{10, 0, true}, SwipeCase{-10, 0, true},
                                           SwipeCase{11, 0, false}, SwipeCase{-11, 0, false},
                                           SwipeCase{0, 200, true}, SwipeCase{0, -200, true}));

// Discs react to the press, not to the release, so the 300 pixels that follow come too late to
// cancel the turn, and they add no second one.
TEST_F(Dispatch, APressOnADiscTurnsItEvenWhenTheTouchBecomesASwipe) {
  DiscManager* d = world.findWithTag("Disc")->getComponent<DiscManager>();
  const int start = d->actualRotaion;
  const Vec2 at = screenPointOf(d->gameObject());
  swipe(at, at + Vec2{300, 0}, 6);
  ASSERT_TRUE(waitForUnlock());
  EXPECT_EQ(d->actualRotaion, (start + 1) % 4);
}

struct LanguageCase {
  const char* code;
  int lang;
};
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.code; }

class LanguageTile : public Dispatch, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTile, SelectsByCodeAndRedrawsTheScene) {
  // Starting from language 1 makes a switch to 0 visible. The RU case selects what is already set
  // and must still rebuild the scene.
  LocalizationManager::updateLanguage(1);
  Object* tile = tappable(GetParam().code, "language");
  // The tile is destroyed with the old scene, so its serial is kept for the comparison instead of
  // the pointer.
  const long tileSerial = tile->serial();
  tapObject(*tile);
  EXPECT_EQ(LocalizationManager::selectedLang, GetParam().lang);
  EXPECT_EQ(Scene::CURRENT_SCENE, "Gameplay");
  step();
  // The scene was built again: the tile is gone with the old objects.
  bool stillThere = false;
  for (const auto& o : world.objects()) stillThere |= o->serial() == tileSerial;
  EXPECT_FALSE(stillThere);
  EXPECT_EQ(world.sceneName(), "Gameplay");
}

// FR gives 0 just as EN does, although 1 was selected before, so such a code does not leave the
// language unchanged.
INSTANTIATE_TEST_SUITE_P(Codes, LanguageTile,
                         ::testing::Values(LanguageCase{"EN", 0}, LanguageCase{"RU", 1},
                                           LanguageCase{"AE", 3}, LanguageCase{"FR", 0},
                                           LanguageCase{"en", 0}));

TEST_F(Dispatch, BlurWithoutAPopupRemovesItsParent) {
  Object* holder = world.createObject("Holder");
  tappable("Blur", "Untagged", holder);
  tapObject(*holder->findChild("Blur"));
  // Destroyed objects are looked for only after a step, which lets the removal take effect.
  step();
  EXPECT_EQ(world.find("Holder"), nullptr);
}

// The object fits two rules at once. The logged error shows that the theme rule ran, and the
// surviving holder shows that the blur rule did not.
TEST_F(Dispatch, TagWinsOverTheBlurName) {
  Object* holder = world.createObject("Holder");
  tappable("Blur", "theme", holder);  // a theme tile without a number: an error line, nothing else
  tapObject(*holder->findChild("Blur"));
  step();
  EXPECT_NE(world.find("Holder"), nullptr);
  EXPECT_TRUE(loggedError("No number after ' ' in the name \"Blur\""));
}

TEST_F(Dispatch, ClicksOnNothingOrUnknownObjectsAreIgnored) {
  tapAt({5, 5});
  tappable("Stray", "Untagged");
  tapObject(*world.find("Stray"));
  step();
  // Neither a touch on empty space nor one on an object without a matching rule may log an error
  // or keep the lock.
  EXPECT_EQ(Log::countErrors(), 0);
  EXPECT_EQ(InputManager::inputCounter, 0);
}

TEST_F(Dispatch, SpaceStartsTheSolverWhateverTheLock) {
  InputManager::DisableInput();
  pressKey(Key::Space);
  step(3);
  // The test still holds the lock here, so the sound proves that the solver started regardless.
  EXPECT_EQ(soundsPlayed("disc"), 1);
  // Gives back the test's own unit. The solver takes and returns its units separately, so the
  // counter could not reach 0 at the end without this.
  InputManager::EnableInput();
  runSeconds(10);
  EXPECT_TRUE(world.findWithTag("Brain")->getComponent<Brain>()->didCompleteGrid());
  EXPECT_EQ(InputManager::inputCounter, 0);
}

TEST_F(Dispatch, PressesAreHeldOffWhileTheLockIsTaken) {
  DiscManager* d = world.findWithTag("Disc")->getComponent<DiscManager>();
  const int start = d->actualRotaion;
  InputManager::DisableInput();
  tapObject(d->gameObject());
  // Ten frames without a turn, and a single turn after the second tap, show that the held-off
  // press is discarded and not replayed.
  step(10);
  EXPECT_EQ(d->actualRotaion, start);
  InputManager::EnableInput();
  tapObject(d->gameObject());
  ASSERT_TRUE(waitForUnlock());
  EXPECT_EQ(d->actualRotaion, (start + 1) % 4);
}

// In the tutorial a press runs the tutorial turn: no move is counted and no judge is asked.
TEST_F(GameFixture, TutorialDiscPressCountsNoMove) {
  // Chosen before the scene is loaded, as the scene is built for the screen selected at that time.
  TutorialConfig::tutorialScreen = TutorialConfig::TutorialScreen::TUTORIAL_SCREEN_ROTATE_DISC_360;
  Scene::loadLevel("Tutorial");
  step();
  runSeconds(2);
  Object* disc = world.findWithTag("Disc");
  ASSERT_NE(disc, nullptr);
  DiscManager* d = disc->getComponent<DiscManager>();
  const int start = d->actualRotaion;
  // Cleared after the scene has settled, so a count above 0 at the end could only come from this
  // press.
  MoveCounterManager::numOfDiscRotation = 0;
  tapObject(*disc);
  EXPECT_EQ(InputManager::inputCounter, -1);
  ASSERT_TRUE(waitForUnlock());
  EXPECT_EQ(d->actualRotaion, (start + 1) % 4);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 0);
  // The tutorial keeps its own tally, which does go up with the press.
  EXPECT_EQ(TutorialConfig::getInstance()->disc0MoveCounter, 1);
}

}  // namespace
}  // namespace pivora::test
