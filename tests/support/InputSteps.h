// Taps, swipes and key presses through the real input path, for any fixture that steps frames.
#pragma once

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Object.h"

namespace pivora::test {

// `Self` provides step(const InputFrame&), one frame with that input.
template <class Self>
class InputSteps {
 public:
  // The pixel over the centre of an object's shape, as the headless driver's tap-object aims.
  static Vec2 screenPointOf(const Object& o) {
    const Collider* shape = o.getComponent<Collider>();
    const Vec3 centre = shape ? shape->worldCenter() : o.position();
    const Vec3 pixel = Camera::main()->worldToScreenPoint(centre);
    return {pixel.x, pixel.y};
  }

  static InputFrame touchFrame(TouchPhase phase, Vec2 pixel) {
    InputFrame f;
    f.touches.push_back(Touch{0, phase, pixel});
    f.pointerPosition = pixel;
    f.pointerDown = phase == TouchPhase::Began;
    f.pointerUp = phase == TouchPhase::Ended;
    f.pointerHeld = phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
    return f;
  }

  // Down in one frame, up in the next.
  void tapAt(Vec2 pixel) {
    self().step(touchFrame(TouchPhase::Began, pixel));
    self().step(touchFrame(TouchPhase::Ended, pixel));
  }
  void tapObject(const Object& o) { tapAt(screenPointOf(o)); }
  // Down at `from`, `moves` frames of moves ending at `to`, up at `to`.
  void swipe(Vec2 from, Vec2 to, int moves) {
    self().step(touchFrame(TouchPhase::Began, from));
    for (int i = 1; i <= moves; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(moves);
      self().step(touchFrame(TouchPhase::Moved, from + (to - from) * t));
    }
    self().step(touchFrame(TouchPhase::Ended, to));
  }
  // Down for one frame, with the modifiers held, then a frame without it.
  void pressKey(Key key, Modifiers modifiers = {}) {
    InputFrame f;
    f.keysDown.push_back(key);
    f.modifiers = modifiers;
    self().step(f);
    self().step(InputFrame{});
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace pivora::test
