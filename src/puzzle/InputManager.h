// The puzzle's part of the input: touch tracking, the disc press and the input lock. The screens'
// InputRouter (screens/InputRouter.h) is an InputManager that adds the clicks by tag or name and
// the keys, in the frame's one order; the scenes carry the router.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RunState.h"
#include "puzzle/PuzzleRun.h"

namespace pivora {

class Object;

class InputManager : public Component {
 public:
  // 0 = free; every running disc turn holds it one lower.
  static inline RunField<PuzzleRun, int32_t, &PuzzleRun::inputCounter> inputCounter;
  float minSwipeDistX = 10;
  Vec2 startPosition;
  Vec2 lastTouchPos;
  bool touchEnded = true;
  bool checkForClick = true;

  // The puzzle alone (no router): touch tracking and the disc press.
  void update() override;
  // A click on one object (or on nothing): the puzzle has no clicks of its own; the router
  // dispatches them by tag or name. Nothing while the lock is taken.
  virtual void OnClick(Object* touchedObject);
  // A press on a disc: it turns, unless the lock is taken (a tap's press and the Enter key).
  void pressDisc(Object& touched);
  // The back action, as the Escape key: the router's.
  virtual void OnBack() {}
  static void DisableInput();
  static void EnableInput();

 protected:
  // The first touch's phases: where it began, where it is, whether it ended as a swipe.
  void trackTouch();
  // The primary pointer went up this frame at the end of a touch that was no swipe.
  bool clickReleased() const;
  // A press on the disc under the pointer, when the pointer went down this frame.
  void pressUnderPointer();
  // The object under the primary pointer, through the main camera; nothing when none is hit.
  static Object* objectUnderPointer();

 public:
  // Holds one unit of the lock for its lifetime, so a turn routine destroyed mid-turn
  // (scene replaced, host gone, step throwing) still gives the lock back.
  class LockGuard {
   public:
    // Guards alive now, counted apart from the lock itself: only turn routines hold one, so
    // checks can tell a lock held by a running turn from one that was never given back.
    static inline RunField<PuzzleRun, int32_t, &PuzzleRun::lockHeld> held;
    // The run the unit was taken from gets it back, whichever world shows when the turn ends.
    LockGuard() : run_(RunState::current().part<PuzzleRun>()) {
      --run_.inputCounter;
      ++run_.lockHeld;
    }
    ~LockGuard() {
      ++run_.inputCounter;
      --run_.lockHeld;
    }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;

   private:
    PuzzleRun& run_;
  };
};

}  // namespace pivora
