// Keeping a shadow's offset as seen while its parent turns.
#include "animation/DropShadow.h"

#include "engine/Object.h"

namespace pivora {

void DropShadow::update() {
  Object* parent = gameObject().parent();
  if (!parent) return;
  const float angle = parent->rotation();
  if (angle == placedFor_) return;
  placedFor_ = angle;
  // The parent's turn undone: its local axes are turned by `angle` counter-clockwise.
  const float r = -angle * 3.14159265f / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  gameObject().setLocalPosition({offset.x * c - offset.y * s, offset.x * s + offset.y * c, depth});
}

}  // namespace pivora
