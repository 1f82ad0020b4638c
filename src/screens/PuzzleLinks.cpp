// The puzzle's hooks, each a call into the screens' class that handles it.
#include "screens/PuzzleLinks.h"

#include "puzzle/PuzzleHooks.h"
#include "screens/PopupManager.h"
#include "screens/Popups.h"
#include "screens/Scene.h"
#include "screens/TutorialConfig.h"

namespace pivora {

// Gives the puzzle's hooks functions that lead to scene loading, popups and the tutorial, each
// finding its target when called rather than when linked.
void linkPuzzleToScreens() {
  PuzzleHooks& hooks = PuzzleHooks::instance();
  hooks.loadScene = [](const std::string& scene) { Scene::loadLevel(scene); };
  hooks.openPopup = [](const std::string& templateName) { Popups::open(templateName); };
  hooks.rateDialogShown = [] { return PopupManager::rateDialogShown; };
  hooks.tutorialDiscTurned = [](int discIndex) {
    // With no tutorial config present, the turn is ignored.
    if (TutorialConfig* config = TutorialConfig::getInstance()) config->discRotated(discIndex);
  };
  hooks.gridSolvedOutsidePlay = [] {
    // Outside the tutorial scene a solved grid reported here opens nothing.
    if (Scene::CURRENT_SCENE != "Tutorial") return;
    if (TutorialConfig* config = TutorialConfig::getInstance()) config->loadPopup();
  };
}

}  // namespace pivora
