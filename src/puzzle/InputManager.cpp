// The puzzle's input: the first touch followed, a disc turned on its press, the input lock.
#include "puzzle/InputManager.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "puzzle/DiscManager.h"

namespace pivora {

Object* InputManager::objectUnderPointer() {
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  const Vec2 pixel = Input::mousePosition();
  const Vec3 point = cam->screenToWorldPoint(Vec3{pixel.x, pixel.y, 0});
  return world().hitTest(point.xy());
}

void InputManager::trackTouch() {
  if (Input::touchCount() == 0) return;
  const Touch touch = Input::getTouch(0);
  switch (touch.phase) {
    case TouchPhase::Began:
      startPosition = lastTouchPos = touch.position;
      touchEnded = false;
      break;
    case TouchPhase::Moved: lastTouchPos = touch.position; break;
    case TouchPhase::Ended: {
      // Only sideways travel makes a swipe; vertical travel still clicks.
      const float d = std::fabs(lastTouchPos.x - startPosition.x);
      // The distance runs to the last Moved position, not to where the touch ended. With the
      // default of 10, a travel of exactly 10 still counts as a click and 11 is a swipe.
      checkForClick = !(d > minSwipeDistX);
      touchEnded = true;
      break;
    }
    default: break;
  }
}

// Both flags start true, so a mouse that never produces a touch still clicks.
bool InputManager::clickReleased() const {
  return touchEnded && checkForClick && Input::getMouseButtonUp(0);
}

void InputManager::pressUnderPointer() {
  if (Input::getMouseButtonDown(0) && inputCounter >= 0) {
    if (Object* touched = objectUnderPointer()) pressDisc(*touched);
  }
}

void InputManager::update() {
  trackTouch();
  pressUnderPointer();
}

void InputManager::OnClick(Object*) {}

void InputManager::pressDisc(Object& touched) {
  // The lock is tested again here because this can be called without going through
  // pressUnderPointer.
  if (inputCounter < 0 || !touched.compareTag("Disc")) return;
  DiscManager* disc = touched.getComponent<DiscManager>();
  if (!disc) return;
  if (world().sceneName() == "Tutorial") {
    startRoutine(disc->RotateDiscTutorial(1));
  } else {
    // One quarter turn at rotation speed 15; the tutorial's routine takes no speed from its
    // caller.
    startRoutine(disc->_rotateDisc(1, 15));
  }
}

// The lock is a count, not a flag: after two calls it stands at -2, and input returns only after
// two calls of EnableInput.
void InputManager::DisableInput() { --inputCounter; }

void InputManager::EnableInput() { ++inputCounter; }

}  // namespace pivora
