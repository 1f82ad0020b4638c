// Staggered reveal of an object's children, each popping in with a small bounce.
#include "screens/DelayedEnabler.h"

#include "animation/UtilityClass.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "presentation/Accessibility.h"

namespace pivora {

// Hides the object's children at start and brings them back after a delay. start records each
// child's scale before setting it to zero, and enableChildren later restores it, at once or
// through a zoom.
void DelayedEnabler::start() {
  childern.clear();
  childScaleDictonary.clear();
  for (Object* child : gameObject().children()) {
    childern.push_back(child->handle());
    childScaleDictonary[child] = child->localScale();
    child->setLocalScale(Vec3{0, 0, 0});
  }
  startRoutine(enableChildren());
}

Routine DelayedEnabler::enableChildren() {
  co_await seconds(initialDelay);
  for (const ObjectHandle& h : childern) {
    Object* child = h.get();
    // A child may have been destroyed during the wait; its handle then gives null and it is
    // skipped.
    if (!child) continue;
    const Vec3 authored = childScaleDictonary[child];
    if (animateOnEnable) {
      // Each child draws its own delay and its zoom runs separately, so the children overlap
      // instead of queueing.
      const float delay = Random::range(0.0f, 0.25f);
      if (Accessibility::reduceMotion())
        child->setLocalScale(authored);
      else
        startRoutine(UtilityClass::ZoomInOut(child, authored.x, 5, delay, 0.25f));
    } else {
      child->setLocalScale(authored);
    }
  }
}

}  // namespace pivora
