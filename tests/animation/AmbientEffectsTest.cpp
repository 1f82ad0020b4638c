// The decorative effects' schedules: shake legs and interval, wave order and pause, rotator turns.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AnimFixture.h"
#include "animation/RandomRotator.h"
#include "animation/ShakeEffect.h"
#include "animation/WaveAnimation.h"
#include "engine/Random.h"

using namespace pivora;
using animtest::AnimFixture;
using animtest::kFrame;

namespace {

class AmbientEffects : public AnimFixture {};

struct Sample {
  double t;
  float value;
};

// The first sample at or after t.
float at(const std::vector<Sample>& samples, double t) {
  for (const Sample& s : samples) {
    if (s.t >= t - 1e-9) return s.value;
  }
  return NAN;
}

TEST_F(AmbientEffects, ShakeRocksAtOnceThenEveryFiveSeconds) {
  Object* o = make("Logo");
  o->addComponent<ShakeEffect>();
  std::vector<Sample> angles;
  stepTo(11.7, [&] { angles.push_back({world.timePrecise(), o->rotation()}); });
  // Each shake: 0 -> 20 at 0.5 s, -> -20 at 1.0 s, -> 0 at 1.5 s, then still until the next.
  // A CIRC_IN_OUT leg ends within a few hundredths of a degree of its target.
  for (double begin : {0.0, 5.0, 10.0}) {
    SCOPED_TRACE(begin);
    EXPECT_NEAR(at(angles, begin), 0.0f, 1e-4);
    EXPECT_GT(at(angles, begin + 0.25), 5.0f);
    EXPECT_NEAR(at(angles, begin + 0.5), 20.0f, 0.05);
    EXPECT_NEAR(at(angles, begin + 0.75 + 2 * kFrame), 0.0f,
                1e-3);  // halfway through the second leg
    EXPECT_NEAR(at(angles, begin + 1.0 + 2 * kFrame), -20.0f, 0.05);
    EXPECT_NEAR(at(angles, begin + 1.5 + 4 * kFrame), 0.0f, 0.05);
  }
  float maxAngle = 0, minAngle = 0;
  for (const Sample& s : angles) {
    maxAngle = std::max(maxAngle, s.value);
    minAngle = std::min(minAngle, s.value);
    // Between shakes nothing moves.
    if (s.t > 1.6 && s.t < 4.99) {
      EXPECT_EQ(s.value, at(angles, 1.6));
    }
  }
  EXPECT_LE(maxAngle, 20.0f);
  EXPECT_GE(minAngle, -20.0f);
}

TEST_F(AmbientEffects, ShakeFollowsItsFields) {
  Object* o = make("Logo");
  auto* shake = o->addComponent<ShakeEffect>();
  shake->shakeAmplitude = 45;
  shake->shakeDuration = 0.2f;
  shake->shakeInterval = 2;
  shake->ease = Ease::LINEAR;
  std::vector<Sample> angles;
  stepTo(4.8, [&] { angles.push_back({world.timePrecise(), o->rotation()}); });
  for (double begin : {0.0, 2.0, 4.0}) {
    EXPECT_NEAR(at(angles, begin + 0.1), 22.5f, 0.01);  // halfway along a straight first leg
    EXPECT_NEAR(at(angles, begin + 0.2), 45.0f, 0.01);
  }
  EXPECT_NEAR(at(angles, 1.0), 0.0f, 1e-4);
}

TEST_F(AmbientEffects, RandomShakeIntervalIsDrawnOnceBetweenFiveAndTen) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    Random::seed(seed);
    animtest::Stage stage;
    Object* o = stage.make("Logo");
    auto* shake = o->addComponent<ShakeEffect>();
    shake->randomize = true;
    stage.step();
    float interval = shake->shakeInterval;
    EXPECT_GE(interval, 5.0f);
    EXPECT_LE(interval, 10.0f);
    // The second shake starts one interval after the first, and the field stays put.
    stage.stepTo(interval - 0.5);
    float still = o->rotation();
    stage.stepTo(interval - kFrame);
    EXPECT_EQ(o->rotation(), still);
    stage.stepTo(interval + 0.25);
    EXPECT_GT(o->rotation(), 5.0f);
    EXPECT_EQ(shake->shakeInterval, interval);
  }
}

TEST_F(AmbientEffects, ShakeWithoutAnIntervalReportsAndStaysStill) {
  Object* o = make("Logo");
  o->addComponent<ShakeEffect>()->shakeInterval = 0;
  step(60);
  EXPECT_EQ(o->rotation(), 0.0f);
  EXPECT_EQ(Log::countErrors(), 1L);
}

TEST_F(AmbientEffects, WaveTravelsDownTheChildrenAndPausesAfterEachPass) {
  Object* row = make("Title");
  std::vector<Object*> letters;
  auto* wave = row->addComponent<WaveAnimation>();
  for (int i = 0; i < 3; ++i) {
    letters.push_back(make("Letter", {static_cast<float>(i), 0, 0}));
    letters.back()->setParent(row);
    wave->transformChildren.push_back(letters.back()->handle());
  }
  // When each letter first leaves the ground, pass by pass.
  std::vector<std::vector<double>> rises(3);
  std::vector<bool> up(3, false);
  stepTo(8.0, [&] {
    for (size_t i = 0; i < 3; ++i) {
      bool isUp = letters[i]->position().y > 0;
      if (isUp && !up[i]) rises[i].push_back(world.timePrecise());
      up[i] = isUp;
    }
  });
  // A wave's first steps write its start value, so the letter is off the ground a frame after.
  const double expected[3][2] = {{2.0, 7.3}, {2.1, 7.4}, {2.2, 7.5}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(rises[i].size(), 2u);
    EXPECT_NEAR(rises[i][0], expected[i][0] + kFrame, 1e-6);
    EXPECT_NEAR(rises[i][1], expected[i][1] + kFrame, 1e-6);
    EXPECT_EQ(letters[i]->position().y, 0.0f);  // each wave comes back down
  }
  EXPECT_EQ(wave->currentWaveIndex, 2);
}

TEST_F(AmbientEffects, WaveWrapsAnAuthoredIndexAndSkipsDestroyedChildren) {
  Object* row = make("Title");
  auto* wave = row->addComponent<WaveAnimation>();
  wave->initialDelay = 0.5f;
  wave->currentWaveIndex = -7;  // wraps into the list instead of indexing before it
  Object* a = make("A");
  Object* b = make("B");
  wave->transformChildren = {a->handle(), b->handle()};
  b->destroy();
  float highest = 0;
  stepTo(1.2, [&] { highest = std::max(highest, a->position().y); });
  EXPECT_FLOAT_EQ(highest, 1.0f);
  EXPECT_GE(wave->currentWaveIndex, 0);
  EXPECT_LT(wave->currentWaveIndex, 2);
  EXPECT_EQ(Log::countErrors(), 0L);
}

TEST_F(AmbientEffects, WaveWithNoChildrenReports) {
  make("Title")->addComponent<WaveAnimation>()->initialDelay = 0.1f;
  step(30);
  EXPECT_EQ(Log::countErrors(), 1L);
}

TEST_F(AmbientEffects, RotatorTurnsAQuarterAtAnIntervalDrawnOnce) {
  for (uint64_t seed : {7u, 8u, 9u}) {
    SCOPED_TRACE(seed);
    Random::seed(seed);
    animtest::Stage stage;
    Object* o = stage.make("Gear");
    auto* rotator = o->addComponent<RandomRotator>();
    rotator->rotationIntervalInterval = 4;
    rotator->rotationSpeed = 4;  // a turn takes 0.25 s
    stage.step();
    float interval = rotator->rotationIntervalInterval;
    EXPECT_GE(interval, 2.0f);
    EXPECT_LE(interval, 4.0f);
    // A turn at once, then one every interval: after each, a whole number of quarters.
    for (int turns = 1; turns <= 3; ++turns) {
      double turnStart = (turns - 1) * static_cast<double>(interval);
      stage.stepTo(turnStart + 0.125 + kFrame);
      EXPECT_GT(o->rotation(), 90.0f * (turns - 1) + 10);
      EXPECT_LT(o->rotation(), 90.0f * turns - 10);
      stage.stepTo(turnStart + 0.25 + 3 * kFrame);
      EXPECT_NEAR(o->rotation(), 90.0f * turns, 1e-3);
    }
    EXPECT_EQ(rotator->rotationIntervalInterval, interval);
  }
}

TEST_F(AmbientEffects, RotatorWithoutAnIntervalReportsAndStaysStill) {
  Object* o = make("Gear");
  auto* rotator = o->addComponent<RandomRotator>();
  rotator->rotationIntervalInterval = 0;
  rotator->rotationSpeed = 4;
  step(60);
  EXPECT_EQ(o->rotation(), 0.0f);
  EXPECT_EQ(Log::countErrors(), 1L);
}

TEST_F(AmbientEffects, EffectsStopWithTheirObject) {
  Object* logo = make("Logo");
  logo->addComponent<ShakeEffect>();
  Object* gear = make("Gear");
  auto* rotator = gear->addComponent<RandomRotator>();
  rotator->rotationIntervalInterval = 0.5f;
  rotator->rotationSpeed = 1;
  Object* row = make("Row");
  Object* letter = make("Letter");
  auto* wave = row->addComponent<WaveAnimation>();
  wave->initialDelay = 0.1f;
  wave->transformChildren = {letter->handle()};
  step(20);
  logo->destroy();
  gear->destroy();
  row->destroy();
  step(2);
  EXPECT_EQ(world.liveRoutineCount(), 0u);
  float y = letter->position().y;
  step(60);
  EXPECT_EQ(letter->position().y, y);
}

}  // namespace
