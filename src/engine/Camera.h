// Orthographic camera looking along the depth axis; maps screen pixels to world points.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace pivora {

class Camera : public Component {
 public:
  // The design area: orthographicSize world units above and below the camera, and
  // designAspect times as wide as it is high. It is shown as large as it fits in the screen's
  // safe area, centred there; a taller screen shows more of the world above and below, a wider
  // one more at the sides.
  float orthographicSize = 5;
  float designAspect = 9.0f / 16.0f;
  // On a safe area wider than tall (a phone held sideways, a desktop window) the design area is
  // turned on its side: 2 x orthographicSize wide and designAspect times that high, so that a
  // screen's content is as large as when the phone is held upright, laid out for the width.
  bool turnsWide = false;
  Color backgroundColor{0.1f, 0.1f, 0.1f, 1};

  // Pixels are screen pixels, origin bottom-left, y up; depth is kept as given.
  Vec3 screenToWorldPoint(Vec3 pixel) const;
  Vec3 worldToScreenPoint(Vec3 world) const;
  // Screen pixels a world unit, and the pixel where the camera's own position shows: the
  // middle of the safe area.
  float pixelsPerUnit() const;
  Vec2 centrePixel() const;
  // Half the view's height and width in world units. With uneven insets the view is not
  // centred on the camera.
  float halfHeight() const;
  float halfWidth() const;
  // The design area is turned on its side (turnsWide, on a safe area wider than tall).
  bool wide() const;
  // The design area's half width and half height, as shown now.
  Vec2 designHalfSize() const;

  // The camera on the object tagged "MainCamera", or nullptr.
  static Camera* main();
};

}  // namespace pivora
