// Cycles its object's text or sprite colour through the four pie colours of the theme.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace pivora {

class TextMesh;
class SpriteRenderer;

class ColorLerp : public Component {
 public:
  int32_t colorIndex = 0;  // authored, 0..3: the cycle starts one step past it
  float speed = 0.5f;      // progress per second of one transition
  float lerpFactor = 0;
  float startTime = 0;
  std::array<Color, 4> colors{};  // PIE_0..PIE_3 of the theme at creation
  int32_t currentIndex = 0;
  Color currentColor;
  Color targetColor;
  // The object's own displays, where present.
  TextMesh* textMesh = nullptr;
  SpriteRenderer* spriteRenderer = nullptr;

  void awake() override;
  void update() override;

 private:
  void nextTransition();
  void show(Color c);
};

}  // namespace pivora
