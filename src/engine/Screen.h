// The screen's shape as the platform reports it (its safe area), and rectangles on it.
#pragma once

namespace pivora {

class Renderer;

// A rectangle in output pixels, origin top-left, y down.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  float right() const { return x + w; }
  float bottom() const { return y + h; }
};

// One drawn renderer and the rectangle it covers on the output, as a backend reports it.
struct Drawn {
  const Renderer* renderer;
  ScreenRect rect;
};

// How far in from each edge the safe area begins, in the screen's own pixels: the parts that
// a notch, a camera cut-out or rounded corners may hide. All zero on a desktop window.
struct ScreenInsets {
  float top = 0, right = 0, bottom = 0, left = 0;
  constexpr bool operator==(const ScreenInsets&) const = default;
};

}  // namespace pivora
