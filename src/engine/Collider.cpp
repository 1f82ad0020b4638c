// Point-in-shape tests through the object's world transform.
#include "engine/Collider.h"

#include <cmath>

#include "engine/Object.h"

namespace pivora {

Vec3 Collider::worldCenter() const { return gameObject().transformPoint({offset.x, offset.y, 0}); }

namespace {
// A shape shrunk to nothing (an object popping in from scale 0) covers no point; without this,
// the inverse transform maps every point onto its centre.
bool collapsed(const Object& o) {
  const Vec3 s = o.lossyScale();
  return s.x == 0 || s.y == 0;
}
}  // namespace

bool CircleCollider::contains(Vec2 p) const {
  if (collapsed(gameObject())) return false;
  Vec3 local = gameObject().inverseTransformPoint({p.x, p.y, gameObject().position().z});
  float dx = local.x - offset.x, dy = local.y - offset.y;
  const float r = radius + reach;
  return dx * dx + dy * dy <= r * r;
}

bool BoxCollider::contains(Vec2 p) const {
  if (collapsed(gameObject())) return false;
  Vec3 local = gameObject().inverseTransformPoint({p.x, p.y, gameObject().position().z});
  return std::fabs(local.x - offset.x) <= size.x * 0.5f + reach &&
         std::fabs(local.y - offset.y) <= size.y * 0.5f + reach;
}

float CircleCollider::localBound() const { return std::fabs(radius) + std::fabs(reach); }

float BoxCollider::localBound() const {
  return std::hypot(std::fabs(size.x) * 0.5f + std::fabs(reach),
                    std::fabs(size.y) * 0.5f + std::fabs(reach));
}

}  // namespace pivora
