// Push buttons: anchoring, the shadow, the press, and the action table row by row.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ScreensFixture.h"
#include "assets/BuildSettings.h"
#include "engine/Drawing.h"
#include "presentation/Chameleon.h"
#include "puzzle/GameplayManager.h"
#include "puzzle/LevelSelectConfig.h"
#include "screens/ButtonManager.h"
#include "screens/Popups.h"
#include "storage/StoredSettings.h"

namespace screenstest {
namespace {

using Loc = ButtonManager::ButtonLocation;

// Drives ButtonManager in two ways: bareButton() builds a lone button under a bare camera for
// anchoring and shadow checks, while menuButton() adds a button to a real scene, where its name
// alone decides what performAction() does. Tests that need the press animation go through tap() or
// press() on the scene's own buttons instead. Results are read from what the action leaves behind:
// the scene name, popups, stored settings and platform requests. Placement happens during a frame,
// so the layout tests step before they read positions.
class ButtonTest : public ScreensTest {
 protected:
  // A camera at the origin and one button whose only drawn part is w x h.
  ButtonManager* bareButton(const std::string& name, Vec2 size, Loc loc, Vec3 at = {}) {
    // The camera is made only once, so a test can build several buttons under the same view. It
    // sits at x = y = 0, which makes the expected edge positions symmetrical.
    if (!Camera::main()) {
      Object* cam = world.createObject("Main Camera");
      cam->setTag("MainCamera");
      cam->setLocalPosition({0, 0, -10});
      cam->addComponent<Camera>();
    }
    Object* b = world.createObject(name);
    b->setLocalPosition(at);
    // This sprite is the button's only drawn part, so the size the button measures for itself must
    // equal the size passed in.
    b->addComponent<SpriteRenderer>("button", size);
    auto* bm = b->addComponent<ButtonManager>();
    // The location is set after the component is added but before any frame runs, so the first
    // step() already places the button by it.
    bm->buttonLocation = loc;
    return bm;
  }
  // A button of the given name in the real main menu, its action run directly.
  ButtonManager* menuButton(const std::string& name) {
    Object* b = world.createObject(name);
    b->setLocalPosition({0, 20, 0});  // off screen, out of the way of taps
    return b->addComponent<ButtonManager>();
  }
  // Counts instead of finding the first, so a popup opened twice by one action shows up as 2.
  int popupsNamed(const std::string& name) const {
    int n = 0;
    for (auto* p : world.findObjectsOfType<PopupManager>())
      if (p->gameObject().name() == name) ++n;
    return n;
  }
};

TEST_F(ButtonTest, AnchorsSitTheGapAwayFromTheScreenEdges) {
  // The world is 5.625 x 10 around the camera: corners at x = +-2.8125, y = +-5.
  const float gap = 0.25f, w = 0.8f, h = 0.6f;
  // Half the button is added because positions are those of its centre: hx = 0.25 + 0.4 = 0.65 and
  // hy = 0.25 + 0.3 = 0.55. A top left button therefore centres at (-2.1625, 4.45).
  const float hx = gap + w / 2, hy = gap + h / 2;
  struct Row {
    Loc loc;
    float x, y;
  };
  const Row rows[] = {
      {Loc::TopLeft, -2.8125f + hx, 5 - hy}, {Loc::TopMid, 0, 5 - hy},
      {Loc::TopRight, 2.8125f - hx, 5 - hy}, {Loc::BottomLeft, -2.8125f + hx, -5 + hy},
      {Loc::BottomMid, 0, -5 + hy},          {Loc::BottomRight, 2.8125f - hx, -5 + hy}};
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.loc));
    // The authored place (1, 1, 7) differs from every expected one on all three axes, so a
    // coordinate the anchoring left alone would fail the row.
    ButtonManager* bm = bareButton("B", {w, h}, r.loc, {1, 1, 7});
    step();
    const Vec3 p = bm->gameObject().position();
    EXPECT_NEAR(p.x, r.x, 1e-4f);
    EXPECT_NEAR(p.y, r.y, 1e-4f);
    EXPECT_EQ(p.z, -3);
    EXPECT_NEAR(bm->size.x, w, 1e-5f);
    EXPECT_NEAR(bm->size.y, h, 1e-5f);
    // Removes this row's button and lets a frame pass, so the next row's button of the same name
    // starts alone.
    bm->gameObject().destroy();
    step();
  }
}

TEST_F(ButtonTest, TopRightMatchesTheCameraCornerExactly) {
  ButtonManager* bm = bareButton("B", {0.8f, 0.6f}, Loc::TopRight);
  step();
  // Pixel (1080, 1920) is the top right corner, as screen y grows upwards. Taking the corner from
  // the camera ties the anchor to the real view and not to the hand-computed 2.8125 and 5.
  const Vec3 tr = Camera::main()->screenToWorldPoint({1080, 1920, 0});
  const Vec3 p = bm->gameObject().position();
  EXPECT_NEAR(p.x, tr.x - 0.65f, 1e-5f);
  EXPECT_NEAR(p.y, tr.y - 0.55f, 1e-5f);
  EXPECT_EQ(p.z, -3);
}

TEST_F(ButtonTest, AnchorsKeepInsideTheSafeAreaAndFollowTheScreenWhenItChangesShape) {
  // A 20:9 phone with a camera hole above and a gesture bar below: 1080 x 2400 pixels at 192
  // a unit; the safe area's 2256 pixels are 11.75 units, centred on the camera.
  world.setScreenSize(1080, 2400);
  // The insets are unequal on purpose for the check: 96 pixels are 0.5 units and 48 are 0.25. With
  // the safe area centred on the camera, its edges are still at plus and minus 5.875, so the top
  // button centres at 5.325 and the bottom one at -5.325.
  world.setSafeArea({.top = 96, .right = 0, .bottom = 48, .left = 0});
  ButtonManager* top = bareButton("Top", {0.8f, 0.6f}, Loc::TopLeft);
  ButtonManager* bottom = bareButton("Bottom", {0.8f, 0.6f}, Loc::BottomRight);
  // A button with no anchor is the control: neither the insets nor the new screen shape may move
  // it.
  ButtonManager* still = bareButton("Still", {0.8f, 0.6f}, Loc::Current, {1, 1, 0});
  step();
  EXPECT_NEAR(top->gameObject().position().x, -2.8125f + 0.65f, 1e-4f);
  EXPECT_NEAR(top->gameObject().position().y, 5.875f - 0.55f, 1e-4f);
  EXPECT_NEAR(bottom->gameObject().position().x, 2.8125f - 0.65f, 1e-4f);
  EXPECT_NEAR(bottom->gameObject().position().y, -5.875f + 0.55f, 1e-4f);
  // The window turned landscape (a desktop window resized): 10 units high, 17.78 wide.
  world.setScreenSize(1920, 1080);
  world.setSafeArea({});
  step();
  // The height stays 10 units, so the half width follows the aspect ratio: 5 * 1920 / 1080 is
  // about 8.889, and the top left button moves out to about x = -8.239.
  const float half = 5.0f * 1920 / 1080;
  EXPECT_NEAR(top->gameObject().position().x, -half + 0.65f, 1e-4f);
  EXPECT_NEAR(top->gameObject().position().y, 5 - 0.55f, 1e-4f);
  EXPECT_NEAR(bottom->gameObject().position().x, half - 0.65f, 1e-4f);
  EXPECT_NEAR(bottom->gameObject().position().y, -5 + 0.55f, 1e-4f);
  EXPECT_EQ(still->gameObject().position(), (Vec3{1, 1, 0}));
  // Insets that leave no room between them are not believed.
  world.setSafeArea({.top = 700, .right = 0, .bottom = 700, .left = 0});
  step();
  // The two insets add up to 1400 pixels on a screen 1080 high, so the button falls back to the
  // full screen's edge, 5 - 0.55 = 4.45.
  EXPECT_NEAR(top->gameObject().position().y, 5 - 0.55f, 1e-4f);
}

TEST_F(ButtonTest, CurrentKeepsItsAuthoredPlaceAndTheShadowTakesItsOffset) {
  ButtonManager* bm = bareButton("B", {1, 1}, Loc::Current, {1.2f, -0.7f, 0.4f});
  Object* shadow = world.createObject("Shadow", &bm->gameObject());
  // Starts the shadow far from its final offset, so the values read below can only come from the
  // button placing it.
  shadow->setLocalPosition({3, 3, 3});
  step();
  EXPECT_EQ(bm->gameObject().position(), (Vec3{1.2f, -0.7f, 0.4f}));
  // Nothing in bareButton() sets a tag, so this one comes from the component itself.
  EXPECT_EQ(bm->gameObject().tag(), "Button");
  const Vec3 s = shadow->localPosition();
  EXPECT_NEAR(s.x, 0.06f, 1e-6f);
  EXPECT_NEAR(s.y, -0.06f, 1e-6f);
  // The camera looks from z = -10 towards larger z, so a positive offset puts the shadow behind
  // its button.
  EXPECT_NEAR(s.z, 0.2f, 1e-6f);
}

TEST_F(ButtonTest, EveryMenuButtonShadowEndsAtTheDefaultOffset) {
  useGame();
  open("MainMenu");
  int seen = 0;
  for (ButtonManager* bm : world.findObjectsOfType<ButtonManager>()) {
    Object* shadow = bm->gameObject().findChild("Shadow");
    ASSERT_NE(shadow, nullptr) << bm->gameObject().name();
    EXPECT_NEAR(shadow->localPosition().x, 0.06f, 1e-6f);
    EXPECT_NEAR(shadow->localPosition().y, -0.06f, 1e-6f);
    EXPECT_NEAR(shadow->localPosition().z, 0.2f, 1e-6f);
    ++seen;
  }
  // Keeps the loop from passing on an empty or half-built menu, where there would be few shadows
  // to check.
  EXPECT_GE(seen, 12);
}

TEST_F(ButtonTest, APressSinksTheFaceAndRunsTheActionWhenItIsBack) {
  useGame();
  open("MainMenu");
  Object* button = find("OpenRatePopup");
  Object* face = button->findChild("Forward");
  // Taken before the tap, since the face moves during the press and must return to exactly this
  // place.
  const Vec3 rest = face->position();
  tap(button);  // the press starts on the release frame
  bool sank = false;
  int framesToAction = 0;
  // The position is sampled before each step, because the sunk pose lasts only briefly. The limit
  // of 30 frames ends the loop if the popup never opens; the upper bound below then fails.
  while (popupsNamed("RatePopup") == 0 && framesToAction < 30) {
    const Vec3 p = face->position();
    if (std::fabs(p.x - (rest.x + 0.06f)) < 1e-4f && std::fabs(p.y - (rest.y - 0.06f)) < 1e-4f)
      sank = true;
    step();
    ++framesToAction;
  }
  EXPECT_TRUE(sank);
  EXPECT_EQ(face->position(), rest);
  // 1/20 s down and 1/20 s back at 60 frames a second.
  EXPECT_GE(framesToAction, 5);
  // A tenth of a second is 6 frames at 60 a second; the range from 5 to 9 leaves a little room for
  // the frames on which the press starts and the action runs.
  EXPECT_LE(framesToAction, 9);
}

TEST_F(ButtonTest, SceneRowsChangeTheScene) {
  useGame();
  struct Row {
    const char* name;
    const char* scene;
  };
  const Row rows[] = {{"OpenWorldSelect", "WorldSelect"},
                      {"OpenThemeSelect", "ThemeSelect"},
                      {"OpenLevelSelect", "LevelSelect"},
                      {"BackToOpenMainMenuNow", "MainMenu"},
                      {"Continue", "GameplayLoad"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row starts from the same scene again, as the row before has already changed it.
    open("WorldSelect");
    menuButton(r.name)->performAction();
    // Direct changes name the scene at once; animated ones at the end of the frame.
    bool named = Scene::CURRENT_SCENE == r.scene;
    step();
    named = named || Scene::CURRENT_SCENE == r.scene;
    EXPECT_TRUE(named) << Scene::CURRENT_SCENE;
  }
}

TEST_F(ButtonTest, PopupRowsOpenTheirPopupInFrontOfTheScene) {
  useGame();
  open("MainMenu");
  struct Row {
    const char* name;
    const char* popup;
  };
  const Row rows[] = {{"Pause", "PausePopup"},
                      {"Powerup", "PowerupPopup"},
                      {"Volume", "AudioPopup"},
                      {"Credits", "CreditsPopup"},
                      {"OpenRatePopup", "RatePopup"},
                      {"OpenSharePopup", "SharePopup"},
                      {"OpenFeedbackPopup", "FeedbackPopup"},
                      {"OpenLanguagePopup", "LanguagePopup"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ButtonManager* b = menuButton(r.name);
    b->performAction();
    step();
    Object* p = popup();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name(), r.popup);
    EXPECT_EQ(popupsNamed(r.popup), 1);
    // Gives the popup time to slide in before its resting place is checked.
    stepSeconds(0.5);
    // With the camera at z = -10, a popup at -5 lies nearer than anchored buttons at -3 and so
    // covers them.
    EXPECT_NEAR(p->position().z, -5, 1e-6f);
    EXPECT_NEAR(p->position().y, 0, 0.05f);
    // Only the button is destroyed here. The row does not close its popup, so the next row also
    // shows that popup() returns the newly opened one.
    b->gameObject().destroy();
  }
  // The flag is static, so it still tells of the rating row after the later rows have opened their
  // own popups.
  EXPECT_TRUE(PopupManager::rateDialogShown);
}

TEST_F(ButtonTest, OutwardRowsSendTheExactRequestsAndStoreTheirFlags) {
  useGame();
  open("MainMenu");
  menuButton("Rate")->performAction();
  menuButton("MoreGames")->performAction();
  menuButton("OpenPrivacyUrl")->performAction();
  menuButton("Facebook")->performAction();
  menuButton("Twitter")->performAction();
  menuButton("facebook")->performAction();  // letter case matters: nothing
  menuButton("Feedback")->performAction();
  // Share has to be the last call, because its request is read below with back().
  menuButton("Share")->performAction();
  // Eight buttons were run but only six addresses are expected: the lower-case name sends nothing,
  // and sharing is a request of another kind. The order is that of the calls above.
  const std::vector<std::string> expected = {
      build::kGameStoreLink,
      build::kMakerStoreLink,
      build::kPrivacyLink,
      build::kFacebookLink,
      build::kTwitterLink,
      std::string("mailto:") + build::kFeedbackAddress + "?subject=Pivora (Android) Feedback"};
  EXPECT_EQ(urls(), expected);
  ASSERT_EQ(platform.requests().back().kind, "share");
  const ShareRequest& share = platform.requests().back().share;
  EXPECT_EQ(share.type, "text/plain");
  EXPECT_EQ(share.subject, "Checkout Pivora. I'm hooked.");
  EXPECT_EQ(share.text, build::kGameStoreLink);
  EXPECT_EQ(share.chooserTitle, "Share Via");
  EXPECT_EQ(share.copiedNotice, "Copied to the clipboard:");
  // Each flag is read with a default of 0, so a 1 proves the action wrote it.
  EXPECT_EQ(store.getInt(StoredSettings::GOOGLE_PLAY_REVIEW, 0), 1);
  EXPECT_EQ(store.getInt(StoredSettings::MORE_GAMES, 0), 1);
  EXPECT_EQ(store.getInt(StoredSettings::IS_FEEDBACK_GIVEN, 0), 1);
  EXPECT_EQ(store.getInt(StoredSettings::SHARE_GAME, 0), 1);
  EXPECT_FALSE(platform.quitRequested());
}

TEST_F(ButtonTest, ShareInAnotherLanguageSendsTheSameEnglishWords) {
  // Index 1 is the language whose clipboard notice is checked at the end in Russian, while the
  // subject and chooser title stay English.
  setLanguage(1);
  useGame();
  open("MainMenu");
  menuButton("Share")->performAction();
  EXPECT_EQ(platform.requests().back().share.subject, "Checkout Pivora. I'm hooked.");
  EXPECT_EQ(platform.requests().back().share.chooserTitle, "Share Via");
  // Only what the desktop says once the text is on its clipboard is in the player's language.
  EXPECT_EQ(platform.requests().back().share.copiedNotice, "Скопировано в буфер обмена:");
}

TEST_F(ButtonTest, ExitAndUnknownNames) {
  useGame();
  open("MainMenu");
  menuButton("Nothing At All")->performAction();
  step();
  EXPECT_TRUE(platform.requests().empty());
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(Scene::CURRENT_SCENE, "MainMenu");
  // Quitting is only recorded by the test's platform, so the test can go on and read the request.
  menuButton("Exit")->performAction();
  EXPECT_TRUE(platform.quitRequested());
}

// The first row that matches wins: an exact name above a "contains" row that would also match
// it keeps its own action, and a name no row matches does nothing.
TEST(ActionTable, TheFirstMatchingRowWins) {
  struct Case {
    const char* name;
    const char* row;  // nullptr: no row
  };
  const Case cases[] = {
      {"OpenWorldSelect", "OpenWorldSelect"},  // not the "World" tile row
      {"World 3", "World"},
      {"OpenMainMenuButton", "OpenMainMenu"},
      {"Volume", "Volume"},
      {"UiVolume", "UiVolume"},
      {"TutorialNext2", "TutorialNext"},
      {"NightModeSwitch", "NightMode"},
      {"Tutorial", "Tutorial"},
      {"Twitter", "Twitter"},
      {"Undo", "Undo"},
      {"pause", nullptr},
      {"Nothing At All", nullptr},
  };
  for (const Case& c : cases) {
    // The lookup needs only a name, so this test runs without a world, a scene or a button.
    const ButtonManager::Action* a = ButtonManager::actionFor(c.name);
    if (!c.row) {
      EXPECT_EQ(a, nullptr) << c.name;
      // A null result is the right answer for these names, and the checks below would dereference
      // it.
      continue;
    }
    ASSERT_NE(a, nullptr) << c.name;
    EXPECT_STREQ(a->name, c.row) << c.name;
    // Comparing the two null tests with != is an exclusive or: a row either names a popup to open
    // or has a function to run, never both and never neither.
    EXPECT_TRUE((a->opens != nullptr) != (a->run != nullptr)) << c.name << ": one action a row";
  }
}

// Every popup opens through one door: a template the game does not ship is one error line and
// nothing opens, wherever the popup was asked for.
TEST_F(ButtonTest, AMissingPopupTemplateIsOneErrorLineAndTheScreenGoesOn) {
  useGame();
  open("MainMenu");
  EXPECT_EQ(Popups::open("NoSuchPopup"), nullptr);
  int lines = 0;
  // Each comparison adds 0 or 1, so the total counts error lines with exactly this text; a
  // repeated message would give 2.
  for (const LogLine& l : Log::lines())
    lines += l.level == LogLevel::Error && l.text == "Prefab NoSuchPopup not found";
  EXPECT_EQ(lines, 1);
  step();
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(Scene::CURRENT_SCENE, "MainMenu");
}

TEST_F(ButtonTest, WorldTileStoresItsWorldAndOpensLevelSelect) {
  useGame();
  open("WorldSelect");
  press("World 3");
  step(2);
  // Tile names count from 1 and the stored index from 0, so "World 3" stores 2.
  EXPECT_EQ(LevelSelectConfig::getInstance()->worldIndex, 2);
  EXPECT_EQ(world.sceneName(), "LevelSelect");
}

TEST_F(ButtonTest, AWorldNamedButtonWithoutItsTileSaysSoAndStays) {
  useGame();
  open("MainMenu");
  // The name still matches the "World" row, so the action does run; it then finds no world tile on
  // this object, reports an error and leaves the scene as it is.
  menuButton("WorldWide")->performAction();
  step(2);
  EXPECT_EQ(world.sceneName(), "MainMenu");
  EXPECT_GE(Log::countErrors(), 1);
}

TEST_F(ButtonTest, RestartAndNextLevelAskTheGameplayController) {
  useGame();
  open("MainMenu");
  Object* creator = world.createObject("Creator");
  creator->setTag("Creator");
  // Disabled at once, before any frame can start it; the buttons can still find it through the
  // "Creator" object and ask it to restart or move on.
  creator->addComponent<GameplayManager>()->enabled = false;  // not started: no level is built
  for (const char* name : {"Restart", "NextLevel"}) {
    SCOPED_TRACE(name);
    // Resets the name, which the first button leaves at "GameplayLoad"; otherwise a second button
    // that did nothing would pass.
    Scene::CURRENT_SCENE = "MainMenu";
    menuButton(name)->performAction();
    EXPECT_EQ(Scene::CURRENT_SCENE, "GameplayLoad");
  }
}

TEST_F(ButtonTest, RestartWithoutAControllerDoesNothing) {
  useGame();
  open("MainMenu");
  menuButton("Restart")->performAction();
  menuButton("NextLevel")->performAction();
  EXPECT_EQ(Scene::CURRENT_SCENE, "MainMenu");
}

TEST_F(ButtonTest, TutorialButtonStartsAtTheWelcomeScreenAndRemembersWhereItCameFrom) {
  useGame();
  open("MainMenu");
  // Starts from a later screen, so the return to the welcome screen is visible as a change.
  TutorialConfig::tutorialScreen =
      TutorialConfig::TutorialScreen::TUTORIAL_SCREEN_SOLVE_2_DISC_HORIZ;
  menuButton("Tutorial")->performAction();
  EXPECT_EQ(Scene::CURRENT_SCENE, "Tutorial");
  EXPECT_FALSE(TutorialConfig::fromGameplay);
  EXPECT_EQ(TutorialConfig::tutorialScreen,
            TutorialConfig::TutorialScreen::TUTORIAL_SCREEN_WELCOME_MSG);
  step(2);
  open("MainMenu");
  // Only the scene's name is changed, with the menu still loaded: the button decides where it came
  // from by this name, and must read it before switching to the tutorial.
  Scene::CURRENT_SCENE = "Gameplay";
  menuButton("Tutorial")->performAction();
  EXPECT_TRUE(TutorialConfig::fromGameplay);
}

TEST_F(ButtonTest, TutorialNextMovesOnAndLeavesAfterTheLastScreen) {
  useGame();
  struct Row {
    int screen;
    bool fromGameplay;
    const char* scene;
  };
  // Going from 4 to 5 stays in the tutorial even with fromGameplay set, so 5 is the last screen.
  // Going from 5 to 6 leaves, and only then does the flag choose between the game and the menu.
  const Row rows[] = {
      {0, false, "Tutorial"}, {4, true, "Tutorial"}, {5, true, "Gameplay"}, {5, false, "MainMenu"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.screen);
    open("MainMenu");
    TutorialConfig::tutorialScreen = static_cast<TutorialConfig::TutorialScreen>(r.screen);
    TutorialConfig::fromGameplay = r.fromGameplay;
    // The prefix shows that this row matches on part of the name. The counter moves on even when
    // the tutorial is left, so it ends at 6.
    menuButton("NoteTutorialNext")->performAction();
    EXPECT_EQ(static_cast<int>(TutorialConfig::tutorialScreen.value()), r.screen + 1);
    EXPECT_EQ(Scene::CURRENT_SCENE, r.scene);
  }
}

TEST_F(ButtonTest, NightModeFlipsAndExplainsItselfOnlyTheFirstTime) {
  useGame();
  open("MainMenu");
  Camera* cam = Camera::main();
  const Color day = cam->backgroundColor;
  press("NightMode");
  EXPECT_EQ(store.getInt(StoredSettings::IS_NIGHT_MODE, 0), 1);
  EXPECT_EQ(store.getInt(StoredSettings::IS_NIGHT_MODE_INFO_POPUP_SHOWN, 0), 1);
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->name(), "NightModePopup");
  EXPECT_NE(cam->backgroundColor, day);
  // Close the note with its own button, then switch back.
  stepSeconds(0.5);
  // The 40 frames let the popup finish sliding out, so that popup() is null before the next press.
  press("KillParent", 40);
  ASSERT_EQ(popup(), nullptr);
  press("NightMode");
  EXPECT_EQ(store.getInt(StoredSettings::IS_NIGHT_MODE, 0), 0);
  // The stored "shown" flag is already 1 from the first press, so switching back brings no second
  // explanation.
  EXPECT_EQ(popup(), nullptr);
  EXPECT_EQ(cam->backgroundColor, day);
}

TEST_F(ButtonTest, SoundSwitchesFlipTheirStoredFlags) {
  useGame();
  open("MainMenu");
  // The two switches are in the audio popup, so it has to be open and at rest before they can be
  // pressed.
  press("Volume");
  stepSeconds(0.5);
  press("UiVolume");
  // The default is the opposite of the expected value, here and below, so a key that was never
  // written fails the check.
  EXPECT_EQ(store.getInt(StoredSettings::UI_VOLUME_STATUS, 1), 0);
  press("MusicVolume");
  EXPECT_EQ(store.getInt(StoredSettings::MUSIC_VOLUME_STATUS, 1), 0);
  press("UiVolume");
  EXPECT_EQ(store.getInt(StoredSettings::UI_VOLUME_STATUS, 0), 1);
}

TEST_F(ButtonTest, KillParentSlidesThePopupOutOrRemovesItsParent) {
  useGame();
  open("MainMenu");
  press("Credits");
  stepSeconds(0.5);
  ASSERT_NE(popup(), nullptr);
  press("KillParent", 45);
  EXPECT_EQ(popup(), nullptr);
  // With no popup in the scene the close button takes its parent away at once.
  Object* holder = world.createObject("Holder");
  // The button is a child of "Holder", and the action removes that parent, not just the button.
  // The object is looked up after a step, once the removal has taken effect.
  Object* close = world.createObject("KillParent", holder);
  close->addComponent<ButtonManager>()->performAction();
  step();
  EXPECT_EQ(find("Holder"), nullptr);
}

TEST_F(ButtonTest, SaveThemeStoresTheTickedThemeAndGoesToTheMenu) {
  useGame();
  open("ThemeSelect");
  stepSeconds(0.6);
  // The tap only ticks the theme; the index is checked after "SaveTheme". Theme names count from
  // 0, unlike world tiles, so "Theme 2" is stored as 2.
  tap("Theme 2");
  step();
  press("SaveTheme");
  step(2);
  EXPECT_EQ(store.getInt(StoredSettings::SELECTED_THEME_INDEX, 0), 2);
  EXPECT_EQ(world.sceneName(), "MainMenu");
}

TEST_F(ButtonTest, UpActsAsTheBackKey) {
  useGame();
  open("WorldSelect");
  press("Up");
  step(2);
  EXPECT_EQ(world.sceneName(), "MainMenu");
}

}  // namespace
}  // namespace screenstest
