// Grow-in of one object after a wait.
#include "screens/Expander.h"

#include "animation/UtilityClass.h"
#include "engine/Object.h"
#include "presentation/Accessibility.h"

namespace pivora {

void Expander::start() {
  targetScale = gameObject().localScale();
  if (Accessibility::reduceMotion()) return;
  gameObject().setLocalScale(Vec3{0, 0, 0});
  startRoutine(UtilityClass::ZoomInOut(&gameObject(), targetScale.x, 5, waitTime, 0.1f));
}

}  // namespace pivora
