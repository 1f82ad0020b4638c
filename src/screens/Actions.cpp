// The shared actions: animated scene changes, the back key by scene, the solver, outward requests.
#include "screens/Actions.h"

#include <vector>

#include "assets/BuildSettings.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "presentation/LocalizationManager.h"
#include "puzzle/Brain.h"
#include "screens/PopupManager.h"
#include "screens/Popups.h"
#include "screens/Scene.h"
#include "screens/TutorialConfig.h"
#include "storage/StoredSettings.h"

namespace pivora {

Routine Actions::_openSceneWithAnimation(Component* /*component*/, std::string sceneName) {
  // The camera's children stay in the scene where they are, so nothing jumps in the last frame.
  if (Camera* cam = Camera::main()) {
    std::vector<Object*> kids = cam->gameObject().children();
    for (Object* k : kids) k->setParent(nullptr, true);
  }
  co_await endOfFrame();
  Scene::loadLevel(sceneName);
}

void Actions::onBackPressed(Component* component) {
  Object* popup = World::current().findWithTag("popup");
  PopupManager* pm = popup ? popup->getComponent<PopupManager>() : nullptr;
  const std::string& scene = Scene::CURRENT_SCENE;
  if (scene == "MainMenu") {
    Platform::current().quit();
  } else if (scene == "ThemeSelect" || scene == "WorldSelect") {
    if (pm) {
      Popups::close(*component, nullptr, pm);
    } else {
      component->startRoutine(_openSceneWithAnimation(component, "MainMenu"));
    }
  } else if (scene == "LevelSelect") {
    component->startRoutine(_openSceneWithAnimation(component, "WorldSelect"));
  } else if (scene == "Gameplay") {
    if (pm) {
      Popups::close(*component, nullptr, pm);
    } else {
      Popups::open("PausePopup");
    }
  } else if (scene == "Tutorial") {
    Scene::loadLevel(TutorialConfig::fromGameplay ? "Gameplay" : "MainMenu");
  } else if (scene == "Daily") {
    // The daily's screen is entered from the main menu, and back goes there.
    if (pm) {
      Popups::close(*component, nullptr, pm);
    } else {
      component->startRoutine(_openSceneWithAnimation(component, "MainMenu"));
    }
  }
}

void Actions::solveLevel() {
  Object* judge = World::current().findWithTag("Brain");
  if (!judge) return;
  if (Brain* brain = judge->getComponent<Brain>()) brain->startRoutine(brain->_SolveLevel());
}

void Actions::performShare() {
  Platform::current().share(ShareRequest{"text/plain", "Checkout Pivora. I'm hooked.",
                                         build::kGameStoreLink, "Share Via",
                                         LocalizationManager::getShareCopiedNotice()});
  // Stored whether or not the player goes on to share: the game never learns the outcome.
  Store::current().setInt(StoredSettings::SHARE_GAME, 1);
}

void Actions::openSocialChannel(const std::string& socialChannel) {
  if (socialChannel == "Facebook") {
    Platform::current().openUrl(build::kFacebookLink);
  } else if (socialChannel == "Twitter") {
    Platform::current().openUrl(build::kTwitterLink);
  }
}

void Actions::writeFeedbackMail() {
  // The subject goes in unescaped; every build names the same platform in it.
  Platform::current().openUrl(std::string("mailto:") + build::kFeedbackAddress +
                              "?subject=" + "Pivora (Android) Feedback");
  Store::current().setInt(StoredSettings::IS_FEEDBACK_GIVEN, 1);
}

}  // namespace pivora
