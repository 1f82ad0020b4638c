// Fits a backdrop to the camera's view whenever the screen's shape changes.
#include "animation/ScreenCover.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace pivora {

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
  const Vec2 size{(cam->halfWidth() * 2 + margin * 2) / std::fabs(scale.x),
                  (cam->halfHeight() * 2 * viewsHigh + margin * 2) / std::fabs(scale.y)};
  if (auto* sprite = gameObject().getComponent<SpriteRenderer>()) sprite->size = size;
  if (auto* box = gameObject().getComponent<BoxCollider>()) box->size = size;
}

}  // namespace pivora
