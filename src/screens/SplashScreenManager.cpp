// Launch counting and first-run routing, done the moment the first scene is built.
#include "screens/SplashScreenManager.h"

#include <string>

#include "engine/Log.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "screens/Scene.h"
#include "storage/StoredSettings.h"

namespace pivora {

void SplashScreenManager::awake() {
  World::current().setTargetFrameRate(60);
  Store& store = Store::current();
  // The launch counted and the first run's mark, in one write.
  const Store::Change launch(store);
  sessionCount = StoredSettings::counted(store.getInt(StoredSettings::SESSION_COUNT, 0));
  store.setInt(StoredSettings::SESSION_COUNT, sessionCount);
  Log::info("sessionCount: " + std::to_string(sessionCount));
  Scene::loadSceneAfterSplash();
}

}  // namespace pivora
