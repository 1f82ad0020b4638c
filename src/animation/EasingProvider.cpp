// Easing curves. Where a step is done in double and rounded once at the end, that is
// deliberate: the curves must give the same floats the authored timings were tuned with.
#include "animation/EasingProvider.h"

#include <cmath>

namespace pivora {
namespace {
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

// The circular curves are only defined where the radicand is not negative. Past their
// domain (a tween's last step can land there) the radicand is held at 0, so the curve
// stays finite and continuous instead of turning into NaN and poisoning a transform.
float rootOf(float v) { return std::sqrt(v > 0.0f ? v : 0.0f); }

float circIn(float t) { return -(rootOf(1.0f - t * t) - 1.0f); }

float circOut(float t) {
  float c = t - 1.0f;
  return rootOf(1.0f - c * c);
}

float circInOut(float t) {
  float a = t * 2.0f;
  if (a < 1.0f) return (rootOf(1.0f - a * a) - 1.0f) * -0.5f;
  float b = a - 2.0f;
  return (rootOf(1.0f - b * b) + 1.0f) * 0.5f;
}

float backIn(float t) {
  double d = t;
  return static_cast<float>((2.7 * d - 1.7) * (d * d));
}

float backOut(float t) {
  float c = t - 1.0f;
  double d = c;
  return static_cast<float>(1.0 + (2.7 * d + 1.7) * (d * d));
}

float bounceInOut(float t) {
  if (t < 0.5f) return (1.0f - EasingProvider::getBounceOut(1.0f - t * 2.0f)) * 0.5f;
  return 0.5f + EasingProvider::getBounceOut(t * 2.0f - 1.0f) * 0.5f;
}

// With amplitude 1 the shift is a quarter period.
float phaseShift(float amplitude, float period) {
  return period / kTwoPi * std::asin(1.0f / amplitude);
}
}  // namespace

float EasingProvider::get(Ease ease, float t) {
  switch (ease) {
    case Ease::QUAD_IN: return getPowIn(t, 2);
    case Ease::QUAD_OUT: return getPowOut(t, 2);
    case Ease::QUAD_IN_OUT: return getPowInOut(t, 2);
    case Ease::CUBIC_IN: return getPowIn(t, 3);
    case Ease::CUBIC_OUT: return getPowOut(t, 3);
    case Ease::CUBIC_IN_OUT: return getPowInOut(t, 3);
    case Ease::QUART_IN: return getPowIn(t, 4);
    case Ease::QUART_OUT: return getPowOut(t, 4);
    case Ease::QUART_IN_OUT: return getPowInOut(t, 4);
    case Ease::QUINT_IN: return getPowIn(t, 5);
    case Ease::QUINT_OUT: return getPowOut(t, 5);
    case Ease::QUINT_IN_OUT: return getPowInOut(t, 5);
    case Ease::SINE_IN: return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::SINE_OUT: return std::sin(t * kPi * 0.5f);
    case Ease::SINE_IN_OUT: return (std::cos(t * kPi) - 1.0f) * -0.5f;
    case Ease::BACK_IN: return backIn(t);
    case Ease::BACK_OUT: return backOut(t);
    case Ease::BACK_IN_OUT: return getBackInOut(t, 1.7f);
    case Ease::CIRC_IN: return circIn(t);
    case Ease::CIRC_OUT: return circOut(t);
    case Ease::CIRC_IN_OUT: return circInOut(t);
    case Ease::BOUNCE_IN: return getBounceIn(t);
    case Ease::BOUNCE_OUT: return getBounceOut(t);
    case Ease::BOUNCE_IN_OUT: return bounceInOut(t);
    case Ease::ELASTIC_IN: return getElasticIn(t, 1, 0.3f);
    case Ease::ELASTIC_OUT: return getElasticOut(t, 1, 0.3f);
    case Ease::ELASTIC_IN_OUT: return getElasticInOut(t, 1, 0.45f);
    case Ease::LINEAR: break;
  }
  // LINEAR, and any value an authored field may carry outside the enumeration.
  return t;
}

float EasingProvider::getPowIn(float t, float pow) { return std::pow(t, pow); }

float EasingProvider::getPowOut(float t, float pow) { return 1.0f - std::pow(1.0f - t, pow); }

float EasingProvider::getPowInOut(float t, float pow) {
  float a = t * 2.0f;
  if (a < 1.0f) return static_cast<float>(static_cast<double>(std::pow(a, pow)) * 0.5);
  return static_cast<float>(1.0 - 0.5 * std::fabs(static_cast<double>(std::pow(2.0f - a, pow))));
}

float EasingProvider::getBackInOut(float t, float amount) {
  float k = amount * 1.525f;
  float a = t * 2.0f;
  if (a < 1.0f) return 0.5f * (a * a * ((k + 1.0f) * a - k));
  float b = a - 2.0f;
  return 0.5f * (b * b * ((k + 1.0f) * b + k) + 2.0f);
}

float EasingProvider::getBounceIn(float t) { return 1.0f - getBounceOut(1.0f - t); }

float EasingProvider::getBounceOut(float t) {
  // Four arcs of one curvature; each offset is the arc's peak, 1.5, 2.25 and 2.625 over 2.75.
  double d = t;
  if (d < 1.0 / 2.75) return static_cast<float>(7.5625 * d * d);
  float x;
  double lift;
  if (d < 2.0 / 2.75) {
    x = t - 0.54545456f;
    lift = 0.75;
  } else if (d < 2.5 / 2.75) {
    x = t - 0.8181818f;
    lift = 0.9375;
  } else {
    x = t - 0.95454544f;
    lift = 0.984375;
  }
  double dx = x;
  return static_cast<float>(7.5625 * dx * dx + lift);
}

float EasingProvider::getElasticIn(float t, float amplitude, float period) {
  if (t == 0.0f || t == 1.0f) return t;
  float s = phaseShift(amplitude, period);
  float u = t - 1.0f;
  return -(std::exp2(10.0f * u) * amplitude * std::sin((u - s) * kTwoPi / period));
}

float EasingProvider::getElasticOut(float t, float amplitude, float period) {
  if (t == 0.0f || t == 1.0f) return t;
  float s = phaseShift(amplitude, period);
  return 1.0f + std::exp2(-10.0f * t) * amplitude * std::sin((t - s) * kTwoPi / period);
}

float EasingProvider::getElasticInOut(float t, float amplitude, float period) {
  // No end-point test here, so the ends come out a hair off 0 and 1.
  float s = phaseShift(amplitude, period);
  float u = t * 2.0f - 1.0f;
  if (t * 2.0f < 1.0f)
    return std::exp2(10.0f * u) * amplitude * std::sin((u - s) * kTwoPi / period) * -0.5f;
  float wave = std::exp2(-10.0f * u) * amplitude * std::sin((u - s) * kTwoPi / period) * 0.5f;
  return static_cast<float>(1.0 + static_cast<double>(wave));
}

}  // namespace pivora
