// Transform tweens that land exactly on their end value and can destroy their object.
#include "animation/MorphUtils.h"

#include "animation/Tween.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace pivora {
namespace {

// The local scale from `from` to `to`, landing exactly on `to`.
TweenLeg scaleLeg(Vec3 from, Vec3 to, float speed, float factor = 1) {
  // Steps run only while the rate is below 1, so the last one can stop short: at rate 0.97 a tween
  // from 1 to 2 stands at 1.97. The landing step then writes `to` itself, which lets a following
  // leg start from exactly that value.
  return {.speed = speed,
          .factor = factor,
          .belowOne = true,
          .begin =
              [from, to](Object&) {
                return TweenStep([from, to](Object& o, float rate) {
                  o.setLocalScale(lerpClamped(from, to, rate));
                });
              },
          .land = [to](Object& o) { o.setLocalScale(to); }};
}

// Shared by both fades, which differ only in the order of the two alphas. The lambdas capture by
// value because they run after this call has returned, when its parameters are gone.
Routine fade(ObjectHandle h, float fromAlpha, float toAlpha, float fadeSpeed, bool destroyAfter) {
  return runTween(h, {}, [=](Object& obj) {
    // No sprite: nothing to fade, and nothing is destroyed.
    if (!obj.getComponent<SpriteRenderer>()) return TweenPlan{};
    TweenLeg leg{.speed = fadeSpeed, .belowOne = true, .begin = [=](Object& o) {
                   // Components live as long as their object, so the sprite is safe while the
                   // tween's handle is.
                   auto* sprite = o.getComponent<SpriteRenderer>();
                   // Read once as the leg begins. Each step writes these r, g and b back along
                   // with the new alpha, so a tint set by other code during the fade is
                   // overwritten.
                   const Color initialColor = sprite->color;
                   return TweenStep([=](Object&, float rate) {
                     sprite->color = {initialColor.r, initialColor.g, initialColor.b,
                                      lerpClamped(fromAlpha, toAlpha, rate)};
                   });
                 }};
    return TweenPlan{{leg}, destroyAfter};
  });
}

// Common body of _updateScale and _zoomIn; `jumpWhenStill` is the one difference. The target's z
// is fixed at 1, whatever z scale the object had before.
Routine scaleTo(ObjectHandle h, float targetScaleFactor, float speed, float initialDelay,
                bool destroyAfter, bool jumpWhenStill) {
  return runTween(h, initialDelay, [=](Object& obj) {
    const Vec3 targetScale{targetScaleFactor, targetScaleFactor, 1};
    // With a speed of 0 or less, elapsed time times speed never climbs to 1, so a leg could not
    // finish. The jump writes the target at once and returns a plan without legs that carries only
    // the destroy flag.
    if (jumpWhenStill && speed <= 0) {
      obj.setLocalScale(targetScale);
      return TweenPlan{.destroyAtEnd = destroyAfter};
    }
    // The start scale is read while the plan is being built, not when the routine is created, so a
    // scale set in between is the one the tween leaves from.
    return TweenPlan{{scaleLeg(obj.localScale(), targetScale, speed)}, destroyAfter};
  });
}

}  // namespace

Routine MorphUtils::_rotate(Object* obj, float numOfRotation, int direction, float speed,
                            bool destroyAfterRotation, bool /*disableInput*/) {
  return runTween(handleOf(obj), {}, [=](Object& o) {
    // Positive degrees turn anti-clockwise, hence the minus sign for clockwise.
    const float d = direction == ROTATE_CLOCKWISE ? -1.0f : 1.0f;
    const float initialRotation = o.rotation();
    // The target is a plain number of degrees and is not wrapped to 0..360, because the
    // interpolation has to pass through every turn. Two clockwise turns from 30 give 30 - 720 =
    // -690; wrapped, that would be 30 again and nothing would move. A fraction works too: 0.25 is
    // a quarter turn.
    const float targetRotation = initialRotation + d * numOfRotation * 360.0f;
    TweenLeg turns{.speed = speed, .belowOne = true, .begin = [=](Object&) {
                     return TweenStep([=](Object& t, float rate) {
                       t.setRotation(lerpClamped(initialRotation, targetRotation, rate));
                     });
                   }};
    return TweenPlan{{turns}, destroyAfterRotation};
  });
}

Routine MorphUtils::_fadeOut(Object* obj, float fadeSpeed, bool destroyAfterFade,
                             bool /*disableInput*/) {
  return fade(handleOf(obj), 0, 1, fadeSpeed, destroyAfterFade);
}

Routine MorphUtils::_fadeIn(Object* obj, float fadeSpeed, bool destroyAfterFade,
                            bool /*disableInput*/) {
  return fade(handleOf(obj), 1, 0, fadeSpeed, destroyAfterFade);
}

Routine MorphUtils::_updateScale(Object* obj, float targetScaleFactor, float speed,
                                 float initialDelay, bool destroyAfterZoom, bool /*disableInput*/) {
  return scaleTo(handleOf(obj), targetScaleFactor, speed, initialDelay, destroyAfterZoom, false);
}

Routine MorphUtils::_zoomIn(Object* obj, float targetScaleFactor, float speed, float initialDelay,
                            bool destroyAfterZoom, bool /*disableInput*/) {
  // The final `true` turns on the jump for a speed of 0 or less.
  return scaleTo(handleOf(obj), targetScaleFactor, speed, initialDelay, destroyAfterZoom, true);
}

Routine MorphUtils::_reboundExpand(Object* obj, float reboundScale, float speed, float initialDelay,
                                   bool destroyAdfterRebound, bool /*disableInput*/) {
  return runTween(handleOf(obj), initialDelay, [=](Object& o) {
    Vec3 baseScale = o.localScale();
    // A popped-in object starts at zero; rebounding from nothing would show nothing.
    if (baseScale.sqrMagnitude() < 1e-10f) baseScale = {1, 1, 1};
    // Changes something only when the base was replaced by (1, 1, 1): the object then shows at
    // full size before the first leg starts.
    o.setLocalScale(baseScale);
    // With a base of 1 and reboundScale 0.2 the legs run 1 to 1.2 and 1.2 to 1. Because the second
    // lands on the stored base and not on a computed inverse, repeated rebounds do not drift.
    const Vec3 targetForwardScale = baseScale + baseScale * reboundScale;
    return TweenPlan{{scaleLeg(baseScale, targetForwardScale, speed),
                      scaleLeg(targetForwardScale, baseScale, speed)},
                     destroyAdfterRebound};
  });
}

Routine MorphUtils::_reboundShrink(Object* obj, float reboundScale, bool sizeZero, float speed,
                                   float initialDelay, bool destroyAfterRebound,
                                   bool /*disableInput*/) {
  return runTween(handleOf(obj), initialDelay, [=](Object& o) {
    const Vec3 initialScale = o.localScale();
    // With a start of 1 and reboundScale 0.25 the squeeze goes to 0.75. At speed 2 it runs at 2 *
    // 1.5 = 3 and takes a third of a second; the second leg takes half a second.
    const Vec3 shrunkScale = initialScale - initialScale * reboundScale;
    // With sizeZero the second leg goes on shrinking from the squeezed scale down to nothing
    // instead of releasing.
    const Vec3 finalScale = sizeZero ? Vec3{0, 0, 0} : initialScale;
    // The squeeze is quicker than the release.
    return TweenPlan{{scaleLeg(initialScale, shrunkScale, speed, 1.5f),
                      scaleLeg(shrunkScale, finalScale, speed)},
                     destroyAfterRebound};
  });
}

}  // namespace pivora
