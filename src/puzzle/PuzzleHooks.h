// What the puzzle must tell the screens around it, without including them. The screens fill these
// in (screens/PuzzleLinks.cpp) when the game starts, as the game fills the runtime's GameHooks;
// an empty hook does nothing (or answers false), so the puzzle runs and tests on its own. Input
// does not come through here: the screens' InputRouter is the puzzle's InputManager with the
// clicks and keys added.
#pragma once

#include <functional>
#include <string>

namespace pivora {

struct PuzzleHooks {
  // The gameplay session's own steps: its scene changes (through the one entry point of every
  // scene change) and its popups (a missing template is an error line).
  std::function<void(const std::string& scene)> loadScene;
  std::function<void(const std::string& templateName)> openPopup;
  // Whether a rating popup has shown in this run.
  std::function<bool()> rateDialogShown;
  // A disc of the tutorial finished its turn (the number read from its name).
  std::function<void(int discIndex)> tutorialDiscTurned;
  // A grid solved where no gameplay controller watches it: the tutorial's, by the solver.
  std::function<void()> gridSolvedOutsidePlay;

  static PuzzleHooks& instance();
};

}  // namespace pivora
