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
    // obj is never null here: it was checked before the first leg and after each wait, and nothing
    // waits between legs.
    const TweenStep step = leg.begin(*obj);
    World& w = World::current();
    const float startTime = w.time();
    const double preciseStart = w.timePrecise();
    // The float clock's rate is worked out in float, as every tween has always rounded it.
    auto rateNow = [&]() -> double {
      if (leg.preciseSeconds > 0) return (w.timePrecise() - preciseStart) / leg.preciseSeconds;
      const float elapsed = w.time() - startTime;
      return leg.overSeconds ? elapsed / leg.speed : elapsed * leg.speed * leg.factor;
    };
    for (;;) {
      const double rate = rateNow();
      // Judged before the step but acted on after it, so the failing rate is still written: at
      // speed 5, 0.19 s gives 0.95 and 0.21 s gives 1.05, which a clamping step turns into the end
      // value.
      const bool goesOn = leg.belowOne ? rate < 1 : rate <= 1;
      if (leg.testFirst && !goesOn) break;
      step(*obj, rate);
      co_await endOfFrame();
      // Looked up again because the object may have been destroyed during the wait.
      obj = h.get();
      if (!obj) co_return;
      if (!goesOn) break;
    }
    if (leg.land) leg.land(*obj);
  }
  if (tween.destroyAtEnd) obj->destroy();
  if (tween.restAFrame) co_await nextFrame();
}

}  // namespace pivora
