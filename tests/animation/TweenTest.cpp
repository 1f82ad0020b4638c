// Tween routines stepped frame by frame: timings, end values, overshoot and destroyed objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "AnimFixture.h"
#include "animation/AnimationUtils.h"
#include "animation/EasingProvider.h"
#include "animation/MorphUtils.h"
#include "animation/MotionUtils.h"
#include "animation/Tween.h"
#include "animation/UtilityClass.h"
#include "engine/Drawing.h"

using namespace pivora;
using animtest::AnimFixture;
using animtest::kFrame;

namespace {

using Factory = std::function<Routine(Object*)>;
using Reader = std::function<float(const Object*)>;

// Each reader pulls one float out of an object, so that a table row can name the property it
// checks. `alpha` uses the SpriteRenderer without testing for null, so it may only be given
// objects that have one.
float scaleX(const Object* o) { return o->localScale().x; }
float posX(const Object* o) { return o->position().x; }
float posY(const Object* o) { return o->position().y; }
float angle(const Object* o) { return o->rotation(); }
float alpha(const Object* o) { return o->getComponent<SpriteRenderer>()->color.a; }

// Adds nothing to the fixture: these tests have no camera, while those that need the screen's size
// use TweensOnScreen.
class Tweens : public AnimFixture {};

// The routine comes from a factory because each case makes its object on its own stage, long after
// the table is built.
struct TimedCase {
  std::string name;
  Factory routine;
  Reader read;
  float end;
  float atTenth;  // the value at 0.1 s, NaN where the curve is not a straight line
};

// A speed is the reciprocal of the duration, so 5 means 1 / 5 = 0.2 s. `_Rotate` is the exception
// in the table: it takes its duration in seconds and gets 0.2 directly.
TEST_F(Tweens, SpeedFiveReachesItsEndOnTheFirstStepAfterAFifthOfASecond) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The middle values are half of the way from the start: Zoom goes from scale 1 to 2 and reads
  // 1.5 at 0.1 s, and `_fadeIn` takes the alpha from 1 to 0 and reads 0.5. One full turn has to
  // read 360, not wrap round to 0.
  const std::vector<TimedCase> cases = {
      {"Zoom", [](Object* o) { return UtilityClass::Zoom(o, 5, 2); }, scaleX, 2, 1.5f},
      {"Translate from start",
       [](Object* o) {
         return UtilityClass::Translate(o, Vec3{3, 0, 0}, 5, false);
       },
       posX, 3, 1.5f},
      {"Translate chasing",
       [](Object* o) {
         return UtilityClass::Translate(o, Vec3{3, 0, 0}, 5, true, false);
       },
       posX, 3, nan},
      {"_translate",
       [](Object* o) {
         return MotionUtils::_translate(o, Vec3{3, 0, 0}, 5, Ease::LINEAR, false, false);
       },
       posX, 3, 1.5f},
      {"_rotate",
       [](Object* o) {
         return MorphUtils::_rotate(o, 1, MorphUtils::ROTATE_ANTI_CLOCKWISE, 5, false, false);
       },
       angle, 360, 180},
      {"_fadeIn", [](Object* o) { return MorphUtils::_fadeIn(o, 5, false, false); }, alpha, 0,
       0.5f},
      {"_Rotate", [](Object* o) { return UtilityClass::_Rotate(o, 0, 90, 0.2f, Ease::LINEAR); },
       angle, 90, 45},
  };
  for (const TimedCase& c : cases) {
    SCOPED_TRACE(c.name);
    animtest::Stage stage;  // a fresh clock at 0 for each case
    Object* o = stage.make("Target");
    // Every target gets a sprite, although only the fade needs it: the alpha reader would have
    // nothing to read, and a fade without a sprite ends at once.
    o->addComponent<SpriteRenderer>("circle", Vec2{1, 1});
    // Started before the first frame, so the tween's clock starts at 0.
    RoutineRef ref = stage.run(c.routine(o));
    bool reachedEnd = false;
    // Running about three frames past the end leaves room to see that the routine stops and that
    // the value then stays.
    while (stage.world.timePrecise() < 0.2 + 3 * kFrame) {
      stage.step();
      double t = stage.world.timePrecise();
      float v = c.read(o);
      // Only the frame that falls on 0.1 s is compared. Rows with NaN have to be skipped here,
      // since a comparison with NaN always fails.
      if (std::fabs(t - 0.1) < 1e-9 && !std::isnan(c.atTenth)) {
        EXPECT_NEAR(v, c.atTenth, 1e-4);
      }
      // The small slack keeps a frame at 0.2 s, held a hair low by rounding, from being taken for
      // one before the end.
      if (t < 0.2 - 1e-9) {
        EXPECT_NE(v, c.end) << "already at the end at " << t;
      } else {
        if (!reachedEnd) {
          EXPECT_FLOAT_EQ(v, c.end) << "not at the end on the first step after 0.2 s";
        }
        reachedEnd = true;
      }
    }
    EXPECT_FALSE(ref.running()) << "still running two frames after its end";
    EXPECT_FLOAT_EQ(c.read(o), c.end);
  }
}

// At 0.1 s the straight move is halfway, at 1.5, so the chasing one has to be past 1.7 and still
// short of 3. Both take 0.2 s, and at 0.25 s both stand exactly on the target.
TEST_F(Tweens, ChasingMovesFasterEarlyThanAStraightMove) {
  Object* chasing = make("Chasing");
  Object* straight = make("Straight");
  run(UtilityClass::Translate(chasing, Vec3{3, 0, 0}, 5, true, false));
  run(UtilityClass::Translate(straight, Vec3{3, 0, 0}, 5, false));
  stepTo(0.1);
  EXPECT_GT(posX(chasing), posX(straight) + 0.2f);
  EXPECT_LT(posX(chasing), 3.0f);
  stepTo(0.25);
  EXPECT_EQ(chasing->position(), (Vec3{3, 0, 0}));
  EXPECT_EQ(straight->position(), (Vec3{3, 0, 0}));
}

TEST_F(Tweens, ZoomInOutGrowsPastItsSizeThenSettlesAtHalfTheTime) {
  // The scale starts at zero in x and y, so the first positive x marks the start of the growth. z
  // starts at 1 and has to stay there throughout.
  Object* o = make("Disc", {}, {0, 0, 1});
  step();  // the frame at time 0; the zoom is asked for after it
  RoutineRef ref = run(UtilityClass::ZoomInOut(o, 1, 5, 0, 0.25f));
  // Negative means not seen yet; each moment is recorded once, on the first frame that meets its
  // condition.
  double startedAt = -1, peakAt = -1, settledAt = -1;
  float previous = 0;
  stepTo(1.0, [&] {
    Vec3 s = o->localScale();
    EXPECT_EQ(s.z, 1.0f);
    EXPECT_EQ(s.x, s.y);
    EXPECT_LE(s.x, 1.25f);
    double t = world.timePrecise();
    if (startedAt < 0 && s.x > 0) startedAt = t - kFrame;  // the first step writes the start value
    // The exact comparison relies on the growth landing on 1 + 0.25 = 1.25 itself and not merely
    // close to it.
    if (peakAt < 0 && s.x == 1.25f) peakAt = t;
    // Growth is only required up to the peak. The frame that reaches it has already set `peakAt`,
    // so the shrinking after it is not held against the zoom.
    if (peakAt < 0) {
      EXPECT_GE(s.x, previous) << "shrank before the peak at " << t;
    }
    if (peakAt >= 0 && settledAt < 0 && s.x == 1.0f) settledAt = t;
    previous = s.x;
  });
  // These stop the test before the differences below are taken with a moment that is still -1.
  ASSERT_GE(startedAt, 0);
  ASSERT_GE(peakAt, 0) << "never reached 1.25";
  ASSERT_GE(settledAt, 0) << "never settled at 1";
  // A zero delay is still a timed wait: the growth starts on the next frame.
  EXPECT_NEAR(startedAt, kFrame, 1e-6);
  // Speed 5 gives 0.2 s of growth. The tolerance is one frame, plus a hundredth of a frame for
  // rounding.
  EXPECT_NEAR(peakAt - startedAt, 0.2, 1.01 * kFrame);
  // The settle runs at twice the speed; the peak holds for the step that tests the rate.
  EXPECT_GE(settledAt - peakAt, 0.1 - 1e-6);
  EXPECT_LE(settledAt - peakAt, 0.1 + 2.01 * kFrame);
  EXPECT_FALSE(ref.running());
  EXPECT_EQ(o->localScale(), (Vec3{1, 1, 1}));
}

// With the animation switched off, the speed of 5 plays no part and the whole routine runs inside
// `run`.
TEST_F(Tweens, TranslateWithoutAnimationLandsAtOnce) {
  for (bool destroyAfter : {false, true}) {
    SCOPED_TRACE(destroyAfter ? "destroying" : "keeping");
    Object* o = make("Mover", {1, 1, 0});
    // The handle has to be taken before the routine starts, because afterwards the object may
    // already be destroyed; `get` then returns null.
    ObjectHandle h = o->handle();
    RoutineRef ref = run(UtilityClass::Translate(o, Vec3{4, -2, 1}, 5, false, destroyAfter));
    // No frame has run: the move and the destruction happened inside the start.
    EXPECT_FALSE(ref.running());
    // The position is read through the plain pointer before the next step, as a destroyed object
    // is removed while a later frame runs.
    EXPECT_EQ(o->position(), (Vec3{4, -2, 1}));
    EXPECT_EQ(h.get() == nullptr, destroyAfter);
    step();
  }
}

// Speed 10 makes the move last 0.1 s, so the object must still be there at 0.05 s and be gone by
// 0.2 s.
TEST_F(Tweens, TranslateDestroysAfterAnAnimatedMoveWhenAsked) {
  Object* o = make("Mover");
  ObjectHandle h = o->handle();
  run(UtilityClass::Translate(o, Vec3{2, 0, 0}, 10, true, true));
  stepTo(0.05);
  EXPECT_TRUE(h.get());
  stepTo(0.2);
  EXPECT_FALSE(h.get());
}

// Three turns of 90 degrees from 10 pass through 100 and 190 and end at 280. Speed 4 gives each
// turn 1 / 4 = 0.25 s.
TEST_F(Tweens, RotateMakesSeparateQuarterTurns) {
  Object* o = make("Spinner");
  o->setRotation(10);
  RoutineRef ref = run(UtilityClass::Rotate(o, 3, 4));
  std::vector<float> angles;
  // One angle is kept per step, so neighbours in the vector are neighbouring frames; the checks
  // below depend on that.
  stepTo(1.5, [&] { angles.push_back(o->rotation()); });
  EXPECT_FALSE(ref.running());
  EXPECT_NEAR(o->rotation(), 280.0f, 1e-3);
  EXPECT_TRUE(std::is_sorted(angles.begin(), angles.end()));
  // Each turn lands on its quarter and the next one starts from there: the angle holds for a
  // step at 100 and at 190 between the turns.
  for (float quarter : {100.0f, 190.0f}) {
    // A pause shows as two neighbouring samples that are exactly equal and lie at the quarter.
    // Equality alone would not tell at which angle the turn rested.
    auto held = std::adjacent_find(angles.begin(), angles.end(), [&](float a, float b) {
      return std::fabs(a - quarter) < 1e-3 && a == b;
    });
    EXPECT_NE(held, angles.end()) << "no pause at " << quarter;
  }
  // Three turns of 0.25 s each, plus a step or two at each boundary.
  size_t moving = static_cast<size_t>(
      std::count_if(angles.begin(), angles.end(), [](float a) { return a < 279.999f; }));
  EXPECT_NEAR(static_cast<double>(moving) * kFrame, 0.75, 7 * kFrame);
}

// A count of zero or less ends the routine inside `run`, and the later frames show that no turn
// was started after all.
TEST_F(Tweens, RotateWithNoTurnsDoesNothing) {
  Object* o = make("Spinner");
  o->setRotation(30);
  for (int turns : {0, -2}) {
    RoutineRef ref = run(UtilityClass::Rotate(o, turns, 4));
    EXPECT_FALSE(ref.running());
  }
  step(5);
  EXPECT_EQ(o->rotation(), 30.0f);
}

// Both run for half a second: `_Rotate` is given 0.5 s, and the move's speed of 2 comes to 1 / 2
// s. They share a curve that passes its end, so any difference between them lies in the clamping.
TEST_F(Tweens, EasedRotateIsClampedWhileEasedMoveOvershoots) {
  Object* turner = make("Turner");
  Object* mover = make("Mover");
  RoutineRef turn = run(UtilityClass::_Rotate(turner, 0, 90, 0.5f, Ease::BACK_OUT));
  RoutineRef move =
      run(MotionUtils::_translate(mover, Vec3{3, 0, 0}, 2, Ease::BACK_OUT, false, false));
  // Only the largest values seen can show an overshoot, since both end exactly on their targets.
  float maxAngle = 0, maxX = 0;
  stepTo(1.0, [&] {
    maxAngle = std::max(maxAngle, turner->rotation());
    maxX = std::max(maxX, mover->position().x);
  });
  EXPECT_FALSE(turn.running());
  EXPECT_FALSE(move.running());
  EXPECT_LE(maxAngle, 90.0f);
  EXPECT_FLOAT_EQ(turner->rotation(), 90.0f);
  EXPECT_GT(maxX, 3.1f);  // BACK_OUT peaks near 1.1 of the way
  EXPECT_EQ(mover->position(), (Vec3{3, 0, 0}));
}

// These curves swing, bounce or bend on their way. The comparison is exact, so a last position
// that is off by a rounding error would fail.
TEST_F(Tweens, EasedMovesLandExactlyOnTheirDestination) {
  for (Ease e : {Ease::ELASTIC_OUT, Ease::BOUNCE_OUT, Ease::CIRC_IN_OUT, Ease::ELASTIC_IN_OUT}) {
    SCOPED_TRACE(static_cast<int>(e));
    Object* o = make("Mover", {1, 1, 0});
    run(MotionUtils::_translate(o, Vec3{-2, 5, 0.5f}, 3, e, false, false));
    // Speed 3 takes a third of a second, and 30 frames outlast that.
    step(30);
    EXPECT_EQ(o->position(), (Vec3{-2, 5, 0.5f}));
  }
}

TEST_F(Tweens, SingleWaveLastsFourTenthsWhateverItsHeight) {
  std::vector<double> durations;
  for (float height : {0.25f, 3.0f}) {
    SCOPED_TRACE(height);
    // Both heights have to start from the same clock, because the two end times are compared for
    // exact equality at the end.
    animtest::Stage stage;  // the same clock for both heights
    Object* o = stage.make("Letter", {0, 1, 0});
    RoutineRef ref = stage.run(UtilityClass::singleWaveAnimation(o, height));
    double peakAt = -1, downAt = -1, endedAt = -1;
    stage.stepTo(0.6, [&] {
      float y = posY(o);
      double t = stage.world.timePrecise();
      EXPECT_GE(y, 1.0f);
      EXPECT_LE(y, 1.0f + height);
      // Starting from y = 1, the peaks are 1.25 and 4, which floats hold exactly, so equality can
      // be asked for.
      if (peakAt < 0 && y == 1.0f + height) peakAt = t;
      // The letter also stands at 1 before it rises, so the return only counts once the peak has
      // been seen.
      if (peakAt >= 0 && downAt < 0 && y == 1.0f) downAt = t;
      if (endedAt < 0 && !ref.running()) endedAt = t;
    });
    ASSERT_GE(peakAt, 0);
    ASSERT_GE(downAt, 0);
    ASSERT_GE(endedAt, 0);
    EXPECT_NEAR(peakAt, 0.2, 1e-6);
    // Down again 0.2 s after the way down began; each leg's last step tests its rate a frame on.
    EXPECT_GE(downAt, 0.4);
    EXPECT_LE(downAt, 0.4 + 3.01 * kFrame);
    durations.push_back(endedAt);
  }
  // A height twelve times as great must not change the length by a single frame.
  EXPECT_EQ(durations[0], durations[1]);
}

// `_fadeIn` takes the alpha from 1 to 0 and `_fadeOut` from 0 to 1, the reverse of what the names
// suggest. Code that calls them depends on this direction.
TEST_F(Tweens, FadesRunTheAlphaTheOtherWayRoundAndKeepTheColour) {
  struct Case {
    const char* name;
    bool fadeIn;
    float first, last;
  };
  for (const Case& c : {Case{"_fadeIn", true, 1, 0}, Case{"_fadeOut", false, 0, 1}}) {
    SCOPED_TRACE(c.name);
    Object* o = make("Sprite");
    // An alpha of 0.5 is neither fade's first value, so it shows whether something has written to
    // the sprite yet.
    auto* sprite =
        o->addComponent<SpriteRenderer>("circle", Vec2{1, 1}, Color{0.2f, 0.4f, 0.6f, 0.5f});
    Routine r =
        c.fadeIn ? MorphUtils::_fadeIn(o, 4, true, false) : MorphUtils::_fadeOut(o, 4, true, false);
    EXPECT_EQ(sprite->color.a, 0.5f) << "creating the routine changed something";
    ObjectHandle h = o->handle();
    run(std::move(r));
    // No frame has run since the start, so the first alpha is written inside `run`; red, green and
    // blue stay as they were.
    EXPECT_EQ(sprite->color, (Color{0.2f, 0.4f, 0.6f, c.first}));
    // Speed 4 fades for 0.25 s, so 0.2 s after the start the alpha is still between its ends. The
    // time is relative because the second case goes on with the same world clock.
    stepTo(world.timePrecise() + 0.2);
    EXPECT_TRUE(h.get());
    EXPECT_GT(sprite->color.a, 0.0f);
    EXPECT_LT(sprite->color.a, 1.0f);
    EXPECT_EQ(sprite->color.r, 0.2f);
    while (h.get() && world.timePrecise() < 1) {
      EXPECT_EQ(sprite->color.g, 0.4f);
      // The sprite goes away with its object, so its alpha is kept before each step. When the
      // object vanishes, this holds the alpha of the frame before, which must already be the end
      // value.
      float last = sprite->color.a;
      step();
      if (!h.get()) {
        EXPECT_EQ(last, c.last);
      }
    }
    EXPECT_FALSE(h.get()) << "not destroyed after the fade";
  }
}

// Destruction is asked for, yet the object stays: without a sprite the routine ends before it gets
// that far.
TEST_F(Tweens, FadeWithoutASpriteEndsAtOnceAndDestroysNothing) {
  Object* o = make("Bare");
  RoutineRef ref = run(MorphUtils::_fadeOut(o, 4, true, false));
  EXPECT_FALSE(ref.running());
  step(30);
  EXPECT_FALSE(o->isDestroyed());
}

// A popup at scale 0 would stay at 0 if the rebound multiplied its own scale. It is treated as
// scale 1 instead, grows by 0.5 to 1.5 and returns to 1.
TEST_F(Tweens, ReboundExpandFromNothingWorksFromUnitScale) {
  Object* o = make("Popup", {}, {0, 0, 0});
  RoutineRef ref = run(MorphUtils::_reboundExpand(o, 0.5f, 5, 0, false, false));
  step();  // the zero delay takes one frame
  EXPECT_EQ(o->localScale(), (Vec3{1, 1, 1}));
  float peak = 0;
  stepTo(1, [&] { peak = std::max(peak, o->localScale().x); });
  EXPECT_FLOAT_EQ(peak, 1.5f);
  EXPECT_FALSE(ref.running());
  EXPECT_EQ(o->localScale(), (Vec3{1, 1, 1}));
}

// The shrink first squeezes by a quarter, then goes on to zero or back to the scale it started
// with, depending on `sizeZero`.
TEST_F(Tweens, ReboundShrinkEndsAtItsPhaseTwoTarget) {
  struct Case {
    bool sizeZero;
    Vec3 end;
  };
  for (const Case& c : {Case{true, {0, 0, 0}}, Case{false, {2, 2, 1}}}) {
    SCOPED_TRACE(c.sizeZero);
    // Two objects run the same shrink: one survives so that its final scale can be read, the other
    // shows the destruction at the end.
    Object* kept = make("Kept", {}, {2, 2, 1});
    Object* doomed = make("Doomed", {}, {2, 2, 1});
    ObjectHandle h = doomed->handle();
    // The second case starts wherever the first left the clock, so all times below count from
    // here.
    double t0 = world.timePrecise();
    RoutineRef ref =
        run(MorphUtils::_reboundShrink(kept, 0.25f, c.sizeZero, 3, 0.25f, false, false));
    run(MorphUtils::_reboundShrink(doomed, 0.25f, c.sizeZero, 3, 0.25f, true, false));
    stepTo(t0 + 0.25 - kFrame);
    EXPECT_EQ(kept->localScale(), (Vec3{2, 2, 1})) << "moved during the delay";
    // The squeeze lands on 3/4 of the start (z too) in 1 / (1.5 * 3) s.
    const Vec3 squeezed{1.5f, 1.5f, 0.75f};
    double squeezedAt = -1;
    stepTo(t0 + 2, [&] {
      if (squeezedAt < 0 && kept->localScale() == squeezed) squeezedAt = world.timePrecise();
    });
    EXPECT_FALSE(ref.running());
    EXPECT_EQ(kept->localScale(), c.end);
    EXPECT_FALSE(h.get()) << "not destroyed at the end";
    ASSERT_GE(squeezedAt, 0);
    // With speed 3 the squeeze takes 1 / 4.5, about 0.222 s, counted from the end of the 0.25 s
    // delay.
    EXPECT_NEAR(squeezedAt - (t0 + 0.25), 1.0 / 4.5, 1.01 * kFrame);
  }
}

// Both set x and y to the size and z to 1, whatever z was before: the 7 here must not survive.
// Delay and tween take 0.05 + 1 / 6, about 0.22 s, well within the half second.
TEST_F(Tweens, ScaleTweensSetTheirExactTarget) {
  Object* a = make("A", {}, {0.3f, 0.4f, 7});
  Object* b = make("B", {}, {0.3f, 0.4f, 7});
  RoutineRef ra = run(MorphUtils::_updateScale(a, 1.5f, 6, 0.05f, false, false));
  RoutineRef rb = run(MorphUtils::_zoomIn(b, 1.5f, 6, 0.05f, false, false));
  stepTo(0.5);
  EXPECT_FALSE(ra.running());
  EXPECT_FALSE(rb.running());
  EXPECT_EQ(a->localScale(), (Vec3{1.5f, 1.5f, 1}));
  EXPECT_EQ(b->localScale(), (Vec3{1.5f, 1.5f, 1}));
}

// A speed of 0 has no duration to divide into, so the scale is set in one go once the delay is
// over.
TEST_F(Tweens, ZoomInWithoutSpeedJumpsAfterItsDelay) {
  for (bool destroyAfter : {false, true}) {
    SCOPED_TRACE(destroyAfter);
    animtest::Stage stage;
    Object* o = stage.make("Z", {}, {0.5f, 0.5f, 1});
    ObjectHandle h = o->handle();
    stage.run(MorphUtils::_zoomIn(o, 2, 0, 0.25f, destroyAfter, false));
    // One frame before the delay ends nothing may have moved yet; the next frame has to do
    // everything.
    stage.stepTo(0.25 - kFrame);
    EXPECT_EQ(o->localScale(), (Vec3{0.5f, 0.5f, 1}));
    stage.stepTo(0.25);
    // The jump and the destruction come in the frame the delay ends, without a step between.
    EXPECT_EQ(h.get() == nullptr, destroyAfter);
    if (!destroyAfter) {
      EXPECT_EQ(o->localScale(), (Vec3{2, 2, 1}));
    }
  }
}

TEST_F(Tweens, InverseTranslatePlaysTheCurveBackwards) {
  // Progress 1 - ease(1 - t): LINEAR is its own mirror, an IN curve mirrors to its OUT one.
  const std::vector<std::pair<Ease, Ease>> mirrors = {{Ease::LINEAR, Ease::LINEAR},
                                                      {Ease::QUAD_IN, Ease::QUAD_OUT},
                                                      {Ease::CUBIC_IN, Ease::CUBIC_OUT}};
  // Squaring shows the mirror: at t = 0.5, 1 - (1 - 0.5)^2 is 0.75, the value of QUAD_OUT. From x
  // = -1 to 3 both objects then stand at 2.
  for (auto [inverseEase, forwardEase] : mirrors) {
    SCOPED_TRACE(static_cast<int>(inverseEase));
    Object* inverse = make("Inverse", {-1, 2, 0});
    Object* forward = make("Forward", {-1, 2, 0});
    RoutineRef ri = run(
        MotionUtils::_inverseTranslate(inverse, Vec3{3, -1, 0}, 2.5f, inverseEase, false, false));
    RoutineRef rf =
        run(MotionUtils::_translate(forward, Vec3{3, -1, 0}, 2.5f, forwardEase, false, false));
    // Speed 2.5 takes 0.4 s, so 40 frames cover the whole move and some rest after it. The
    // routines must also stop on the same frame, not just follow the same path.
    for (int i = 0; i < 40; ++i) {
      step();
      EXPECT_NEAR(inverse->position().x, forward->position().x, 1e-5);
      EXPECT_NEAR(inverse->position().y, forward->position().y, 1e-5);
      EXPECT_EQ(ri.running(), rf.running()) << "different lengths at frame " << i;
    }
    EXPECT_EQ(inverse->position(), (Vec3{3, -1, 0}));
  }
}

class TweensOnScreen : public AnimFixture {
 protected:
  // The camera has to exist before a test body runs: without one the screen size reads (0, 0) and
  // an error is logged, which would upset both the destinations and the error count.
  TweensOnScreen() { addMainCamera(); }
};

TEST_F(TweensOnScreen, DestinationsByDirection) {
  // 1080 x 1920 with half-height 5: 5.625 x 10 world units, rounded to 6 x 10.
  Object* o = make("Mover", {1, 2, 3});
  using D = MotionUtils::TranslateDirection;
  // The first four directions add or subtract the rounded size, so x goes from 1 to 1 + 6 = 7 or 1
  // - 6 = -5. The two screen edges are absolute and use the unrounded half width, 5.625 / 2 =
  // 2.8125. DO_NOT_TRANSLATE and unknown values give the origin, not the object's own position.
  const std::vector<std::pair<D, Vec3>> table = {
      {D::LEFT_TO_RIGHT, {7, 2, 3}},         {D::RIGHT_TO_LEFT, {-5, 2, 3}},
      {D::TOP_TO_BOTTOM, {1, -8, 3}},        {D::BOTTOM_TO_TOP, {1, 12, 3}},
      {D::TO_SCREEN_LEFT, {-2.8125f, 2, 3}}, {D::TO_SCREEN_RIGHT, {2.8125f, 2, 3}},
      {D::DO_NOT_TRANSLATE, {0, 0, 0}},      {static_cast<D>(42), {0, 0, 0}},
  };
  for (auto [direction, expected] : table) {
    EXPECT_EQ(MotionUtils::calculateDestination(o, direction), expected)
        << static_cast<int>(direction);
  }
  // The move works the destination out once, when it starts, and lands on it.
  run(MotionUtils::_translate(o, D::DO_NOT_TRANSLATE, 4, Ease::QUAD_OUT, false, false));
  step(20);
  EXPECT_EQ(o->position(), (Vec3{0, 0, 0}));
}

// `false` moves toward -x by the true width of 5.625, ending at -5.125. The rounded width of 6
// would end at -5.5.
TEST_F(TweensOnScreen, ScreenWidthMoveIsNotRounded) {
  Object* o = make("Page", {0.5f, 0, 0});
  run(UtilityClass::Translate(o, false, 8));
  stepTo(0.5);
  EXPECT_FLOAT_EQ(o->position().x, 0.5f - 5.625f);
}

// A size of 2 gives a swing of 1: from x = 1 the object goes to 0 or to 2 and comes back to 1.
TEST_F(Tweens, PingPongGoesHalfTheSizeAndBack) {
  for (bool leftToRight : {true, false}) {
    Object* o = make("Pong", {1, 0, 0});
    RoutineRef ref = run(UtilityClass::TranslatePingPong(o, 2, leftToRight, 10));
    float lowest = 1, highest = 1;
    stepTo(world.timePrecise() + 0.5, [&] {
      lowest = std::min(lowest, posX(o));
      highest = std::max(highest, posX(o));
    });
    EXPECT_FALSE(ref.running());
    // true goes toward -x first.
    EXPECT_FLOAT_EQ(leftToRight ? lowest : highest, leftToRight ? 0.0f : 2.0f);
    // The extreme on the other side must still be the start, so the way back may not run past it.
    EXPECT_FLOAT_EQ(leftToRight ? highest : lowest, 1.0f);
    EXPECT_FLOAT_EQ(posX(o), 1.0f);
  }
}

// Starting at scale 2, the squeeze aims at 2 * 0.15 = 0.3. No leg is clamped, so the checks allow
// for values past each target.
TEST_F(Tweens, ScaleAnimationSqueezesAndComesBackUnclamped) {
  Object* o = make("Tile", {}, {2, 2, 1});
  RoutineRef ref = run(AnimationUtils::_ScaleAnimation(o, 0.1f, Ease::LINEAR));
  float lowest = 2;
  bool sawSqueezed = false;
  Vec3 lastChange;
  double lastChangeAt = 0, endedAt = -1;
  Vec3 previous = o->localScale();
  stepTo(0.6, [&] {
    Vec3 s = o->localScale();
    lowest = std::min(lowest, s.x);
    sawSqueezed = sawSqueezed || std::fabs(s.x - 0.3f) < 1e-6f;
    // Only changes are recorded, so after the run `lastChange` holds the scale written by the last
    // step and `lastChangeAt` its time, however long the tile then rests.
    if (!(s == previous)) {
      lastChange = s;
      lastChangeAt = world.timePrecise();
    }
    if (endedAt < 0 && !ref.running()) endedAt = world.timePrecise();
    previous = s;
  });
  // Squeezed to 0.15 of the start, and unclamped: the last squeeze step passes it.
  EXPECT_TRUE(sawSqueezed);
  EXPECT_LT(lowest, 0.3f);
  EXPECT_GT(lowest, 0.0f);
  // No exact end: the last step's rate is past 1, so a straight line ends a little past.
  EXPECT_GT(lastChange.x, 2.0f);
  EXPECT_LT(lastChange.x, 2.0f * 1.2f);
  // The scale started as (2, 2, 1), so z has to stay half of x even past the end: the overshoot
  // applies to all axes alike.
  EXPECT_FLOAT_EQ(lastChange.z, lastChange.x / 2.0f);
  // It waits one more frame after its last step before it ends.
  EXPECT_GT(endedAt, lastChangeAt);
}

// Each axis is a + (b - a) * t. At t = 1.5, x is 1 + 2 * 1.5 = 4, and at t = -0.5 it is 1 - 1 = 0.
// A clamped version would stop at b or a.
TEST_F(Tweens, VectorLerpIsUnclamped) {
  const Vec3 a{1, -2, 0}, b{3, 2, 4};
  EXPECT_EQ(UtilityClass::VectorLerp(a, b, 0.5f), (Vec3{2, 0, 2}));
  EXPECT_EQ(UtilityClass::VectorLerp(a, b, 1.5f), (Vec3{4, 4, 6}));
  EXPECT_EQ(UtilityClass::VectorLerp(a, b, -0.5f), (Vec3{0, -4, -2}));
  EXPECT_EQ(MotionUtils::VectorLerp(a, b, 1.5f), UtilityClass::VectorLerp(a, b, 1.5f));
}

struct DestroyCase {
  std::string name;
  Factory routine;
};

// The camera matters here: the moves by screen size and by direction would log an error without
// it, and the error count must stay at 0.
TEST_F(TweensOnScreen, ADestroyedObjectEndsItsRoutineQuietly) {
  // Speeds and durations are chosen long enough for each routine to be in progress after three
  // frames. A new tween belongs in this table with values that do the same.
  const std::vector<DestroyCase> cases = {
      {"Zoom", [](Object* o) { return UtilityClass::Zoom(o, 1, 3); }},
      {"ZoomInOut", [](Object* o) { return UtilityClass::ZoomInOut(o, 1, 1, 0, 0.25f); }},
      {"Rotate", [](Object* o) { return UtilityClass::Rotate(o, 3, 1); }},
      {"singleWaveAnimation", [](Object* o) { return UtilityClass::singleWaveAnimation(o, 1); }},
      {"Translate chasing",
       [](Object* o) {
         return UtilityClass::Translate(o, Vec3{3, 0, 0}, 1, true, true);
       }},
      {"Translate from start",
       [](Object* o) {
         return UtilityClass::Translate(o, Vec3{3, 0, 0}, 1, true);
       }},
      {"Translate screen", [](Object* o) { return UtilityClass::Translate(o, true, 1); }},
      {"TranslatePingPong",
       [](Object* o) { return UtilityClass::TranslatePingPong(o, 1, true, 1); }},
      {"_Rotate", [](Object* o) { return UtilityClass::_Rotate(o, 0, 30, 1, Ease::CIRC_IN_OUT); }},
      {"_rotate", [](Object* o) { return MorphUtils::_rotate(o, 2, 0, 1, true, false); }},
      {"_fadeIn", [](Object* o) { return MorphUtils::_fadeIn(o, 1, true, false); }},
      {"_updateScale", [](Object* o) { return MorphUtils::_updateScale(o, 2, 1, 0, true, false); }},
      {"_reboundExpand",
       [](Object* o) { return MorphUtils::_reboundExpand(o, 0.2f, 1, 0, true, false); }},
      {"_reboundShrink",
       [](Object* o) { return MorphUtils::_reboundShrink(o, 0.2f, true, 1, 0, true, false); }},
      {"_translate",
       [](Object* o) {
         return MotionUtils::_translate(o, Vec3{1, 1, 0}, 1, Ease::BACK_OUT, true, false);
       }},
      {"_translate by direction",
       [](Object* o) {
         return MotionUtils::_translate(o, MotionUtils::TranslateDirection::LEFT_TO_RIGHT, 1,
                                        Ease::LINEAR, true, false);
       }},
      {"_inverseTranslate",
       [](Object* o) {
         return MotionUtils::_inverseTranslate(o, Vec3{1, 1, 0}, 1, Ease::QUAD_IN, true, false);
       }},
      {"_ScaleAnimation",
       [](Object* o) { return AnimationUtils::_ScaleAnimation(o, 1, Ease::BACK_IN_OUT); }},
  };
  for (const DestroyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Object* o = make("Doomed");
    o->addComponent<SpriteRenderer>("circle", Vec2{1, 1});
    RoutineRef ref = run(c.routine(o));
    step(3);
    // Had the routine ended by itself, the checks after the destruction would pass without testing
    // anything.
    ASSERT_TRUE(ref.running());
    o->destroy();
    // The object is removed at the fixed point of this frame, before the routine resumes.
    step(2);
    EXPECT_FALSE(ref.running());
    EXPECT_EQ(Log::countErrors(), 0L);
  }
  // Counted after all the cases, this shows that none of the routines is still held by the world.
  EXPECT_EQ(world.liveRoutineCount(), 0u);
}

TEST_F(Tweens, ARoutineCreatedButNotStartedChangesNothing) {
  Object* o = make("Idle", {1, 1, 0});
  {
    // Both would act quickly if started, the first within its start. Here they go out of scope
    // unstarted, so neither the move nor the destruction may happen.
    Routine r = UtilityClass::Translate(o, Vec3{5, 5, 0}, 5, false, true);
    Routine s = MorphUtils::_zoomIn(o, 3, 0, 0, true, false);
  }
  step(3);
  EXPECT_EQ(o->position(), (Vec3{1, 1, 0}));
  EXPECT_FALSE(o->isDestroyed());
}

// A leg tested before its step ends in the first frame its time has run out, with no step there;
// one tested after steps once more, at a rate past 1, and ends a frame later.
TEST_F(Tweens, ALegTestedFirstEndsWithNoStepPastItsTime) {
  for (const bool testFirst : {true, false}) {
    SCOPED_TRACE(testFirst ? "tested first" : "tested after its step");
    animtest::Stage stage;  // the clock at 0; 0.105 s falls between frames
    const ObjectHandle h = stage.make("Target")->handle();
    // The recorded rates tell on which frame the last step came, which the object itself could not
    // show, as nothing moves it.
    std::vector<double> rates;
    const TweenLeg leg{
        .belowOne = true,
        .testFirst = testFirst,
        .preciseSeconds = 0.105,
        .begin = [&rates](Object&) {
          return TweenStep([&rates](Object&, double rate) { rates.push_back(rate); });
        }};
    // Destroying at the end makes the end of the plan visible through the handle, so `goneAt` is
    // the frame in which the leg finished.
    stage.run(
        runTween(h, {}, [leg](Object&) { return TweenPlan{.legs = {leg}, .destroyAtEnd = true}; }));
    double goneAt = -1;
    // The limit of one second keeps a leg that never ends from looping forever; `goneAt` then
    // stays at -1 and fails the last check.
    while (goneAt < 0 && stage.world.timePrecise() < 1) {
      stage.step();
      if (!h.get()) goneAt = stage.world.timePrecise();
    }
    ASSERT_FALSE(rates.empty());
    EXPECT_EQ(rates.back() < 1, testFirst);
    // Tested first, the last step is the sixth, at a rate of about 0.95, and the seventh frame
    // only ends the leg. Tested after, the seventh frame still steps, at about 1.11, and the
    // eighth ends it.
    EXPECT_NEAR(rates.back(), (testFirst ? 6 : 7) * kFrame / 0.105, 1e-9);
    EXPECT_NEAR(goneAt, (testFirst ? 7 : 8) * kFrame, 1e-9);
  }
}

// Null is accepted by each of these calls: the routines finish inside `run`, and the destination
// is the zero vector.
TEST_F(Tweens, NullObjectsEndAtOnce) {
  EXPECT_FALSE(run(UtilityClass::Zoom(nullptr, 1, 2)).running());
  EXPECT_FALSE(run(MorphUtils::_fadeIn(nullptr, 1, true, false)).running());
  EXPECT_FALSE(
      run(MotionUtils::_translate(nullptr, Vec3{}, 1, Ease::LINEAR, true, false)).running());
  EXPECT_EQ(
      MotionUtils::calculateDestination(nullptr, MotionUtils::TranslateDirection::LEFT_TO_RIGHT),
      (Vec3{}));
  step(2);
}

}  // namespace
