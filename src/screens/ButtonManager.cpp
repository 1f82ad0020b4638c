// Push buttons: edge anchoring, the press, and the one table that maps a button's name to its
// action.
#include "screens/ButtonManager.h"

#include <string>
#include <vector>

#include "animation/Extensions.h"
#include "animation/MotionUtils.h"
#include "content/assets/BuildSettings.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "presentation/Accessibility.h"
#include "presentation/Chameleon.h"
#include "presentation/ThemeManager.h"
#include "presentation/VolumeConfig.h"
#include "puzzle/GameplayManager.h"
#include "puzzle/LevelInProgress.h"
#include "puzzle/LevelSelectConfig.h"
#include "screens/AccessSwitch.h"
#include "screens/Actions.h"
#include "screens/NightModeSwitch.h"
#include "screens/PopupManager.h"
#include "screens/Provider.h"
#include "screens/Scene.h"
#include "screens/TutorialConfig.h"
#include "screens/WorldManager.h"
#include "storage/StoredSettings.h"

namespace pivora {

namespace {

bool contains(const std::string& name, const char* part) {
  return name.find(part) != std::string::npos;
}

GameplayManager* creatorGameplay() {
  Object* creator = World::current().findWithTag("Creator");
  return creator ? creator->getComponent<GameplayManager>() : nullptr;
}

}  // namespace

void ButtonManager::start() {
  Object& self = gameObject();
  if (Object* shadow = self.findChild("Shadow"))
    shadow->setLocalPosition(SHADOW_OFFSET + Vec3{0, 0, 0.2f});
  const Bounds box = Extensions::GetMaxBounds(&self);
  size = Vec2{box.size.x, box.size.y};
  self.setTag("Button");
  placeButton();
}

void ButtonManager::update() {
  // A window resized or a phone turned: the edges have moved.
  if (buttonLocation != ButtonLocation::Current && placedFor_ != World::current().screenShape())
    placeButton();
}

void ButtonManager::placeButton() {
  if (buttonLocation == ButtonLocation::Current) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  const World& w = World::current();
  placedFor_ = w.screenShape();
  // The corners of the safe area: a notch or a rounded corner must not hide a button.
  const ScreenInsets& safe = w.safeArea();
  float left = safe.left, bottom = safe.bottom;
  float right = static_cast<float>(w.screenWidth()) - safe.right;
  float top = static_cast<float>(w.screenHeight()) - safe.top;
  // Insets that leave nothing between them are not believed: the whole screen it is.
  if (left >= right) {
    left = 0;
    right = static_cast<float>(w.screenWidth());
  }
  if (bottom >= top) {
    bottom = 0;
    top = static_cast<float>(w.screenHeight());
  }
  const Vec3 bl = cam->screenToWorldPoint(Vec3{left, bottom, 0});
  const Vec3 br = cam->screenToWorldPoint(Vec3{right, bottom, 0});
  const Vec3 tl = cam->screenToWorldPoint(Vec3{left, top, 0});
  const Vec3 tr = cam->screenToWorldPoint(Vec3{right, top, 0});
  const float hx = distanceFromEdge + size.x / 2;
  const float hy = distanceFromEdge + size.y / 2;
  Vec3 p;
  switch (buttonLocation) {
    case ButtonLocation::TopLeft: p = {tl.x + hx, tl.y - hy, 0}; break;
    case ButtonLocation::TopMid: p = {0, tl.y - hy, 0}; break;
    case ButtonLocation::TopRight: p = {tr.x - hx, tr.y - hy, 0}; break;
    case ButtonLocation::BottomLeft: p = {bl.x + hx, bl.y + hy, 0}; break;
    case ButtonLocation::BottomMid: p = {0, bl.y + hy, 0}; break;
    case ButtonLocation::BottomRight: p = {br.x - hx, br.y + hy, 0}; break;
    default: return;
  }
  // In front of the scene, behind popups at -5.
  p.z = -3;
  gameObject().setPosition(p);
}

Routine ButtonManager::_animateButtonAndPerformAction() {
  if (!interactable) co_return;
  if (VolumeConfig* volume = VolumeConfig::instance.get())
    volume->playAudio(VolumeConfig::AudioType::BUTTON);
  if (Object* forward = gameObject().findChild("Forward")) {
    ObjectHandle face = forward->handle();
    const Vec3 rest = forward->position();
    co_await startRoutine(
        MotionUtils::_translate(forward, rest + SHADOW_OFFSET, 20, Ease::LINEAR, false, false));
    if (Object* f = face.get()) {
      co_await startRoutine(MotionUtils::_translate(f, rest, 20, Ease::LINEAR, false, false));
    }
  }
  performAction();
}

void ButtonManager::openPopup(const std::string& popupName) {
  World::current().instantiate(Provider::getPrefab(popupName), Vec3{0, 0, -5});
}

void ButtonManager::closePopup() {
  if (PopupManager* popup = World::current().findObjectOfType<PopupManager>()) {
    startRoutine(popup->_ExitAnimation());
  } else if (Object* parent = gameObject().parent()) {
    parent->destroy();
  }
}

void ButtonManager::performAction() {
  const std::string name = gameObject().name();
  Store& store = Store::current();
  Platform& platform = Platform::current();

  if (name == "OpenWorldSelect") {
    startRoutine(Actions::_openSceneWithAnimation(this, "WorldSelect"));
  } else if (name == "OpenThemeSelect") {
    startRoutine(Actions::_openSceneWithAnimation(this, "ThemeSelect"));
  } else if (name == "OpenLevelSelect") {
    startRoutine(Actions::_openSceneWithAnimation(this, "LevelSelect"));
  } else if (contains(name, "World")) {
    WorldManager* tile = gameObject().getComponent<WorldManager>();
    if (!tile) {
      Log::error("Button " + name + " is a world tile but carries no WorldManager");
      return;
    }
    LevelSelectConfig* carrier = LevelSelectConfig::getInstance();
    if (!carrier) return;
    carrier->worldIndex = tile->worldIndex;
    startRoutine(Actions::_openSceneWithAnimation(this, "LevelSelect"));
  } else if (name == "Pause") {
    openPopup("PausePopup");
  } else if (name == "Powerup") {
    openPopup("PowerupPopup");
  } else if (name == "Restart") {
    if (GameplayManager* gm = creatorGameplay()) gm->restartLevel();
  } else if (name == "KillParent") {
    closePopup();
  } else if (contains(name, "OpenMainMenu")) {
    Scene::loadLevel("MainMenu");
  } else if (name == "Volume") {
    openPopup("AudioPopup");
  } else if (name == "UiVolume") {
    if (VolumeConfig* volume = VolumeConfig::instance.get())
      volume->toggleUiVolumeStatus(&gameObject());
  } else if (name == "MusicVolume") {
    if (VolumeConfig* volume = VolumeConfig::instance.get())
      volume->toggleMusicVolumeStatus(&gameObject());
  } else if (name == "Continue") {
    Scene::loadLevel("GameplayLoad");
  } else if (name == "Tutorial") {
    TutorialConfig::fromGameplay = Scene::CURRENT_SCENE == "Gameplay";
    TutorialConfig::tutorialScreen = TutorialConfig::TutorialScreen::TUTORIAL_SCREEN_WELCOME_MSG;
    Scene::loadLevel("Tutorial");
  } else if (name == "Credits") {
    openPopup("CreditsPopup");
  } else if (name == "SolveLevel") {
    Actions::solveLevel();
    if (Object* popup = World::current().findWithTag("popup")) popup->destroy();
  } else if (name == "NextLevel") {
    if (GameplayManager* gm = creatorGameplay()) gm->LoadNextLevel();
  } else if (name == "Rate") {
    platform.openUrl(build::kGameStoreLink);
    store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
  } else if (name == "OpenRatePopup") {
    openPopup("RatePopup");
  } else if (name == "MoreGames") {
    platform.openUrl(build::kMakerStoreLink);
    store.setInt(StoredSettings::MORE_GAMES, 1);
  } else if (name == "Share") {
    Actions::performShare();
  } else if (name == "OpenSharePopup") {
    openPopup("SharePopup");
  } else if (name == "Facebook" || name == "Twitter") {
    Actions::openSocialChannel(name);
  } else if (name == "Feedback") {
    Actions::writeFeedbackMail();
  } else if (name == "OpenFeedbackPopup") {
    openPopup("FeedbackPopup");
  } else if (name == "Up") {
    Actions::onBackPressed(this);
  } else if (name == "Exit") {
    platform.quit();
  } else if (contains(name, "TutorialNext")) {
    using TS = TutorialConfig::TutorialScreen;
    const int next = static_cast<int>(TutorialConfig::tutorialScreen) + 1;
    TutorialConfig::tutorialScreen = static_cast<TS>(next);
    if (next <= static_cast<int>(TS::TUTORIAL_SCREEN_SOVLE_2x2_GRID)) {
      Scene::loadLevel("Tutorial");
    } else {
      Scene::loadLevel(TutorialConfig::fromGameplay ? "Gameplay" : "MainMenu");
    }
  } else if (contains(name, "NightMode")) {
    toggleNightMode();
  } else if (name == "SaveTheme") {
    if (ThemeManager* themes = World::current().findObjectOfType<ThemeManager>())
      themes->saveTheme();
    startRoutine(Actions::_openSceneWithAnimation(this, "MainMenu"));
  } else if (name == "Symbols") {
    Accessibility::toggleSymbols(World::current());
    if (auto* look = gameObject().getComponent<AccessSwitch>()) look->show();
  } else if (name == "ReduceMotion") {
    Accessibility::toggleReduceMotion();
    if (auto* look = gameObject().getComponent<AccessSwitch>()) look->show();
  } else if (name == "OpenLanguagePopup") {
    openPopup("LanguagePopup");
  } else if (name == "OpenPrivacyUrl") {
    platform.openUrl(build::kPrivacyLink);
  } else if (name == "Undo") {
    if (LevelInProgress* kept = LevelInProgress::onScreen()) kept->undo();
  }
}

void ButtonManager::toggleNightMode() {
  Store& store = Store::current();
  if (store.getInt(StoredSettings::IS_NIGHT_MODE_INFO_POPUP_SHOWN, 0) == 0) {
    openPopup("NightModePopup");
    store.setInt(StoredSettings::IS_NIGHT_MODE_INFO_POPUP_SHOWN, 1);
  }
  store.setInt(StoredSettings::IS_NIGHT_MODE,
               StoredSettings::toggled(store.getInt(StoredSettings::IS_NIGHT_MODE, 0)));
  for (Chameleon* c : World::current().findObjectsOfType<Chameleon>()) c->applyColor();
  for (NightModeSwitch* s : World::current().findObjectsOfType<NightModeSwitch>()) s->show();
}

}  // namespace pivora
