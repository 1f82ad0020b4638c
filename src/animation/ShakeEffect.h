// Rocks its object about z, left and right, at a fixed or random interval.
#pragma once

#include "animation/Ease.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace pivora {

class ShakeEffect : public Component {
 public:
  Ease ease = Ease::CIRC_IN_OUT;  // curve of each leg
  float shakeAmplitude = 20;      // largest angle about z, degrees
  float shakeDuration = 0.5f;     // seconds per leg; a shake has three
  float shakeInterval = 5;        // seconds between the starts of two shakes
  bool randomize = false;         // draw the interval in 5..10 at start instead

  // Shakes at once and then every interval, for as long as the component lives. An
  // interval of 0 or less is an authoring error: it is reported and nothing shakes.
  void start() override;

  // Starts one shake without waiting for it.
  void ShakeTheObject();
  // 0 -> amplitude -> -amplitude -> 0, each leg an eased UtilityClass::_Rotate.
  Routine _PerformShake();
};

}  // namespace pivora
