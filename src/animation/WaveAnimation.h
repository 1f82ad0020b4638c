// Lifts a row of objects one after another in a travelling wave, pausing after each pass.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace pivora {

class WaveAnimation : public Component {
 public:
  float initialDelay = 2;                       // seconds before the first wave
  float waveHeight = 1;                         // how far each object rises, world units
  std::vector<ObjectHandle> transformChildren;  // non-owning; the objects that wave, in order
  int currentWaveIndex = -1;                    // the object whose wave started last

  void start() override;

  // Endless: after initialDelay a wave starts every 0.1 s down the list, with 5 s more after
  // the last one. An empty list is an authoring error: it is reported and nothing waves.
  Routine animateWave();

  // How long the routine rests after starting the last object's wave, on top of the 0.1 s step.
  static constexpr double kPauseAfterPass = 5.0;
  static constexpr double kWaveStep = 0.1;
};

}  // namespace pivora
