// The game's authored content, registered with the runtime, and what it tells the runtime's tools.
#include "content/Game.h"

#include "engine/GameHooks.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "presentation/LocalizationManager.h"
#include "puzzle/Brain.h"
#include "puzzle/InputManager.h"
#include "puzzle/MoveCounterManager.h"
#include "screens/PopupManager.h"
#include "screens/Scene.h"
#include "screens/SplashScreenManager.h"
#include "screens/TutorialConfig.h"

namespace pivora::content {

void registerGame(World& world) {
  registerConfigContent(world);
  registerPuzzleContent(world);
  registerScreensContent(world);

  GameHooks& hooks = GameHooks::instance();
  hooks.sceneName = [] { return Scene::CURRENT_SCENE; };
  hooks.statics = [](JsonWriter& j) {
    j.field("inputCounter", InputManager::inputCounter);
    j.field("numOfDiscRotation", MoveCounterManager::numOfDiscRotation);
    j.field("leastRotaionReqToSolve", Brain::leastRotaionReqToSolve);
    j.field("selectedLang", LocalizationManager::selectedLang);
    j.field("sessionCount", SplashScreenManager::sessionCount);
    j.field("rateDialogShown", PopupManager::rateDialogShown);
    j.field("tutorialScreen", static_cast<int>(TutorialConfig::tutorialScreen));
    j.field("fromGameplay", TutorialConfig::fromGameplay);
  };
}

}  // namespace pivora::content
