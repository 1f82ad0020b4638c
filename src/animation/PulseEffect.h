// Breathes: its object grows and shrinks a little, and its sprite and its children's brighten
// and fade, on a slow sine, for as long as it lives.
#pragma once

#include "engine/Component.h"

namespace pivora {

class PulseEffect : public Component {
 public:
  float period = 1.2f;  // seconds from small to large and back
  float smallScale = 1.0f;
  float largeScale = 1.15f;
  float faintAlpha = 0.3f;  // the sprite's alpha when small; its own colour keeps the rest
  float strongAlpha = 0.95f;

  void start() override;
  void update() override;

 private:
  float startedAt_ = 0;
};

}  // namespace pivora
