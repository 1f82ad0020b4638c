// Static input queries over the current world's frame input.
#include "engine/Input.h"

#include <algorithm>

#include "engine/World.h"

namespace pivora {

// Answers each query from the current world's InputFrame, read afresh on every call, so a current
// world must be set first.
int Input::touchCount() { return static_cast<int>(World::current().input().touches.size()); }
Touch Input::getTouch(int index) {
  const auto& t = World::current().input().touches;
  // An index out of range gives a default Touch, which looks like finger 0 in phase Began at the
  // origin.
  if (index < 0 || index >= static_cast<int>(t.size())) return {};
  return t[static_cast<size_t>(index)];
}
bool Input::getMouseButtonDown(int button) {
  // Button 0 is the primary pointer; other numbers answer false.
  return button == 0 && World::current().input().pointerDown;
}
bool Input::getMouseButtonUp(int button) {
  return button == 0 && World::current().input().pointerUp;
}
bool Input::getMouseButton(int button) {
  return button == 0 && World::current().input().pointerHeld;
}
Vec2 Input::mousePosition() { return World::current().input().pointerPosition; }
bool Input::getKeyDown(Key key) {
  const auto& k = World::current().input().keysDown;
  return std::find(k.begin(), k.end(), key) != k.end();
}
Modifiers Input::modifiers() { return World::current().input().modifiers; }

}  // namespace pivora
