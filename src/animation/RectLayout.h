// A local layout rectangle on an object: what a laid-out part measures by, instead of its drawing.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace pivora {

// Centre and size in world units, relative to the object's own position and unscaled.
// UtilityClass::GetMaxBounds measures a drawn part that carries one by this rectangle.
class RectLayout : public Component {
 public:
  RectLayout() = default;
  RectLayout(Vec2 c, Vec2 s) : center(c), size(s) {}
  Vec2 center;
  Vec2 size;
};

}  // namespace pivora
