// What the puzzle asks of the screens around it, without including them. The screens fill these
// in (screens/PuzzleLinks.cpp) when the game starts, as the game fills the runtime's GameHooks;
// an empty hook does nothing (or answers false), so the puzzle runs and tests on its own.
#pragma once

#include <functional>
#include <string>

namespace pivora {

class Component;
class Object;

struct PuzzleHooks {
  // The one entry point of every scene change, and the name of the scene showing.
  std::function<void(const std::string& scene)> loadScene;
  std::function<std::string()> currentScene;
  // A popup from the template pool at the popups' depth; a missing template is an error line.
  std::function<void(const std::string& templateName)> openPopup;
  // Whether a rating popup has shown in this run.
  std::function<bool()> rateDialogShown;
  // A disc of the tutorial finished its turn (the number read from its name).
  std::function<void(int discIndex)> tutorialDiscTurned;

  // Clicks the input dispatcher hands on by tag or name; a routine they start runs on `host`.
  std::function<void(Component& host, Object& button)> pressButton;
  std::function<void(int screen)> showLevelScreen;
  std::function<void(Component& host, Object& tile, int level)> pressLevelTile;
  std::function<void(Component& host, Object& blur)> closePopup;
  // The back key and the solve key; the back action's routines run on `host`.
  std::function<void(Component& host)> back;
  std::function<void()> solve;

  static PuzzleHooks& instance();
};

}  // namespace pivora
