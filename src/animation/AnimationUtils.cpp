// The tile press: a squeeze and a release on normalised time.
#include "animation/AnimationUtils.h"

#include "animation/EasingProvider.h"
#include "animation/UtilityClass.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace pivora {
namespace {
float now() { return World::current().time(); }

Routine squeeze(ObjectHandle h, float speed, Ease ease) {
  Object* go = h.get();
  if (!go || !(speed > 0)) co_return;
  Vec3 normalScale = go->localScale();
  Vec3 strechedScale = normalScale * 0.15f;
  const Vec3 from[2] = {normalScale, strechedScale};
  const Vec3 to[2] = {strechedScale, normalScale};
  for (int phase = 0; phase < 2; ++phase) {
    float startTime = now();
    float lerpFactor = 0;
    do {
      // Here speed is a duration in seconds.
      lerpFactor = (now() - startTime) / speed;
      go->setLocalScale(
          UtilityClass::VectorLerp(from[phase], to[phase], EasingProvider::get(ease, lerpFactor)));
      co_await endOfFrame();
      go = h.get();
      if (!go) co_return;
    } while (lerpFactor <= 1);
  }
  co_await nextFrame();
}
}  // namespace

Routine AnimationUtils::_ScaleAnimation(Object* go, float speed, Ease ease) {
  return squeeze(go ? go->handle() : ObjectHandle{}, speed, ease);
}

}  // namespace pivora
