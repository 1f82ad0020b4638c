// The screen's shape as the platform reports it: its size in pixels and its safe area.
#pragma once

namespace pivora {

// How far in from each edge the safe area begins, in the screen's own pixels: the parts that
// a notch, a camera cut-out or rounded corners may hide. All zero on a desktop window.
struct ScreenInsets {
  float top = 0, right = 0, bottom = 0, left = 0;
  constexpr bool operator==(const ScreenInsets&) const = default;
};

}  // namespace pivora
