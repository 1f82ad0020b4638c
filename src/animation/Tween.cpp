// The tween loop.
#include "animation/Tween.h"

#include "engine/Object.h"
#include "engine/World.h"

namespace pivora {

ObjectHandle handleOf(const Object* o) { return o ? o->handle() : ObjectHandle{}; }

Routine runTween(ObjectHandle h, std::optional<float> delay,
                 std::function<TweenPlan(Object&)> plan) {
  if (delay) co_await seconds(*delay);
  Object* obj = h.get();
  if (!obj) co_return;
  TweenPlan tween = plan(*obj);
  for (const TweenLeg& leg : tween.legs) {
    // Runs only after the previous leg ends, so it can read the scale or angle that leg left.
    const TweenStep step = leg.begin(*obj);
    const float startTime = World::current().time();
    float rate = 0;
    do {
      const float elapsed = World::current().time() - startTime;
      // At speed 5, factor 1, 0.25 s gives 1.25: a step must accept rates above 1.
      rate = leg.overSeconds ? elapsed / leg.speed : elapsed * leg.speed * leg.factor;
      step(*obj, rate);
      co_await endOfFrame();
      // The wait may outlive the object, so the old pointer cannot be reused.
      obj = h.get();
      if (!obj) co_return;
    } while (leg.belowOne ? rate < 1 : rate <= 1);
    if (leg.land) leg.land(*obj);
  }
  // Still non-null here, as every wait above is followed by a check.
  if (tween.destroyAtEnd) obj->destroy();
  if (tween.restAFrame) co_await nextFrame();
}

}  // namespace pivora
