// A panel laid out round what it holds: its parts stacked from the top down, each text as tall
// as it lays out in its box, and the panel as tall as they need, as far as the screen has room.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace pivora {

class StackLayout : public Component {
 public:
  struct Part {
    ObjectHandle object;
    float height = 0;  // a part of fixed height; 0 for a text, which is as tall as it lays out
    float gapBelow = 0;
    // Put at the same height (the other buttons of a row).
    std::vector<ObjectHandle> beside;
  };
  // Top to bottom; positions are this object's local ones, and only y changes.
  std::vector<Part> parts;
  // The panel: its sprite and box grow to hold the parts, and the sprites under it (its rim and
  // shadow) grow with it. Its centre stays on the parts' middle line (x and z as placed).
  ObjectHandle panel;
  float padding = 0.3f;  // above the first part and below the last
  // Where the panel stands: its middle at `anchorY`, or its top there (`fromTop`).
  float anchorY = 0;
  bool fromTop = false;
  // The tallest the panel may grow; beyond it the texts shrink to share what is left.
  float maxHeight = 9.0f;
  // Kept at the panel's top right corner, this far in (the close button).
  ObjectHandle corner;
  Vec2 cornerInset{0.33f, 0.33f};

  // At once, so that the first frame drawn shows the parts in place, and again as it starts,
  // once every text has been filled in.
  void awake() override { layout(); }
  void start() override { layout(); }
  // Lays the parts out again (the texts changed).
  void layout();
  // The panel's height after the last layout.
  float height() const { return height_; }

 private:
  float height_ = 0;
};

}  // namespace pivora
