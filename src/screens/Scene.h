// The name of the scene that is showing and the one entry point of every scene change.
#pragma once

#include <string>
#include "engine/RunState.h"
#include "screens/ScreensRun.h"

namespace pivora {

class Scene {
 public:
  // The scene showing or being loaded; "Splash" at program start.
  static inline RunField<ScreensRun, std::string, &ScreensRun::CURRENT_SCENE> CURRENT_SCENE;

  // Records the name, then asks the runtime to load that scene at the start of the next frame.
  static void loadLevel(const std::string& levelName);
  // Where the launch goes after the splash when the tutorial is not due: the main menu, or
  // the daily puzzle for a launch that asks for it (the browser's `?open=daily`).
  static inline RunField<ScreensRun, std::string, &ScreensRun::firstScreen> firstScreen;
  // First-run routing: the tutorial from its welcome screen on the first launch, else
  // `firstScreen`.
  static void loadSceneAfterSplash();
};

}  // namespace pivora
