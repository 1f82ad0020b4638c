// Fits a backdrop to the camera's view whenever the screen's shape changes.
#include "animation/ScreenCover.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace pivora {

void ScreenCover::awake() { fit(); }

void ScreenCover::start() { fit(); }

void ScreenCover::update() {
  if (fittedFor_ != World::current().screenShape()) fit();
}

void ScreenCover::fit() {
  Camera* cam = Camera::main();
  if (!cam) return;
  fittedFor_ = World::current().screenShape();
  const Vec3 scale = gameObject().lossyScale();
  if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return;
  // Centred on the camera, as popups are; with uneven safe-area insets the view's middle is off
  // the camera's, so the cover reaches as far on both sides as the farther edge.
  const World& w = World::current();
  const Vec2 mid = cam->centrePixel();
  const float ppu = cam->pixelsPerUnit();
  const float offX = std::fabs(mid.x - static_cast<float>(w.screenWidth()) * 0.5f) / ppu;
  const float offY = std::fabs(mid.y - static_cast<float>(w.screenHeight()) * 0.5f) / ppu;
  const Vec2 size{(cam->halfWidth() * 2 + (offX + margin) * 2) / std::fabs(scale.x),
                  ((cam->halfHeight() + reach + offY + margin) * 2) / std::fabs(scale.y)};
  if (auto* sprite = gameObject().getComponent<SpriteRenderer>()) sprite->size = size;
  if (auto* box = gameObject().getComponent<BoxCollider>()) box->size = size;
}

}  // namespace pivora
