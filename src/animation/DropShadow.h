// A shadow that stays below and to the right of its parent however the parent turns: a disc's
// shadow must not swing round with the disc.
#pragma once

#include <cmath>

#include "engine/Component.h"
#include "engine/Math.h"

namespace pivora {

class DropShadow : public Component {
 public:
  Vec2 offset{0, 0};  // as seen, in the parent's own units
  float depth = 0.01f;
  void start() override { update(); }
  void update() override;

 private:
  float placedFor_ = NAN;  // the parent's turn the shadow was last placed for
};

}  // namespace pivora
