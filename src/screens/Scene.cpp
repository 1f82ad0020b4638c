// Scene changes and the first-run routing.
#include "screens/Scene.h"

#include "engine/Store.h"
#include "engine/World.h"
#include "screens/TutorialConfig.h"
#include "storage/StoredSettings.h"

namespace pivora {

// Records the scene name before requesting the load, and chooses between tutorial and first screen
// after the splash.
void Scene::loadLevel(const std::string& levelName) {
  CURRENT_SCENE = levelName;
  World::current().loadScene(levelName);
}

void Scene::loadSceneAfterSplash() {
  Store& store = Store::current();
  if (StoredSettings::isOn(store.getInt(StoredSettings::IS_PREFACE_SHOWN, 0))) {
    loadLevel(firstScreen);
    return;
  }
  // Stored before the tutorial is finished, so leaving it halfway still sends the next call to
  // firstScreen.
  store.setInt(StoredSettings::IS_PREFACE_SHOWN, 1);
  TutorialConfig::fromGameplay = true;
  TutorialConfig::tutorialScreen = TutorialConfig::TutorialScreen::TUTORIAL_SCREEN_WELCOME_MSG;
  loadLevel("Tutorial");
}

}  // namespace pivora
