// Scale, fade and whole-turn tweens on one object, with optional delay, exact end and destruction.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace pivora {

class Object;

// Each routine only records its arguments; start it with host.startRoutine(...). A rate of
// (frame clock - start) * speed runs while below 1. `disableInput` is accepted and ignored:
// the game's only input lock belongs to the disc turn. If the object is destroyed under a
// running routine, the routine ends at its next step.
class MorphUtils : public Component {
 public:
  static constexpr int ROTATE_CLOCKWISE = 0;
  static constexpr int ROTATE_ANTI_CLOCKWISE = 1;

  // numOfRotation whole turns from the current angle, clockwise (negative degrees) for
  // ROTATE_CLOCKWISE and anti-clockwise for any other value.
  static Routine _rotate(Object* obj, float numOfRotation, int direction, float speed,
                         bool destroyAfterRotation, bool disableInput);
  // Sprite alpha 0 -> 1 (the sprite appears), colour kept as read at the start. No sprite:
  // ends at once and destroys nothing.
  static Routine _fadeOut(Object* obj, float fadeSpeed, bool destroyAfterFade, bool disableInput);
  // Sprite alpha 1 -> 0 (the sprite vanishes); otherwise as _fadeOut.
  static Routine _fadeIn(Object* obj, float fadeSpeed, bool destroyAfterFade, bool disableInput);
  // After initialDelay, local scale to exactly (f, f, 1).
  static Routine _updateScale(Object* obj, float targetScaleFactor, float speed, float initialDelay,
                              bool destroyAfterZoom, bool disableInput);
  // As _updateScale, but a speed of 0 or less jumps to the target without a step.
  static Routine _zoomIn(Object* obj, float targetScaleFactor, float speed, float initialDelay,
                         bool destroyAfterZoom, bool disableInput);
  // After initialDelay: from the base scale (the current one, or (1, 1, 1) when it is zero)
  // up by reboundScale of itself and back to exactly the base.
  static Routine _reboundExpand(Object* obj, float reboundScale, float speed, float initialDelay,
                                bool destroyAdfterRebound, bool disableInput);
  // After initialDelay: down by reboundScale of the current scale at 1.5 x speed, then to
  // exactly the start scale, or to zero when sizeZero.
  static Routine _reboundShrink(Object* obj, float reboundScale, bool sizeZero, float speed,
                                float initialDelay, bool destroyAfterRebound, bool disableInput);
};

}  // namespace pivora
