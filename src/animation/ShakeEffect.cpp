// The shake: three eased legs about z, repeated by the runtime at a fixed interval.
#include "animation/ShakeEffect.h"

#include "animation/CalmMotion.h"
#include "animation/UtilityClass.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"

namespace pivora {

void ShakeEffect::start() {
  if (randomize) shakeInterval = Random::range(5.0f, 10.0f);
  if (!(shakeInterval > 0)) {
    Log::error("ShakeEffect on " + gameObject().name() +
               ": shakeInterval must be above 0 seconds; not shaking");
    return;
  }
  invokeRepeating(&ShakeEffect::ShakeTheObject, 0.0, shakeInterval);
}

void ShakeEffect::ShakeTheObject() {
  if (CalmMotion::on()) return;
  startRoutine(_PerformShake());
}

Routine ShakeEffect::_PerformShake() {
  // A routine of this component's own: it ends with the component, so `this` stays valid.
  Object* self = &gameObject();
  co_await startRoutine(UtilityClass::_Rotate(self, 0, shakeAmplitude, shakeDuration, ease));
  co_await startRoutine(
      UtilityClass::_Rotate(self, shakeAmplitude, -shakeAmplitude, shakeDuration, ease));
  co_await startRoutine(UtilityClass::_Rotate(self, -shakeAmplitude, 0, shakeDuration, ease));
}

}  // namespace pivora
