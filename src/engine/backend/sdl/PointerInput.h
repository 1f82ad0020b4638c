// SDL's mouse, finger and key events as the runtime's input frames, for every window on SDL
// (the desktop's and the browser page's): the first finger or the left mouse button is the
// pointer, one pointer phase a frame, the game's keys by name.
#pragma once

#include <SDL.h>

#include <deque>
#include <functional>
#include <vector>

#include "engine/Input.h"

namespace pivora::sdl {

class PointerInput {
 public:
  // Window coordinates (SDL's mouse units) to the runtime's screen positions.
  using ToScreen = std::function<Vec2(float windowX, float windowY)>;

  // Takes an input event; false for any other event (and for keys the game has no use for),
  // which the window handles itself. Fingers arrive in window units of `windowW` x `windowH`.
  bool take(const SDL_Event& e, const ToScreen& toScreen, int windowW, int windowH);
  // This frame's input. A frame caught up after a sleep takes no events: nothing new
  // happened in it.
  InputFrame next(bool takeEvents);
  // Nothing waiting and no pointer held: the window may sleep.
  bool idle() const { return pointer_.empty() && keys_.empty() && !held_; }
  // A press or a release of the pointer, or a key, waits for a frame: a change the player
  // looks for at once (a move of the held pointer is not).
  bool pressWaiting() const;
  // Pointer phases not yet handed out are dropped (a script is the only pointer).
  void dropPointer() { pointer_.clear(); }

 private:
  struct PointerEvent {
    TouchPhase phase;
    Vec2 position;
  };
  std::deque<PointerEvent> pointer_;
  std::vector<Key> keys_;
  Modifiers modifiers_;
  bool held_ = false;
  Vec2 pointerPos_;
  SDL_FingerID primaryFinger_ = -1;
  bool primaryIsFinger_ = false;
};

}  // namespace pivora::sdl
