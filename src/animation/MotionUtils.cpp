// Eased position tweens with an exact landing.
#include "animation/MotionUtils.h"

#include "animation/EasingProvider.h"
#include "animation/ScreenUtils.h"
#include "animation/Tween.h"
#include "animation/UtilityClass.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace pivora {
namespace {

// Eased and unclamped from `from` to `to`: an overshooting curve carries the object past `to`
// for a step or so; `progress` maps the leg's rate to the curve's input and back.
TweenLeg easedLeg(Vec3 from, Vec3 to, float speed, Ease ease, bool backwards) {
  // The landing matters more here than for a clamped tween: the last step may leave the object
  // short of `to` or beyond it, and some curves, such as ELASTIC_IN_OUT, do not end on exactly 1.
  return {.speed = speed,
          .belowOne = true,
          .begin =
              [=](Object&) {
                // Backwards swaps the end points as well as the rate. For QUAD_IN at rate 0.25 the
                // curve gives 0.75 squared = 0.5625, measured from `to`, so the object has covered
                // 0.4375 of the way from `from`, which is what QUAD_OUT gives at 0.25.
                return TweenStep([=](Object& o, float rate) {
                  // Played backwards the curve runs from the far end: progress 1 - ease(1 - t).
                  o.setPosition(backwards ? MotionUtils::VectorLerp(
                                                to, from, EasingProvider::get(ease, 1.0f - rate))
                                          : MotionUtils::VectorLerp(
                                                from, to, EasingProvider::get(ease, rate)));
                });
              },
          .land = [to](Object& o) { o.setPosition(to); }};
}

// All three public moves come through here. `byDirection` decides which of `direction` and
// `destination` is used; the other is a filler.
Routine easedMove(ObjectHandle h, bool byDirection, MotionUtils::TranslateDirection direction,
                  Vec3 destination, float speed, Ease ease, bool destroyAfter, bool backwards) {
  return runTween(h, {}, [=](Object& obj) {
    // Evaluated once, from the object's position and the screen at that moment. A camera or screen
    // change during the move does not shift the end point.
    const Vec3 to = byDirection ? MotionUtils::calculateDestination(&obj, direction) : destination;
    return TweenPlan{{easedLeg(obj.position(), to, speed, ease, backwards)}, destroyAfter};
  });
}

}  // namespace

Routine MotionUtils::_translate(Object* obj, TranslateDirection direction, float speed, Ease ease,
                                bool destroyAfterTranslate, bool /*disableInput*/) {
  return easedMove(handleOf(obj), true, direction, {}, speed, ease, destroyAfterTranslate, false);
}

Routine MotionUtils::_translate(Object* obj, Vec3 destination, float speed, Ease ease,
                                bool destroyAfterTranslate, bool /*disableInput*/) {
  return easedMove(handleOf(obj), false, TranslateDirection::DO_NOT_TRANSLATE, destination, speed,
                   ease, destroyAfterTranslate, false);
}

Routine MotionUtils::_inverseTranslate(Object* obj, Vec3 destination, float speed, Ease ease,
                                       bool destroyAfterTranslate, bool /*disableInput*/) {
  // Differs from the point form of _translate only in the last argument, which plays the curve
  // backwards.
  return easedMove(handleOf(obj), false, TranslateDirection::DO_NOT_TRANSLATE, destination, speed,
                   ease, destroyAfterTranslate, true);
}

Vec3 MotionUtils::calculateDestination(const Object* obj, TranslateDirection direction) {
  if (!obj) return {0, 0, 0};
  Vec3 p = obj->position();
  // Only x is taken from the converted pixel. The edge cases below keep the object's own y and z,
  // so those moves are purely horizontal.
  auto screenX = [](float px) { return ScreenUtils::screenToWorld({px, 0, 0}).x; };
  switch (direction) {
    // The four whole-screen cases are relative to the object: on a screen 10 units wide, an object
    // at x -2 goes to 8. The distance does not depend on the object's size, and y grows upwards,
    // so moving to the bottom subtracts.
    case TranslateDirection::LEFT_TO_RIGHT: return p + Vec3{ScreenUtils::getScreenSize().x, 0, 0};
    case TranslateDirection::RIGHT_TO_LEFT: return p - Vec3{ScreenUtils::getScreenSize().x, 0, 0};
    case TranslateDirection::TOP_TO_BOTTOM: return p - Vec3{0, ScreenUtils::getScreenSize().y, 0};
    case TranslateDirection::BOTTOM_TO_TOP: return p + Vec3{0, ScreenUtils::getScreenSize().y, 0};
    // The object's position itself lands on the edge, so whatever is drawn inward of that point
    // stays in view.
    case TranslateDirection::TO_SCREEN_LEFT: return {screenX(0), p.y, p.z};
    case TranslateDirection::TO_SCREEN_RIGHT:
      return {screenX(static_cast<float>(World::current().screenWidth())), p.y, p.z};
    case TranslateDirection::DO_NOT_TRANSLATE: break;
  }
  return {0, 0, 0};
}

Vec3 MotionUtils::VectorLerp(Vec3 startVector, Vec3 endVector, float lerpFactor) {
  return UtilityClass::VectorLerp(startVector, endVector, lerpFactor);
}

}  // namespace pivora
