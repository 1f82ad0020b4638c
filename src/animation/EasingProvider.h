// Easing curves as pure functions of a normalised time rate, and the dispatcher over Ease.
#pragma once

#include "animation/Ease.h"

namespace pivora {

// No state, no allocation. Inputs are never clamped: a tween's last step may pass a rate a
// little above 1 (or an inverse tween one below 0) and gets the curve's value there.
class EasingProvider {
 public:
  // The one entry point tweens call; a value outside 1..27 returns the rate unchanged.
  static float get(Ease ease, float elapsedTimeRate);

  static float getPowIn(float elapsedTimeRate, float pow);
  static float getPowOut(float elapsedTimeRate, float pow);
  static float getPowInOut(float elapsedTimeRate, float pow);
  static float getBackInOut(float elapsedTimeRate, float amount);
  static float getBounceIn(float elapsedTimeRate);
  static float getBounceOut(float elapsedTimeRate);
  static float getElasticIn(float elapsedTimeRate, float amplitude, float period);
  static float getElasticOut(float elapsedTimeRate, float amplitude, float period);
  static float getElasticInOut(float elapsedTimeRate, float amplitude, float period);
};

}  // namespace pivora
