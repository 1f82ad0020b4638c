// Screen-to-world mapping of the orthographic camera.
#include "engine/Camera.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/World.h"

namespace pivora {

namespace {
float aspectOf(const World& w) {
  return static_cast<float>(w.screenWidth()) / static_cast<float>(std::max(1, w.screenHeight()));
}
}  // namespace

float Camera::halfHeight() const {
  const float aspect = aspectOf(gameObject().world());
  // Narrower than the design area: keep its width and show more above and below.
  return aspect < designAspect ? orthographicSize * designAspect / aspect : orthographicSize;
}

float Camera::halfWidth() const { return halfHeight() * aspectOf(gameObject().world()); }

Vec3 Camera::screenToWorldPoint(Vec3 px) const {
  const World& w = gameObject().world();
  Vec3 c = gameObject().position();
  float sx = px.x / static_cast<float>(w.screenWidth());
  float sy = px.y / static_cast<float>(w.screenHeight());
  return {c.x + (sx * 2 - 1) * halfWidth(), c.y + (sy * 2 - 1) * halfHeight(), px.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 p) const {
  const World& w = gameObject().world();
  Vec3 c = gameObject().position();
  float sx = ((p.x - c.x) / halfWidth() + 1) * 0.5f;
  float sy = ((p.y - c.y) / halfHeight() + 1) * 0.5f;
  return {sx * static_cast<float>(w.screenWidth()), sy * static_cast<float>(w.screenHeight()),
          p.z - c.z};
}

Camera* Camera::main() {
  Object* o = World::current().findWithTag("MainCamera");
  return o ? o->getComponent<Camera>() : nullptr;
}

}  // namespace pivora
