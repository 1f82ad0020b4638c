// Gives its object a quarter turn at an interval drawn once at start.
#pragma once

#include "engine/Component.h"

namespace pivora {

class RandomRotator : public Component {
 public:
  // Upper end of the interval between turns, seconds; replaced at start by the interval drawn
  // in half of it .. all of it. The scene sets both fields.
  float rotationIntervalInterval = 0;
  float rotationSpeed = 0;  // progress per second of each turn: a turn takes 1/rotationSpeed s

  // Turns at once and then every drawn interval. An interval of 0 or less is an authoring
  // error: it is reported and nothing turns.
  void start() override;

  // Starts one +90 degree turn (UtilityClass::Rotate) without waiting for it.
  void ShakeTheObject();
};

}  // namespace pivora
