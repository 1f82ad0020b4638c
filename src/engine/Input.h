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

// New keys go at the end: a backend may hand keys over by their number.
enum class Key { Escape, Space, Left, Right, A, D, Up, Down, Return, Tab, Backspace, Z, H };

// The modifier keys held as this frame's keys went down.
struct Modifiers {
  bool shift = false;
  bool ctrl = false;  // or the command key, where the platform has one
  bool operator==(const Modifiers&) const = default;
};

struct InputFrame {
  std::vector<Touch> touches;
  bool pointerDown = false;  // primary pointer pressed this frame
  bool pointerUp = false;    // primary pointer released this frame
  bool pointerHeld = false;
  Vec2 pointerPosition;
  std::vector<Key> keysDown;
  Modifiers modifiers;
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
  static Modifiers modifiers();
};

}  // namespace pivora
