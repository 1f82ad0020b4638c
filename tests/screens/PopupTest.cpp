// Popups: name and tag, the newest one staying, the slides in and out, and the two special popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScreensFixture.h"
#include "engine/Drawing.h"
#include "screens/ButtonManager.h"

namespace screenstest {
namespace {

// Checks how popups enter, leave and replace one another, then what the game's own popups contain.
// The slide tests use two bare templates that carry nothing but a PopupManager, one entering from
// above and one from below, while the later tests load the game and open a scene first. A popup
// becomes fully itself on the first step after it is made, when its start gives it its final name
// and tag. Since popups destroy themselves or each other, tests follow them through handles, which
// turn null when the object is gone.
class PopupTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    world.registerTemplate("Plain",
                           [](World&, Object& root) { root.addComponent<PopupManager>(); });
    world.registerTemplate("FromBelow", [](World&, Object& root) {
      root.addComponent<PopupManager>()->animateFromBottom = true;
    });
    // Exit routines run on this object and not on the popup, because they end by destroying the
    // popup.
    host = world.createObject("Host")->addComponent<Component>();
  }
  Object* make(const std::string& name) { return world.instantiate(name, {0, 0, -5}); }
  Component* host = nullptr;
};

TEST_F(PopupTest, StartTagsItAndGivesItBackItsTemplateName) {
  Object* p = make("Plain");
  // Until its start has run, a lookup by the plain name would not match it.
  EXPECT_EQ(p->name(), "Plain(Clone)");
  step();
  EXPECT_EQ(p->name(), "Plain");
  EXPECT_EQ(p->tag(), "popup");
}

TEST_F(PopupTest, EntryFromAboveStartsTenUpAndSettlesWithAnOvershoot) {
  Object* p = make("Plain");
  // Made late in a frame, it is drawn once before it starts: already where its slide begins.
  EXPECT_EQ(p->position(), (Vec3{0, 10, -5}));
  step();
  // The first frame runs the start, and the slide is still at its beginning.
  EXPECT_EQ(p->position(), (Vec3{0, 10, -5}));
  float lowest = 10;
  const double start = world.timePrecise();
  // The slide lasts 0.45 seconds. The tiny margin keeps rounding from deciding whether a frame
  // that falls on the end is still followed by one more step.
  while (world.timePrecise() < start + 0.45 + 1e-9) {
    step();
    // The overshoot has gone again by the end, so the lowest point has to be caught on the way.
    lowest = std::min(lowest, p->position().y);
  }
  step();
  EXPECT_LT(lowest, -0.05f);               // BACK_OUT carries it past the destination
  EXPECT_NEAR(p->position().y, 0, 0.05f);  // no final snap: within a hair
  EXPECT_EQ(p->position().x, 0);
  EXPECT_EQ(p->position().z, -5);
}

TEST_F(PopupTest, ExitContinuesDownwardsAndDestroysThePopup) {
  Object* p = make("Plain");
  stepSeconds(0.5);
  // Taken while the popup lives; the plain pointer must not be used once the exit has destroyed
  // it.
  ObjectHandle h = p->handle();
  auto* pm = p->getComponent<PopupManager>();
  host->startRoutine(pm->_ExitAnimation());
  float lastY = 0, highest = -100;
  while (h.get()) {
    // Read before the step, so that after the loop this holds the height in the last frame the
    // popup existed.
    lastY = h->position().y;
    highest = std::max(highest, lastY);
    step();
  }
  // Its last frame is already past the far point; there is no final snap before it goes.
  EXPECT_LT(lastY, -9.9f);
  EXPECT_GT(lastY, -12.5f);
  EXPECT_GT(highest, 0.02f);  // it lifts a little against its way before it drops
}

TEST_F(PopupTest, FromBottomEntersFromBelowAndLeavesUpwards) {
  Object* p = make("FromBelow");
  EXPECT_EQ(p->position(), (Vec3{0, -10, -5}));
  step();
  EXPECT_EQ(p->position(), (Vec3{0, -10, -5}));
  stepSeconds(0.5);
  EXPECT_NEAR(p->position().y, 0, 0.05f);
  ObjectHandle h = p->handle();
  host->startRoutine(p->getComponent<PopupManager>()->_ExitAnimation());
  float lastY = 0;
  while (h.get()) {
    lastY = h->position().y;
    step();
  }
  // The same limits as for the downward exit with the sign turned: past 10, but not far past.
  EXPECT_GT(lastY, 9.9f);
  EXPECT_LT(lastY, 12.5f);
}

TEST_F(PopupTest, InTheTutorialTheExitStartsInTheFrameOfTheRequest) {
  // One frame after the request the tutorial's popup has begun to move; elsewhere it has not.
  for (const char* scene : {"Tutorial", "Gameplay"}) {
    SCOPED_TRACE(scene);
    Object* p = make("Plain");
    stepSeconds(0.5);
    // The name is set by hand and no scene is opened, so the exit can differ between the two
    // passes only through this string.
    Scene::CURRENT_SCENE = scene;
    const Vec3 rest = p->position();
    ObjectHandle h = p->handle();
    host->startRoutine(p->getComponent<PopupManager>()->_ExitAnimation());
    step();
    if (std::string(scene) == "Tutorial") {
      EXPECT_NE(p->position(), rest);
    } else {
      EXPECT_EQ(p->position(), rest);
    }
    // Starts at 1 for the step already taken above.
    int frames = 1;
    while (h.get() && frames < 100) {
      step();
      ++frames;
    }
    // One range serves both scenes, although one exit begins to move a frame later than the other.
    EXPECT_GE(frames, 27);
    EXPECT_LE(frames, 31);
  }
}

TEST_F(PopupTest, ASecondPopupRemovesTheFirstAtOnce) {
  Object* first = make("Plain");
  stepSeconds(0.5);
  ObjectHandle firstHandle = first->handle();
  Object* second = make("FromBelow");
  step();
  // A single step removes it, so the first popup gets no exit slide of its own.
  EXPECT_FALSE(firstHandle.get());
  EXPECT_EQ(second->position(), (Vec3{0, -10, -5}));
  EXPECT_EQ(world.findAllWithTag("popup").size(), 1u);
}

TEST_F(PopupTest, TwoPopupsOpenedInOneFrameLeaveTheNewestWhicheverStartsFirst) {
  // Both exist before either has started, so neither can find the other by the popup tag yet.
  ObjectHandle older = make("Plain")->handle();
  ObjectHandle newer = make("FromBelow")->handle();
  step();
  EXPECT_FALSE(older.get());
  ASSERT_TRUE(newer.get());
  EXPECT_EQ(newer->tag(), "popup");
  stepSeconds(0.5);
  EXPECT_NEAR(newer->position().y, 0, 0.05f);
  // Counted by component and not by tag, because a leftover popup that never started would have no
  // tag to be found by.
  EXPECT_EQ(world.findObjectsOfType<PopupManager>().size(), 1u);
}

TEST_F(PopupTest, TheChildSwitches) {
  Object* p = make("Plain");
  // Nothing hands these three children to the manager, so their names are what ties them to the
  // switches.
  Object* blur = world.createObject("Blur", p);
  Object* panel = world.createObject("Background", p);
  Object* close = world.createObject("KillParent", p);
  step();
  auto* pm = p->getComponent<PopupManager>();
  pm->setBlurStatus(false);
  EXPECT_FALSE(blur->activeSelf());
  pm->setBlurStatus(true);
  EXPECT_TRUE(blur->activeSelf());
  pm->setBackgroundStatus(false);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(close->activeSelf());
  pm->setBackgroundStatus(true);
  EXPECT_TRUE(panel->activeSelf());
  // The two calls are not opposites: hiding the background hides the close button with it, but
  // showing it again brings back the panel alone.
  EXPECT_FALSE(close->activeSelf());
}

TEST_F(PopupTest, RatePopupMarksTheRatingAsShown) {
  useGame();
  open("MainMenu");
  // The flag is static, so it must be seen false first; one left set would make the check at the
  // end pass by itself.
  EXPECT_FALSE(PopupManager::rateDialogShown);
  ButtonManager::openPopup("RatePopup");
  step();
  EXPECT_TRUE(PopupManager::rateDialogShown);
}

TEST_F(PopupTest, SolverPopupShowsTheUnlimitedLineOfTheCurrentLanguage) {
  for (int lang : {0, 1, 3}) {
    SCOPED_TRACE(lang);
    // Chosen before the scene and the popup are built, as their texts are filled in for the
    // current language.
    setLanguage(lang);
    useGame();
    open("MainMenu");
    ButtonManager::openPopup("PowerupPopup");
    step();
    Object* solve = find("SolveLevel");
    ASSERT_NE(solve, nullptr);
    EXPECT_TRUE(solve->activeSelf());
    const auto* text = solve->findChild("Text")->getComponent<TextMesh>();
    EXPECT_EQ(text->text,
              LocalizationManager::getString(LocalizationManager::Popup::POWERUP_UNLIMITED_SOLVER));
    // Without this, a line missing from the table could match an equally empty label.
    EXPECT_FALSE(text->text.empty());
  }
}

TEST_F(PopupTest, ATapOnTheBackdropClosesButATapOnThePanelDoesNot) {
  useGame();
  open("MainMenu");
  press("Credits");
  stepSeconds(0.5);
  ASSERT_NE(popup(), nullptr);
  tap(popup()->findChild("Background"));
  // Longer than an exit takes, so a popup that had wrongly begun to close would be gone by the
  // next check.
  stepSeconds(0.6);
  ASSERT_NE(popup(), nullptr);
  // A corner of the backdrop, away from the panel.
  tapAt({40, 40});
  stepSeconds(0.6);
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(PopupTest, EveryNamedPopupTemplateCarriesItsParts) {
  useGame();
  for (const char* name :
       {"PausePopup", "PowerupPopup", "AudioPopup", "CreditsPopup", "RatePopup", "SharePopup",
        "FeedbackPopup", "LanguagePopup", "NightModePopup", "LevelCompletedPopup"}) {
    SCOPED_TRACE(name);
    const Template& t = Provider::getPrefab(name);
    Object* p = world.instantiate(t, {0, 0, -5});
    // No step has run since the popup was made, so these parts must come from the template and not
    // from the start.
    EXPECT_NE(p->getComponent<PopupManager>(), nullptr);
    EXPECT_NE(p->findChild("Blur"), nullptr);
    EXPECT_NE(p->findChild("Background"), nullptr);
    // Destroyed and stepped away, so the next popup does not meet this one.
    p->destroy();
    step();
  }
}

}  // namespace
}  // namespace screenstest

#include "puzzle/Brain.h"
#include "puzzle/GameplayManager.h"
#include "storage/StoredSettings.h"

namespace screenstest {
namespace {

TEST_F(PopupTest, LevelCompletedShowsTheSolvedLevelAndItsStars) {
  useGame();
  open("MainMenu");
  Object* creator = world.createObject("Creator");
  // The tag stands in for the level scene's Creator, under which the popup can look for the level
  // that was solved.
  creator->setTag("Creator");
  auto* gm = creator->addComponent<GameplayManager>();
  // Disabled before the first step, so the manager holds the level's index without running a
  // level.
  gm->enabled = false;
  gm->levelIndex = 6;
  // The stars of the level's best, as its tile shows them, whatever this solve's moves earned.
  store.setInt(StoredSettings::bestStarsKey(0, 6), 2);
  Brain::leastRotaionReqToSolve = 8;  // targets 8, 12 and 16
  // 30 is beyond the last target, so this solve earns no star by its moves. The two stars below
  // can come only from the stored best.
  MoveCounterManager::numOfDiscRotation = 30;
  ButtonManager::openPopup("LevelCompletedPopup");
  step(2);
  Object* p = popup();
  ASSERT_NE(p, nullptr);
  const std::string word = LocalizationManager::getString(LocalizationManager::Button::LEVEL);
  // Index 6 is shown as level 7.
  EXPECT_EQ(p->findChild("LevelNumber")->getComponent<TextMesh>()->text, word + " 7");
  EXPECT_EQ(p->findChild("Stars/Star 1")->getComponent<SpriteRenderer>()->sprite, "star");
  EXPECT_EQ(p->findChild("Stars/Star 2")->getComponent<SpriteRenderer>()->sprite, "star");
  EXPECT_EQ(p->findChild("Stars/Star 3")->getComponent<SpriteRenderer>()->sprite, "star_empty");
  const std::string moves = p->findChild("Moves")->getComponent<TextMesh>()->text;
  EXPECT_NE(moves.find("30"), std::string::npos);
  for (const char* b : {"NextLevel", "Restart", "OpenLevelSelect"})
    EXPECT_NE(p->findChild(b), nullptr) << b;
}

TEST_F(PopupTest, LanguagePopupOffersThreeTaggedTiles) {
  useGame();
  open("MainMenu");
  ButtonManager::openPopup("LanguagePopup");
  step();
  for (const char* code : {"EN", "RU", "AE"}) {
    // Looked up under the popup and not in the whole world, so an object elsewhere with the same
    // short name cannot satisfy the test.
    Object* tile = popup()->findChild(code);
    ASSERT_NE(tile, nullptr) << code;
    EXPECT_EQ(tile->tag(), "language");
  }
}

}  // namespace
}  // namespace screenstest

namespace screenstest {
namespace {

// Arrows and icons that point a way point the other way in Arabic, and the level-complete
// popup's row runs from the right (the next level at the left); icons with no direction stay.
TEST_F(PopupTest, ArabicMirrorsWhatPointsAWayAndNothingElse) {
  useGame();
  for (int lang : {0, 3}) {
    SCOPED_TRACE(lang == 3 ? "Arabic" : "English");
    // Set before the menu opens, since the icons are turned for the language the screen is built
    // in.
    setLanguage(lang);
    const float way = lang == 3 ? -1.0f : 1.0f;
    // Splits the path at its first slash: "Exit/Forward/Icon" finds the object Exit in the world
    // and then its descendant "Forward/Icon".
    auto facing = [&](const std::string& path) {
      Object* icon = world.find(path.substr(0, path.find('/')));
      icon = icon ? icon->findChild(path.substr(path.find('/') + 1)) : nullptr;
      EXPECT_NE(icon, nullptr) << path;
      // The world scale takes in a flip made on a parent as well as on the icon. A missing icon
      // gives 0, which equals neither direction.
      return icon ? (icon->lossyScale().x < 0 ? -1.0f : 1.0f) : 0.0f;
    };
    open("MainMenu");
    EXPECT_EQ(facing("Exit/Forward/Icon"), way);
    EXPECT_EQ(facing("Volume/Forward/Icon"), 1.0f);
    ButtonManager::openPopup("LevelCompletedPopup");
    step(2);
    Object* p = popup();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(facing("NextLevel/Forward/Icon"), way);
    EXPECT_EQ(facing("OpenLevelSelect/Forward/Icon"), way);
    EXPECT_EQ(facing("Restart/Forward/Icon"), 1.0f);
    const float next = p->findChild("NextLevel")->localPosition().x;
    const float back = p->findChild("OpenLevelSelect")->localPosition().x;
    // In English the next level is on the right, in Arabic on the left.
    EXPECT_EQ(next > back, lang != 3);
    // The two buttons stand equally far from the middle, so swapping sides only swaps their signs.
    EXPECT_FLOAT_EQ(next, -back);
  }
}

}  // namespace
}  // namespace screenstest
