// A panel laid out round what it holds: its parts stacked from the top down, each text as tall
// as it lays out in its box, and the panel as tall as they need, as far as the screen has room.
// On a wide screen a panel may stand wider, its parts in columns side by side.
#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace pivora {

class TextMesh;

class StackLayout : public Component {
 public:
  struct Part {
    ObjectHandle object;
    float height = 0;  // a part of fixed height; 0 for a text, which is as tall as it lays out
    float gapBelow = 0;
    // Put at the same height (the other buttons of a row).
    std::vector<ObjectHandle> beside;
    // The column it stands in on a wide screen, 0 the first (from the left).
    int column = 0;
    // Only on a wide screen (room kept in a column); no room on a tall one.
    bool wideOnly = false;
    // On a wide screen: moved this far along its row, and standing in the row of the part
    // before it rather than in a row of its own.
    float wideDx = 0;
    bool wideBeside = false;
    // Drawn this many times its size on a wide screen (a fixed part's height with it).
    float wideScale = 1;
  };
  // Top to bottom; positions are this object's local ones, and only y changes (and x on a wide
  // screen, where a part moves with its column).
  std::vector<Part> parts;
  // The panel: its sprite and box grow to hold the parts, and the sprites under it (its rim and
  // shadow) grow with it. Its centre stays on the parts' middle line (x and z as placed).
  ObjectHandle panel;
  float padding = 0.3f;  // above the first part and below the last
  // Where the panel stands: its middle at `anchorY`, or its top there (`fromTop`).
  float anchorY = 0;
  bool fromTop = false;
  // The tallest the panel may grow; beyond it the texts shrink to share what is left, all that
  // had to shrink of one authored size at one size.
  float maxHeight = 9.0f;
  // Kept at the panel's top right corner, this far in (the close button).
  ObjectHandle corner;
  Vec2 cornerInset{0.33f, 0.33f};
  // On a wide screen (the camera's design area turned on its side): the panel this wide, its
  // parts in their columns, each column stacked from its top and the columns centred on the
  // panel's middle line, and the texts as much wider as their column is; no taller than
  // wideMaxHeight. A wideWidth of 0 lays the panel out as on a tall screen.
  float wideWidth = 0;
  float wideMaxHeight = 5.0f;
  // The columns' widths, left to right, when not all alike (they fill wideWidth).
  std::vector<float> wideColumnWidths;
  // In Arabic the columns run from the right, the first at the right.
  bool wideFromRightInArabic = false;
  // Where the panel stands on a wide screen, when not where it stands on a tall one: its
  // parts and panel moved by x, and its middle at y (its top, with wideFromTop).
  std::optional<Vec2> wideAnchor;
  bool wideFromTop = false;

  // At once, so that the first frame drawn shows the parts in place, and again as it starts,
  // once every text has been filled in, and whenever the screen changes shape.
  void awake() override { layout(); }
  void start() override { layout(); }
  void update() override;
  // Lays the parts out again (the texts changed).
  void layout();
  // The panel's height after the last layout.
  float height() const { return height_; }
  // The texts the last layout drew smaller than their own size, to fit the room, in groups of
  // one authored size (each group drawn at one size).
  const std::vector<std::vector<const TextMesh*>>& shrunk() const { return shrunk_; }

 private:
  // What the parts were authored with: their sizes and boxes, and where they stood on a tall
  // screen, put back as the panel leaves a wide one (a tall screen's x is never touched: a
  // part may be placed in x by another, as a row mirrored in Arabic).
  struct Authored {
    float size = 0, maxWidth = 0, maxHeight = 0;
    bool resized = false;  // drawn at the least size of the texts that had to shrink
    float tallX = 0, tallMaxWidth = 0;
    Vec3 tallScale{1, 1, 1};
    std::vector<float> tallBesideX;
  };
  void remember();
  bool wideNow() const;

  float height_ = 0;
  std::vector<std::vector<const TextMesh*>> shrunk_;
  bool remembered_ = false;
  std::vector<Authored> authored_;
  float panelWidth_ = 0, tallCornerX_ = 0, tallPanelX_ = 0;
  bool wasWide_ = false;
  long laidFor_ = -1;
};

}  // namespace pivora
