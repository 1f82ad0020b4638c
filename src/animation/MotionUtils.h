// Eased moves that land exactly on their destination: to a point, off-screen, or played backwards.
#pragma once

#include <cstdint>

#include "animation/Ease.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace pivora {

class Object;

// The moves are unclamped: an overshooting curve carries the object past its destination
// for a frame or so, and the end writes the destination exactly. `disableInput` is accepted
// and ignored. If the object is destroyed under a running move, it ends at its next step.
class MotionUtils : public Component {
 public:
  enum class TranslateDirection : int32_t {
    DO_NOT_TRANSLATE = 0,
    LEFT_TO_RIGHT = 1,
    RIGHT_TO_LEFT = 2,
    TOP_TO_BOTTOM = 3,
    BOTTOM_TO_TOP = 4,
    TO_SCREEN_LEFT = 5,
    TO_SCREEN_RIGHT = 6,
  };

  // To calculateDestination(obj, direction), worked out once when the move starts.
  static Routine _translate(Object* obj, TranslateDirection direction, float speed, Ease ease,
                            bool destroyAfterTranslate, bool disableInput);
  static Routine _translate(Object* obj, Vec3 destination, float speed, Ease ease,
                            bool destroyAfterTranslate, bool disableInput);
  // To destination with the curve played backwards: progress 1 - ease(1 - t), so QUAD_IN
  // moves as _translate does with QUAD_OUT.
  static Routine _inverseTranslate(Object* obj, Vec3 destination, float speed, Ease ease,
                                   bool destroyAfterTranslate, bool disableInput);

  // A whole screen (rounded world units) along the direction, or to a screen edge's x.
  // DO_NOT_TRANSLATE and any unknown value give the world origin, not the object's place.
  static Vec3 calculateDestination(const Object* obj, TranslateDirection direction);

  static Vec3 VectorLerp(Vec3 startVector, Vec3 endVector, float lerpFactor);
};

}  // namespace pivora
