// The game's authored content, registered with the runtime, and what it tells the runtime's tools.
#include "content/Game.h"

#include "animation/CalmMotion.h"
#include "engine/GameHooks.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "presentation/Accessibility.h"
#include "presentation/LocalizationManager.h"
#include "puzzle/Brain.h"
#include "puzzle/InputManager.h"
#include "puzzle/MoveCounterManager.h"
#include "screens/PopupManager.h"
#include "screens/PuzzleLinks.h"
#include "screens/Scene.h"
#include "screens/ScreenMirror.h"
#include "screens/SplashScreenManager.h"
#include "screens/TutorialConfig.h"

namespace pivora::content {

void registerGame(World& world) {
  registerPuzzleContent(world);
  registerScreensContent(world);
  installHooks();
}

void startGame(World& world, FirstScreen first) {
  // Scenes and templates are looked up by name, so they are registered before loadScene asks for
  // one.
  registerGame(world);
  // Today's daily, as its own button opens it: back from it goes to the main menu.
  if (first == FirstScreen::Daily) Scene::firstScreen = std::string("Daily");
  // Splash loads for either choice. With Daily, firstScreen already holds "Daily" here; with
  // MainMenu it keeps whatever value it had.
  world.loadScene("Splash");
}

// Plain assignments on the one shared GameHooks, so a second call replaces these hooks instead of
// adding to them.
void installHooks() {
  GameHooks& hooks = GameHooks::instance();
  // Like the hooks below, this reads its value when called, not when installed.
  hooks.sceneName = [] { return Scene::CURRENT_SCENE; };
  hooks.statics = [](JsonWriter& j) {
    j.field("inputCounter", InputManager::inputCounter.value());
    j.field("numOfDiscRotation", MoveCounterManager::numOfDiscRotation.value());
    j.field("leastRotaionReqToSolve", Brain::leastRotaionReqToSolve.value());
    j.field("selectedLang", LocalizationManager::selectedLang.value());
    j.field("sessionCount", SplashScreenManager::sessionCount.value());
    j.field("rateDialogShown", PopupManager::rateDialogShown.value());
    // Written as a number, so reordering the enumerators changes what is reported.
    j.field("tutorialScreen", static_cast<int>(TutorialConfig::tutorialScreen.value()));
    j.field("fromGameplay", TutorialConfig::fromGameplay.value());
  };
  hooks.linkNotice = [] { return LocalizationManager::getLinkFailedNotice(); };
  linkPuzzleToScreens();
  CalmMotion::asked = [] { return Accessibility::reduceMotion(); };
  // The world is fetched at each call, so the hook keeps no pointer to one that may be gone.
  hooks.mirror = [] { return ScreenMirror::describe(World::current()); };
  // Kind 0 activates; any other number, 1 or -1 alike, only focuses.
  hooks.mirrorAct = [](long serial, int kind) {
    ScreenMirror::request(serial,
                          kind == 0 ? ScreenMirror::Act::Activate : ScreenMirror::Act::Focus);
  };
}

}  // namespace pivora::content
