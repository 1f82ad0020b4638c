// Mouse and finger events into one pointer, a phase a frame; keys into the game's keys.
#include "engine/backend/sdl/PointerInput.h"

#include <optional>

#include "engine/backend/sdl/Keys.h"

namespace pivora::sdl {

bool PointerInput::take(const SDL_Event& e, const ToScreen& toScreen, int windowW, int windowH) {
  const auto w = static_cast<float>(windowW), h = static_cast<float>(windowH);
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || held_)
        return true;
      primaryIsFinger_ = false;
      pointer_.push_back({TouchPhase::Began, toScreen(static_cast<float>(e.button.x),
                                                      static_cast<float>(e.button.y))});
      held_ = true;
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !held_ || primaryIsFinger_) return true;
      pointer_.push_back({TouchPhase::Moved, toScreen(static_cast<float>(e.motion.x),
                                                      static_cast<float>(e.motion.y))});
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !held_ ||
          primaryIsFinger_)
        return true;
      pointer_.push_back({TouchPhase::Ended, toScreen(static_cast<float>(e.button.x),
                                                      static_cast<float>(e.button.y))});
      held_ = false;
      return true;
    case SDL_FINGERDOWN:
      if (held_) return true;  // only the first finger is the pointer
      primaryIsFinger_ = true;
      primaryFinger_ = e.tfinger.fingerId;
      pointer_.push_back({TouchPhase::Began, toScreen(e.tfinger.x * w, e.tfinger.y * h)});
      held_ = true;
      return true;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (!held_ || !primaryIsFinger_ || e.tfinger.fingerId != primaryFinger_) return true;
      const bool up = e.type == SDL_FINGERUP;
      pointer_.push_back(
          {up ? TouchPhase::Ended : TouchPhase::Moved, toScreen(e.tfinger.x * w, e.tfinger.y * h)});
      if (up) held_ = false;
      return true;
    }
    case SDL_KEYDOWN: {
      const std::optional<Key> key = gameKey(e.key.keysym.sym);
      if (!key) return false;
      if (e.key.repeat) return true;
      keys_.push_back(*key);
      // Held with any of a frame's keys counts for the frame.
      const Modifiers m = gameModifiers(e.key.keysym.mod);
      modifiers_.shift = modifiers_.shift || m.shift;
      modifiers_.ctrl = modifiers_.ctrl || m.ctrl;
      return true;
    }
    default: return false;
  }
}

bool PointerInput::pressWaiting() const {
  if (!keys_.empty()) return true;
  for (const PointerEvent& e : pointer_)
    if (e.phase != TouchPhase::Moved) return true;
  return false;
}

InputFrame PointerInput::next(bool takeEvents) {
  InputFrame in;
  if (!takeEvents) {
    in.pointerHeld = held_ && pointer_.empty();
    if (in.pointerHeld) in.touches.push_back({0, TouchPhase::Stationary, pointerPos_});
    in.pointerPosition = pointerPos_;
    return in;
  }
  in.keysDown.swap(keys_);
  in.modifiers = modifiers_;
  modifiers_ = {};
  // One phase of the pointer per frame, so a quick click still shows its press and its
  // release in two frames, as a tap on a phone does.
  bool down = false;
  if (!pointer_.empty()) {
    PointerEvent ev = pointer_.front();
    pointer_.pop_front();
    // Consecutive moves collapse into the latest position.
    while (ev.phase == TouchPhase::Moved && !pointer_.empty() &&
           pointer_.front().phase == TouchPhase::Moved) {
      ev = pointer_.front();
      pointer_.pop_front();
    }
    pointerPos_ = ev.position;
    in.touches.push_back({0, ev.phase, ev.position});
    in.pointerDown = ev.phase == TouchPhase::Began;
    in.pointerUp = ev.phase == TouchPhase::Ended;
    down = ev.phase != TouchPhase::Ended;
  } else {
    // Still held since an earlier frame?
    if (held_) in.touches.push_back({0, TouchPhase::Stationary, pointerPos_});
    down = held_;
  }
  in.pointerHeld = down;
  in.pointerPosition = pointerPos_;
  return in;
}

}  // namespace pivora::sdl
