// The puzzle's hooks, each a call into the screens' class that handles it.
#include "screens/PuzzleLinks.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "puzzle/PuzzleHooks.h"
#include "screens/Actions.h"
#include "screens/ButtonManager.h"
#include "screens/LevelGridManager.h"
#include "screens/PopupManager.h"
#include "screens/Provider.h"
#include "screens/Scene.h"
#include "screens/TutorialConfig.h"

namespace pivora {

namespace {

// The hooks capture nothing and look up their targets when called, so one setup serves every scene
// that follows. Where a hook finds no target, it mostly does nothing. Hooks that play an animation
// start its routine on the host the puzzle passes in, not on the object being animated.
LevelGridManager* levelGrid() {
  Object* creator = World::current().findWithTag("Creator");
  return creator ? creator->getComponent<LevelGridManager>() : nullptr;
}

}  // namespace

void linkPuzzleToScreens() {
  PuzzleHooks& hooks = PuzzleHooks::instance();
  hooks.loadScene = [](const std::string& scene) { Scene::loadLevel(scene); };
  hooks.currentScene = [] { return Scene::CURRENT_SCENE; };
  // A missing popup template is an error line; the screen around it goes on working.
  hooks.openPopup = [](const std::string& templateName) {
    // getPrefab throws before anything is created, so a missing name leaves the world unchanged.
    // Other exceptions still reach the caller.
    try {
      World::current().instantiate(Provider::getPrefab(templateName), Vec3{0, 0, -5});
    } catch (const TemplateNotFound& e) {
      Log::error(e.what());
    }
  };
  hooks.rateDialogShown = [] { return PopupManager::rateDialogShown; };
  hooks.tutorialDiscTurned = [](int discIndex) {
    if (TutorialConfig* config = TutorialConfig::getInstance()) config->discRotated(discIndex);
  };
  hooks.pressButton = [](Component& host, Object& button) {
    if (ButtonManager* b = button.getComponent<ButtonManager>())
      host.startRoutine(b->_animateButtonAndPerformAction());
  };
  hooks.showLevelScreen = [](int screen) {
    if (LevelGridManager* grid = levelGrid()) grid->MoveToScreen(screen);
  };
  hooks.pressLevelTile = [](Component& host, Object& tile, int level) {
    if (LevelGridManager* grid = levelGrid())
      host.startRoutine(grid->LevelPressed(&tile, level, 15));
  };
  hooks.closePopup = [](Component& host, Object& blur) {
    // The popup is searched for in the whole world, not above the blur that was pressed. Only when
    // there is none does the blur's parent go, at once and without a slide.
    if (PopupManager* popup = World::current().findObjectOfType<PopupManager>()) {
      host.startRoutine(popup->_ExitAnimation());
    } else if (Object* p = blur.parent()) {
      p->destroy();
    }
  };
  hooks.back = [](Component& host) { Actions::onBackPressed(&host); };
  hooks.solve = [] { Actions::solveLevel(); };
}

}  // namespace pivora
