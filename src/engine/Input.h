// This frame's touches, primary pointer and keys, as the backends deliver them.
//
// Screen positions are logical pixels with the origin at the bottom-left corner and y
// pointing up, the same orientation as the world; backends that speak top-left pixels
// (windows, the headless script) flip y at their edge.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace pivora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
};

enum class Key { Escape, Space, Left, Right, A, D };

struct InputFrame {
  std::vector<Touch> touches;
  bool pointerDown = false;  // primary pointer pressed this frame
  bool pointerUp = false;    // primary pointer released this frame
  bool pointerHeld = false;
  Vec2 pointerPosition;
  std::vector<Key> keysDown;
};

class Input {
 public:
  static int touchCount();
  static Touch getTouch(int index);
  static bool getMouseButtonDown(int button = 0);
  static bool getMouseButtonUp(int button = 0);
  static bool getMouseButton(int button = 0);
  static Vec2 mousePosition();
  static bool getKeyDown(Key key);
};

}  // namespace pivora
