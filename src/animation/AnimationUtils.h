// The squeeze-and-restore press animation of tiles.
#pragma once

#include "animation/Ease.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace pivora {

class Object;

class AnimationUtils : public Component {
 public:
  // Squeezes the local scale to 0.15 of itself and back, each way lasting `speed` seconds
  // along `ease`, unclamped; then waits one frame and ends. No exact end value is written:
  // an overshooting curve leaves the scale a little off where it began. A speed of 0 or
  // less leaves the scale as it is and ends at once. Ends at the next step if the object
  // is destroyed.
  static Routine _ScaleAnimation(Object* go, float speed, Ease ease);
};

}  // namespace pivora
