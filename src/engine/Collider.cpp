// Point-in-shape tests through the object's world transform.
#include "engine/Collider.h"

#include <cmath>

#include "engine/Object.h"

namespace pivora {

Vec3 Collider::worldCenter() const { return gameObject().transformPoint({offset.x, offset.y, 0}); }

bool CircleCollider::contains(Vec2 p) const {
  Vec3 local = gameObject().inverseTransformPoint({p.x, p.y, gameObject().position().z});
  float dx = local.x - offset.x, dy = local.y - offset.y;
  return dx * dx + dy * dy <= radius * radius;
}

bool BoxCollider::contains(Vec2 p) const {
  Vec3 local = gameObject().inverseTransformPoint({p.x, p.y, gameObject().position().z});
  return std::fabs(local.x - offset.x) <= size.x * 0.5f && std::fabs(local.y - offset.y) <= size.y * 0.5f;
}

}  // namespace pivora
