// Quarter turns at a fixed, randomly drawn interval.
#include "animation/RandomRotator.h"

#include "animation/CalmMotion.h"
#include "animation/UtilityClass.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"

namespace pivora {

void RandomRotator::start() {
  // The field is both bound and result, so a second run would draw from the shortened value: 8 may
  // become 5, then 2.5 to 5.
  rotationIntervalInterval =
      Random::range(rotationIntervalInterval * 0.5f, rotationIntervalInterval);
  // Negated so that NaN, which fails every comparison, is refused too.
  if (!(rotationIntervalInterval > 0)) {
    Log::error("RandomRotator on " + gameObject().name() +
               ": rotationIntervalInterval must be above 0 seconds; not turning");
    return;
  }
  invokeRepeating(&RandomRotator::ShakeTheObject, 0.0, rotationIntervalInterval);
}

void RandomRotator::ShakeTheObject() {
  // Skips this turn only; the repetition goes on, so turning resumes once calm motion is off.
  if (CalmMotion::on()) return;
  startRoutine(UtilityClass::Rotate(&gameObject(), 1, rotationSpeed));
}

}  // namespace pivora
