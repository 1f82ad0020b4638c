// Easing curves: the values the curves are known by, their ends, and the dispatcher's fall-back.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "animation/EasingProvider.h"

using pivora::Ease;
using pivora::EasingProvider;

namespace {

constexpr double kPi = std::numbers::pi;

Ease ease(int v) { return static_cast<Ease>(v); }

struct Point {
  Ease ease;
  float t;
  double expected;
  double tolerance;
};

TEST(EasingProvider, KnownValues) {
  const std::vector<Point> points = {
      {Ease::BACK_IN, 0.5f, -0.0875, 1e-6},
      {Ease::BACK_OUT, 0.5f, 1.0875, 1e-6},
      {Ease::BACK_IN_OUT, 0.25f, -0.09953125, 1e-6},  // k = 2.5925: 0.125 * (3.5925 * 0.5 - 2.5925)
      {Ease::BACK_IN_OUT, 0.75f, 1.09953125, 1e-6},
      {Ease::BOUNCE_OUT, 0.25f, 0.47265625, 1e-7},
      {Ease::BOUNCE_OUT, 0.5f, 0.765625, 1e-6},
      {Ease::BOUNCE_OUT, 0.75f, 0.97265625, 1e-6},
      {Ease::BOUNCE_OUT, 0.95f, 7.5625 * (0.95 - 2.625 / 2.75) * (0.95 - 2.625 / 2.75) + 0.984375,
       1e-6},  // last arc
      {Ease::BOUNCE_IN, 0.75f, 1 - 0.47265625, 1e-6},
      {Ease::BOUNCE_IN_OUT, 0.25f, 0.5 * (1 - 0.765625), 1e-6},
      {Ease::BOUNCE_IN_OUT, 0.75f, 0.5 + 0.5 * 0.765625, 1e-6},
      {Ease::ELASTIC_IN, 0.5f, -0.015625, 1e-6},
      {Ease::ELASTIC_OUT, 0.5f, 1.015625, 1e-6},
      {Ease::ELASTIC_IN_OUT, 0.5f, 0.5, 1e-6},
      {Ease::QUAD_IN, 1.1f, 1.21, 1e-6},      // past the end: not clamped
      {Ease::QUAD_IN_OUT, 1.1f, 0.98, 1e-6},  // 1 - 0.5 * |(-0.2)^2|
      {Ease::QUAD_IN_OUT, 0.25f, 0.125, 1e-7},
      {Ease::CUBIC_OUT, 0.5f, 0.875, 1e-7},
      {Ease::CUBIC_IN_OUT, 0.75f, 0.9375, 1e-7},
      {Ease::QUART_IN, 0.5f, 0.0625, 1e-7},
      {Ease::QUINT_IN_OUT, 0.25f, 0.015625, 1e-7},
      {Ease::QUINT_OUT, -0.1f, 1 - std::pow(1.1, 5), 1e-5},  // before the start: not clamped
      {Ease::SINE_IN, 0.5f, 1 - std::cos(kPi / 4), 1e-6},
      {Ease::SINE_OUT, 0.5f, std::sin(kPi / 4), 1e-6},
      {Ease::SINE_IN_OUT, 0.25f, (std::cos(kPi / 4) - 1) * -0.5, 1e-6},
      {Ease::CIRC_IN, 0.5f, 1 - std::sqrt(0.75), 1e-6},
      {Ease::CIRC_OUT, 0.5f, std::sqrt(0.75), 1e-6},
      {Ease::CIRC_IN_OUT, 0.25f, (std::sqrt(0.75) - 1) * -0.5, 1e-6},
      {Ease::CIRC_IN_OUT, 0.5f, 0.5, 1e-7},  // a = 1 takes the second branch
      {Ease::LINEAR, 0.3f, 0.3f, 0},
  };
  for (const Point& p : points) {
    EXPECT_NEAR(EasingProvider::get(p.ease, p.t), p.expected, p.tolerance)
        << "ease " << static_cast<int>(p.ease) << " at " << p.t;
  }
}

TEST(EasingProvider, EveryCurveRunsFromZeroToOne) {
  for (int v = 0; v <= 27; ++v) {
    SCOPED_TRACE("ease " + std::to_string(v));
    if (ease(v) == Ease::ELASTIC_IN_OUT) continue;
    if (ease(v) == Ease::BACK_OUT) {
      EXPECT_NEAR(EasingProvider::get(ease(v), 0), 0.0, 1e-15);
    } else {
      EXPECT_NEAR(EasingProvider::get(ease(v), 0), 0.0, 1e-7);
    }
    EXPECT_NEAR(EasingProvider::get(ease(v), 1), 1.0, 1e-6);
  }
  // Only the elastic in-out has no end-point test, so its ends sit a hair inside.
  EXPECT_NEAR(EasingProvider::get(Ease::ELASTIC_IN_OUT, 0), 0.0000848, 2e-7);
  EXPECT_NEAR(EasingProvider::get(Ease::ELASTIC_IN_OUT, 1), 0.9999152, 2e-7);
  EXPECT_GT(EasingProvider::get(Ease::ELASTIC_IN_OUT, 0), 0.0f);
  // The other elastic curves land exactly.
  EXPECT_EQ(EasingProvider::get(Ease::ELASTIC_IN, 0), 0.0f);
  EXPECT_EQ(EasingProvider::get(Ease::ELASTIC_IN, 1), 1.0f);
  EXPECT_EQ(EasingProvider::get(Ease::ELASTIC_OUT, 0), 0.0f);
  EXPECT_EQ(EasingProvider::get(Ease::ELASTIC_OUT, 1), 1.0f);
}

TEST(EasingProvider, OvershootingCurvesLeaveTheUnitRange) {
  EXPECT_LT(EasingProvider::get(Ease::BACK_IN, 0.5f), 0.0f);
  EXPECT_GT(EasingProvider::get(Ease::BACK_OUT, 0.5f), 1.0f);
  EXPECT_GT(EasingProvider::get(Ease::ELASTIC_OUT, 0.5f), 1.0f);
  EXPECT_LT(EasingProvider::get(Ease::ELASTIC_IN, 0.5f), 0.0f);
}

TEST(EasingProvider, ValuesOutsideTheEnumerationReturnTheRate) {
  for (int v : {0, -1, 28, 99, INT_MIN, INT_MAX}) {
    for (float t : {-0.3f, 0.0f, 0.42f, 1.0f, 1.7f}) {
      EXPECT_EQ(EasingProvider::get(ease(v), t), t) << "ease " << v << " at " << t;
    }
  }
}

TEST(EasingProvider, CircularCurvesStayFinitePastTheirDomain) {
  // A tween's last step may evaluate a curve past 1; the result must stay a usable number.
  const std::vector<std::pair<Ease, float>> inputs = {
      {Ease::CIRC_IN, 1.05f},   {Ease::CIRC_IN, -1.2f},    {Ease::CIRC_OUT, 2.1f},
      {Ease::CIRC_OUT, -0.05f}, {Ease::CIRC_IN_OUT, 1.6f}, {Ease::CIRC_IN_OUT, -0.6f},
  };
  for (auto [e, t] : inputs) {
    float v = EasingProvider::get(e, t);
    EXPECT_TRUE(std::isfinite(v)) << "ease " << static_cast<int>(e) << " at " << t;
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
  // Within its domain the shake's curve is untouched just past 1.
  EXPECT_NEAR(EasingProvider::get(Ease::CIRC_IN_OUT, 1.0333333f),
              0.5 * (1 + std::sqrt(1 - 0.0666666 * 0.0666666)), 1e-5);
}

TEST(EasingProvider, PowerCurvesTakeAnyExponent) {
  EXPECT_FLOAT_EQ(EasingProvider::getPowIn(0.5f, 3), 0.125f);
  EXPECT_FLOAT_EQ(EasingProvider::getPowOut(0.5f, 3), 0.875f);
  EXPECT_FLOAT_EQ(EasingProvider::getPowInOut(0.25f, 3), 0.0625f);
  EXPECT_FLOAT_EQ(EasingProvider::getPowInOut(0.75f, 4), 0.96875f);
  EXPECT_FLOAT_EQ(EasingProvider::getPowIn(0.25f, 0.5f), 0.5f);
  // The absolute value is taken before scaling, so an odd power past the end still rises.
  EXPECT_NEAR(EasingProvider::getPowInOut(1.1f, 3), 1 - 0.5 * std::fabs(std::pow(-0.2, 3)), 1e-6);
}

TEST(EasingProvider, ParametrisedCurvesFollowTheirArguments) {
  // A larger overshoot dips further.
  EXPECT_LT(EasingProvider::getBackInOut(0.25f, 3.0f), EasingProvider::getBackInOut(0.25f, 1.7f));
  EXPECT_FLOAT_EQ(EasingProvider::getBackInOut(0.5f, 3.0f), 0.5f);
  // amplitude 1, period 0.3 at t = 0.5: a quarter-period shift puts the sine at its peak.
  EXPECT_NEAR(EasingProvider::getElasticOut(0.5f, 1, 0.3f), 1.015625, 1e-6);
  EXPECT_NEAR(EasingProvider::getElasticIn(0.5f, 1, 0.3f), -0.015625, 1e-6);
  EXPECT_NEAR(EasingProvider::getBounceIn(0.25f), 1 - 0.97265625, 1e-6);
}

}  // namespace
