// The tile press: a squeeze and a release on normalised time.
#include "animation/AnimationUtils.h"

#include "animation/EasingProvider.h"
#include "animation/Tween.h"
#include "animation/UtilityClass.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace pivora {

Routine AnimationUtils::_ScaleAnimation(Object* go, float speed, Ease ease) {
  return runTween(handleOf(go), {}, [=](Object& o) {
    if (!(speed > 0)) return TweenPlan{};
    const Vec3 normalScale = o.localScale();
    const Vec3 strechedScale = normalScale * 0.15f;
    // Here speed is a duration in seconds. No exact end: the last step's scale stands.
    auto leg = [=](Vec3 from, Vec3 to) {
      return TweenLeg{
          .speed = speed, .overSeconds = true, .begin = [=](Object&) {
            return TweenStep([=](Object& g, float rate) {
              g.setLocalScale(UtilityClass::VectorLerp(from, to, EasingProvider::get(ease, rate)));
            });
          }};
    };
    return TweenPlan{.legs = {leg(normalScale, strechedScale), leg(strechedScale, normalScale)},
                     .restAFrame = true};
  });
}

}  // namespace pivora
