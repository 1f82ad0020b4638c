// Orthographic camera looking along the depth axis; maps screen pixels to world points.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace pivora {

class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the view height in world units
  Color backgroundColor{0.1f, 0.1f, 0.1f, 1};

  // Pixels are logical screen pixels, origin bottom-left, y up; depth is kept as given.
  Vec3 screenToWorldPoint(Vec3 pixel) const;
  Vec3 worldToScreenPoint(Vec3 world) const;
  float halfWidth() const;

  // The camera on the object tagged "MainCamera", or nullptr.
  static Camera* main();
};

}  // namespace pivora
