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

// Measures text for layout; the desktop backend installs a real one.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width and height in world units of `text` drawn at `size` world units per line.
  virtual Vec2 measure(const std::string& text, const std::string& font, float size, bool rtl) = 0;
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
  // Lines wider than this (world units, at scale 1) are scaled down to fit; 0 = no limit.
  float maxWidth = 0;
  Vec2 measured() const;
  Bounds worldBounds() const override;
};

}  // namespace pivora
