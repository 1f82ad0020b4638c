// The input dispatcher: disc presses, clicks by tag or name, the back and solve keys, the input
// lock.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace pivora {

class Object;

class InputManager : public Component {
 public:
  // 0 = free; every running disc turn holds it one lower.
  static inline int32_t inputCounter = 0;
  float minSwipeDistX = 10;
  Vec2 startPosition;
  Vec2 lastTouchPos;
  bool touchEnded = true;
  bool checkForClick = true;

  void update() override;
  void OnClick(Object* touchedObject);
  // A press on a disc: it turns, unless the lock is taken (a tap's press and the Enter key).
  void pressDisc(Object& touched);
  void OnBack();
  static void DisableInput();
  static void EnableInput();

  // Holds one unit of the lock for its lifetime, so a turn routine destroyed mid-turn
  // (scene replaced, host gone, step throwing) still gives the lock back.
  class LockGuard {
   public:
    // Guards alive now, counted apart from the lock itself: only turn routines hold one, so
    // checks can tell a lock held by a running turn from one that was never given back.
    static inline int32_t held = 0;
    LockGuard() {
      --inputCounter;
      ++held;
    }
    ~LockGuard() {
      ++inputCounter;
      --held;
    }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;
  };
};

}  // namespace pivora
