// The one door for popups: every popup opens and closes through here, with one policy for a
// template the game does not ship.
#pragma once

#include <string>

namespace pivora {

class Component;
class Object;
class PopupManager;

class Popups {
 public:
  Popups() = delete;

  // In front of the scene and of its edge buttons (-3).
  static constexpr float kDepth = -5;

  // Copies the popup template `name` from the template pool at (0, 0, kDepth). A template the
  // game does not ship is one error line ("Prefab NAME not found"), nothing opens and the screen
  // goes on; nullptr then.
  static Object* open(const std::string& name);
  // Slides `popup` out (the scene's popup when none is named), the routine running on `host`;
  // with no popup in the scene, destroys `orElse` when one is given (what a backdrop or a close
  // button hangs on).
  static void close(Component& host, Object* orElse = nullptr, PopupManager* popup = nullptr);
};

}  // namespace pivora
