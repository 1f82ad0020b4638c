// The visible screen in world units: its size, centre and corners, through the main camera.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace pivora {

class ScreenUtils : public Component {
 public:
  enum class ScreenLocation : int32_t {
    TopRight = 0,
    TopLeft = 1,
    BottomRight = 2,
    BottomLeft = 3
  };

  // World width and height, each rounded to a whole number (halves to even).
  static Vec2 getScreenSize();
  static Vec2 getScreenCenter();
  // Any value outside the enumeration gives (0, 0).
  static Vec2 getScreenExtremePoint(ScreenLocation screenPoint);

  // The main camera's world point for a pixel (origin bottom-left); with no main camera in
  // the scene it writes an error line and gives (0, 0, 0).
  static Vec3 screenToWorld(Vec3 pixel);
};

}  // namespace pivora
