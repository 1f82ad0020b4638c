// Launch counting, first-run routing, the main menu's rating prompt, the progress migration and
// the back key, scene by scene.
#include <gtest/gtest.h>

#include <string>

#include "ScreensFixture.h"
#include "screens/Actions.h"
#include "screens/MaxLevelQuickFix.h"
#include "storage/StoredSettings.h"

namespace screenstest {
namespace {

using TS = TutorialConfig::TutorialScreen;

// Moves a World between scenes and checks where it ends up. The launch tests register the game's
// own content and start at "Splash", while the back-key tests register nearly empty scenes under
// the same names and call Actions::onBackPressed directly. The migration tests need no scene, just
// a component and one step. Results are read from the Store, the current scene and statics such as
// PopupManager::rateDialogShown, which outlive a scene, so a test that loops has to reset what its
// earlier passes left.
bool logged(const std::string& text) {
  for (const auto& l : Log::lines())
    if (l.text == text) return true;
  return false;
}

class LaunchTest : public ScreensTest {
 protected:
  // One launch of the game: the runtime builds "Splash", which routes on at once.
  void launch() {
    // The content has to be registered first, or there is no "Splash" to load. The looping test
    // below registers once and repeats just the load and the steps.
    useGame();
    world.loadScene("Splash");
    step(3);
  }
  int ratePopups() const {
    // Counts by exact name, so other kinds of popup on the menu do not disturb the result.
    int n = 0;
    for (auto* p : world.findObjectsOfType<PopupManager>())
      if (p->gameObject().name() == "RatePopup") ++n;
    return n;
  }
};

TEST_F(LaunchTest, FirstLaunchCountsOneAndOpensTheTutorialFromItsWelcomeScreen) {
  launch();
  EXPECT_EQ(SplashScreenManager::sessionCount, 1);
  EXPECT_EQ(store.getInt(StoredSettings::SESSION_COUNT, 0), 1);
  EXPECT_EQ(store.getInt(StoredSettings::IS_PREFACE_SHOWN, 0), 1);
  EXPECT_TRUE(logged("sessionCount: 1"));
  EXPECT_EQ(world.targetFrameRate(), 60);
  EXPECT_EQ(Scene::CURRENT_SCENE, "Tutorial");
  EXPECT_EQ(world.sceneName(), "Tutorial");
  // With this flag set, leaving the tutorial leads to "Gameplay" instead of "MainMenu".
  EXPECT_TRUE(TutorialConfig::fromGameplay);
  EXPECT_EQ(TutorialConfig::tutorialScreen, TS::TUTORIAL_SCREEN_WELCOME_MSG);
  EXPECT_NE(find("TutorialNote0"), nullptr);
}

TEST_F(LaunchTest, SecondLaunchGoesToTheMainMenu) {
  // Both keys are seeded with what a first launch leaves behind: a count of 1 and the preface flag
  // at 1.
  store.setInt(StoredSettings::SESSION_COUNT, 1);
  store.setInt(StoredSettings::IS_PREFACE_SHOWN, 1);
  launch();
  EXPECT_EQ(SplashScreenManager::sessionCount, 2);
  EXPECT_EQ(store.getInt(StoredSettings::SESSION_COUNT, 0), 2);
  EXPECT_TRUE(logged("sessionCount: 2"));
  EXPECT_EQ(world.sceneName(), "MainMenu");
  EXPECT_EQ(ratePopups(), 0);
}

TEST_F(LaunchTest, LaunchFourPromptsForARatingOnTheFirstMenuVisitOnly) {
  // The launch adds one to the stored count, so 3 makes this launch 4.
  store.setInt(StoredSettings::SESSION_COUNT, 3);
  store.setInt(StoredSettings::IS_PREFACE_SHOWN, 1);
  launch();
  ASSERT_EQ(world.sceneName(), "MainMenu");
  EXPECT_EQ(ratePopups(), 1);
  EXPECT_TRUE(PopupManager::rateDialogShown);
  // Passing through another scene makes the menu start afresh within the same run. The launch
  // count is still 4, so a second popup here would mean that the count alone decides.
  open("WorldSelect");
  open("MainMenu");
  EXPECT_EQ(ratePopups(), 0);
}

TEST_F(LaunchTest, OtherLaunchesAndAFollowedRatingLinkNeverPrompt) {
  struct Case {
    int storedCount;
    int review;
  };
  // Each launch adds one, so the counts reached are 5, 7 and 8, the last with the review flag
  // stored as 1.
  for (Case c : {Case{4, 0}, Case{6, 0}, Case{7, 1}}) {
    SCOPED_TRACE(c.storedCount);
    store.setInt(StoredSettings::SESSION_COUNT, c.storedCount);
    store.setInt(StoredSettings::IS_PREFACE_SHOWN, 1);
    store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, c.review);
    // The flag is static and survives the scene change. Cleared here, it cannot be the reason why
    // no popup appears.
    PopupManager::rateDialogShown = false;
    // The world lives through all passes, so the content is registered on the first one only.
    if (!world.hasScene("Splash")) useGame();
    world.loadScene("Splash");
    step(3);
    EXPECT_EQ(world.sceneName(), "MainMenu");
    EXPECT_EQ(ratePopups(), 0);
  }
}

TEST_F(ScreensTest, ProgressMigrationSplitsTheOldCounterIntoTwoWorlds) {
  struct Case {
    int stored;
    int world0;
    int world1;
  };
  // Here -1 means no stored progress. The counters 57 and 100 go to world 0 whole, while 101
  // splits into 99 and 2, and 150 into 99 and 51.
  const Case cases[] = {{-1, -1, -1}, {57, 57, -1}, {100, 100, -1}, {101, 99, 2}, {150, 99, 51}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each row needs its own store: the -2 written at the end of one migration would keep the next
    // from running.
    Store fresh;
    Store::setCurrent(&fresh);
    // The -1 row leaves the key out altogether, which is how a new installation looks.
    if (c.stored != -1) fresh.setInt(StoredSettings::MAX_LEVEL_COMPLETED, c.stored);
    world.createObject("Fix")->addComponent<MaxLevelQuickFix>();
    step();
    // The default of 1000 matches no row, so a key the migration failed to write shows up as a
    // mismatch, even where -1 is expected.
    EXPECT_EQ(fresh.getInt(StoredSettings::worldProgressKey(0), 1000), c.world0);
    EXPECT_EQ(fresh.getInt(StoredSettings::worldProgressKey(1), 1000), c.world1);
    EXPECT_EQ(fresh.getInt(StoredSettings::MAX_LEVEL_COMPLETED, 0), -2);
    // Must happen before the pass ends, since fresh is destroyed there and the current store would
    // point at a dead object.
    Store::setCurrent(&store);
  }
}

TEST_F(ScreensTest, ProgressMigrationRunsOncePerInstallation) {
  // A counter of -2 marks the migration as done. Run again, it must neither overwrite the 12 nor
  // create a key for world 1.
  store.setInt(StoredSettings::MAX_LEVEL_COMPLETED, -2);
  store.setInt(StoredSettings::worldProgressKey(0), 12);
  world.createObject("Fix")->addComponent<MaxLevelQuickFix>();
  step();
  EXPECT_EQ(store.getInt(StoredSettings::worldProgressKey(0), 0), 12);
  EXPECT_FALSE(store.hasKey(StoredSettings::worldProgressKey(1)));
  EXPECT_EQ(store.getInt(StoredSettings::MAX_LEVEL_COMPLETED, 0), -2);
}

// The back key over bare scenes: a camera, a host for routines, and a stand-in pause popup.
class BackKeyTest : public ScreensTest {
 protected:
  // The names match the game's because the back key picks its action by scene, yet none of the
  // game's own objects are there to interfere. The base SetUp comes first, as it installs the
  // store and the platform.
  void SetUp() override {
    ScreensTest::SetUp();
    for (const char* name : {"Splash", "MainMenu", "ThemeSelect", "WorldSelect", "LevelSelect",
                             "GameplayLoad", "Gameplay", "Tutorial"}) {
      world.registerScene(name, [](World& w) {
        Object* cam = w.createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->setLocalPosition({0, 0, -10});
        cam->addComponent<Camera>();
        // A plain Component is enough: onBackPressed just needs one to run its routines on.
        w.createObject("Host")->addComponent<Component>();
      });
    }
    for (const char* name : {"PausePopup", "OtherPopup"}) {
      world.registerTemplate(name, [](World&, Object& root) { root.addComponent<PopupManager>(); });
    }
  }
  void openBare(const std::string& scene, bool withPopup) {
    open(scene);
    if (withPopup) {
      world.instantiate("OtherPopup", {0, 0, -5});
      // Gives the popup a frame to start before the key is pressed.
      step();
    }
  }
  void back() {
    Actions::onBackPressed(find("Host")->getComponent<Component>());
    // At 60 frames a second this is 36 frames, enough for a popup to slide out or a new scene to
    // load.
    stepSeconds(0.6);
  }
  int popupsNamed(const std::string& name) const {
    int n = 0;
    for (auto* p : world.findObjectsOfType<PopupManager>())
      if (p->gameObject().name() == name) ++n;
    return n;
  }
};

TEST_F(BackKeyTest, EachSceneAnswersAsItsRowSays) {
  enum class Outcome {
    Quit,
    PopupSlidesOut,
    ToMainMenu,
    ToWorldSelect,
    ToGameplay,
    PausePopup,
    Nothing
  };
  struct Row {
    const char* scene;
    bool popup;
    bool fromGameplay;
    Outcome outcome;
  };
  // An open popup changes the outcome in ThemeSelect, WorldSelect and Gameplay, where it is closed
  // first. MainMenu, LevelSelect and Tutorial act the same with or without one, and fromGameplay
  // is varied for Tutorial alone.
  const Row rows[] = {
      {"MainMenu", false, false, Outcome::Quit},
      {"MainMenu", true, false, Outcome::Quit},
      {"ThemeSelect", true, false, Outcome::PopupSlidesOut},
      {"ThemeSelect", false, false, Outcome::ToMainMenu},
      {"WorldSelect", true, false, Outcome::PopupSlidesOut},
      {"WorldSelect", false, false, Outcome::ToMainMenu},
      {"LevelSelect", true, false, Outcome::ToWorldSelect},
      {"LevelSelect", false, false, Outcome::ToWorldSelect},
      {"Gameplay", true, false, Outcome::PopupSlidesOut},
      {"Gameplay", false, false, Outcome::PausePopup},
      {"Tutorial", false, true, Outcome::ToGameplay},
      {"Tutorial", true, true, Outcome::ToGameplay},
      {"Tutorial", false, false, Outcome::ToMainMenu},
      {"Tutorial", true, false, Outcome::ToMainMenu},
      {"Splash", false, false, Outcome::Nothing},
      {"GameplayLoad", true, false, Outcome::Nothing},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.scene) + (r.popup ? " with popup" : " without popup"));
    // A new recorder for each row keeps the quit request of a MainMenu row from showing up in
    // later rows.
    Platform recorder;
    Platform::setCurrent(&recorder);
    TutorialConfig::fromGameplay = r.fromGameplay;
    openBare(r.scene, r.popup);
    back();
    EXPECT_EQ(recorder.quitRequested(), r.outcome == Outcome::Quit);
    switch (r.outcome) {
      case Outcome::Quit:
      // Quitting is just recorded by the platform, so the scene and its popup are still there, as
      // when nothing happens.
      case Outcome::Nothing:
        EXPECT_EQ(world.sceneName(), r.scene);
        EXPECT_EQ(popupsNamed("OtherPopup"), r.popup ? 1 : 0);
        break;
      case Outcome::PopupSlidesOut:
        EXPECT_EQ(world.sceneName(), r.scene);
        EXPECT_EQ(popup(), nullptr);
        // In Gameplay the press that closes a popup must not open the pause popup as well.
        EXPECT_EQ(popupsNamed("PausePopup"), 0);
        break;
      case Outcome::ToMainMenu: EXPECT_EQ(world.sceneName(), "MainMenu"); break;
      case Outcome::ToWorldSelect: EXPECT_EQ(world.sceneName(), "WorldSelect"); break;
      case Outcome::ToGameplay: EXPECT_EQ(world.sceneName(), "Gameplay"); break;
      case Outcome::PausePopup:
        EXPECT_EQ(world.sceneName(), "Gameplay");
        EXPECT_EQ(popupsNamed("PausePopup"), 1);
        break;
    }
    // The recorder dies with this pass, so the fixture's platform has to be current again before
    // that.
    Platform::setCurrent(&platform);
  }
}

TEST_F(BackKeyTest, OnGameplayTheSecondPressClosesThePausePopupInsteadOfOpeningAnother) {
  openBare("Gameplay", false);
  back();
  ASSERT_EQ(popupsNamed("PausePopup"), 1);
  back();
  EXPECT_EQ(popupsNamed("PausePopup"), 0);
  EXPECT_EQ(popup(), nullptr);
}

TEST_F(BackKeyTest, AnimatedChangeDetachesTheCameraChildrenAndLoadsAtTheEndOfTheFrame) {
  open("LevelSelect");
  Object* cam = world.findWithTag("MainCamera");
  // With the camera moved off the origin, local and world positions differ: (3, 0, -10) plus (1,
  // 2, 10) gives (4, 2, 0), which the child must keep once detached.
  cam->setPosition({3, 0, -10});
  Object* riding = world.createObject("Riding", cam);
  riding->setLocalPosition({1, 2, 10});
  Component* host = find("Host")->getComponent<Component>();
  // The routine's first part runs inside startRoutine, so the child is already detached before any
  // frame is stepped.
  host->startRoutine(Actions::_openSceneWithAnimation(host, "WorldSelect"));
  EXPECT_EQ(riding->parent(), nullptr);
  EXPECT_EQ(riding->position(), (Vec3{4, 2, 0}));
  EXPECT_EQ(Scene::CURRENT_SCENE, "LevelSelect");
  step();  // the load is asked for at the end of this frame
  // The static name changes when the load is asked for, while the world swaps its scene one step
  // later. Tests that check CURRENT_SCENE therefore see the change earlier.
  EXPECT_EQ(Scene::CURRENT_SCENE, "WorldSelect");
  EXPECT_EQ(world.sceneName(), "LevelSelect");
  step();
  EXPECT_EQ(world.sceneName(), "WorldSelect");
}

}  // namespace
}  // namespace screenstest
