// Shapes that make an object hit-testable: a circle and a box in the object's local space.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace pivora {

class Collider : public Component {
 public:
  virtual bool contains(Vec2 worldPoint) const = 0;
  // The radius round `offset`, in the object's units, of a circle that holds the whole shape
  // and its reach: a point farther than that (scaled to the world) is not in it.
  virtual float localBound() const = 0;
  // The world point at the shape's centre, where a tap aims to hit it.
  Vec3 worldCenter() const;
  Vec2 offset;
  // How far taps still land beyond the shape, on every side, in the object's units: a small
  // thing's target reaches into the space around it. The shape itself stays what is drawn.
  float reach = 0;
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float r = 0.5f) : radius(r) {}
  bool contains(Vec2 worldPoint) const override;
  float localBound() const override;
  float radius;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 s = {1, 1}) : size(s) {}
  bool contains(Vec2 worldPoint) const override;
  float localBound() const override;
  Vec2 size;
};

}  // namespace pivora
