// Drawing components as data: a sprite from the art kit and a text label. Backends draw them.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace pivora {

enum class TextAlign { Left, Center, Right };

class Renderer : public Component {
 public:
  int sortingOrder = 0;
  // World box of what is drawn, for layout and enclosing boxes.
  virtual Bounds worldBounds() const = 0;
};

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(std::string s, Vec2 sz, Color c = {}) : sprite(std::move(s)), size(sz), color(c) {}
  std::string sprite;  // an art-kit shape name
  Vec2 size{1, 1};     // world units at scale 1
  Color color;
  Bounds worldBounds() const override;
};

// A text as laid out in its box, in world units at its object's scale 1.
struct TextBlock {
  Vec2 size;
  float characterSize = 0;  // the size it is drawn at: its own, or less where it must shrink
};

class TextMesh;

// Lays texts out for the game's own layout (a panel that grows to hold its text); the
// backends install one that measures with their fonts.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextBlock layout(const TextMesh& text) = 0;
  static void install(TextMeasurer* m);
  static TextMeasurer* installed();
};

class TextMesh : public Renderer {
 public:
  std::string text;
  std::string font = "bold";   // a font role the backend resolves: "bold" or "regular"
  float characterSize = 0.5f;  // line height in world units
  Color color;
  TextAlign alignment = TextAlign::Center;
  bool rightToLeft = false;  // paragraph direction
  float lineSpacing = 1.0f;
  // The least distance from one line to the next, in ems; 0 leaves it to the fonts.
  float linePitch = 0;
  // The box the text is laid out in, world units at scale 1 (0: no limit). Lines wider than
  // maxWidth break at their spaces; a block that still does not fit the box is drawn smaller,
  // at the largest size that fits but never below minSize, and only a word wider than the box
  // at minSize is scaled down to the width.
  float maxWidth = 0;
  float maxHeight = 0;
  float minSize = 0;
  // As the installed measurer lays it out, or a rough estimate where there is none.
  TextBlock block() const;
  Bounds worldBounds() const override;
};

}  // namespace pivora
