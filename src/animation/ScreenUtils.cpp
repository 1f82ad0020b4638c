// Screen geometry read through the main camera.
#include "animation/ScreenUtils.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace pivora {

// Without a main camera every corner maps to the origin, so getScreenSize returns (0, 0) and
// whole-screen moves have no length.
Vec3 ScreenUtils::screenToWorld(Vec3 pixel) {
  Camera* camera = Camera::main();
  if (!camera) {
    Log::error(
        "ScreenUtils: no active camera tagged MainCamera in the scene; using the world origin");
    return {0, 0, 0};
  }
  return camera->screenToWorldPoint(pixel);
}

// Subtracting two opposite corners cancels the camera's position and leaves only the extent. The
// result is in whole world units: 11.25 gives 11 and 2.5 gives 2.
Vec2 ScreenUtils::getScreenSize() {
  const World& w = World::current();
  Vec3 far =
      screenToWorld({static_cast<float>(w.screenWidth()), static_cast<float>(w.screenHeight()), 0});
  Vec3 near = screenToWorld({0, 0, 0});
  Vec3 d = far - near;
  // nearbyint follows the default rounding mode, which sends halves to the even neighbour.
  return {std::nearbyint(d.x), std::nearbyint(d.y)};
}

// Middle of the full pixel area, which is not the camera's own centre when the safe-area insets
// are uneven.
Vec2 ScreenUtils::getScreenCenter() {
  const World& w = World::current();
  return screenToWorld({static_cast<float>(w.screenWidth()) * 0.5f,
                        static_cast<float>(w.screenHeight()) * 0.5f, 0})
      .xy();
}

// Pixel y counts from the bottom, so the top corners use the height and the bottom ones 0.
Vec2 ScreenUtils::getScreenExtremePoint(ScreenLocation screenPoint) {
  const World& w = World::current();
  float width = static_cast<float>(w.screenWidth());
  float height = static_cast<float>(w.screenHeight());
  switch (screenPoint) {
    case ScreenLocation::TopRight: return screenToWorld({width, height, 0}).xy();
    case ScreenLocation::TopLeft: return screenToWorld({0, height, 0}).xy();
    case ScreenLocation::BottomRight: return screenToWorld({width, 0, 0}).xy();
    case ScreenLocation::BottomLeft: return screenToWorld({0, 0, 0}).xy();
  }
  // Reached only by a value outside the enumeration.
  return {0, 0};
}

}  // namespace pivora
