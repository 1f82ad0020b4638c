// The game's shared actions: animated scene changes, the back key, the solver and outward requests.
#pragma once

#include <string>

#include "engine/Routine.h"

namespace pivora {

class Component;

class Actions {
 public:
  Actions() = delete;

  // Detaches the main camera's children, waits for the end of the frame, then loads the scene.
  // The component is the caller's host and is not used by the routine itself.
  static Routine _openSceneWithAnimation(Component* component, std::string sceneName);
  // The back key; any routine it starts runs on `component`.
  static void onBackPressed(Component* component);
  // Starts the solver of the judge tagged "Brain", when there is one.
  static void solveLevel();
  static void performShare();
  static void openSocialChannel(const std::string& socialChannel);
  static void writeFeedbackMail();
};

}  // namespace pivora
