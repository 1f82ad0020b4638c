// The box around an object and everything drawn on it and below it.
#pragma once

#include "engine/Math.h"

namespace pivora {

class Object;

class Extensions {
 public:
  Extensions() = delete;
  // Starts as a zero-size box at g's world position and grows by the world box of every
  // active, enabled Renderer on g and its active descendants; a null g gives a zero box.
  static Bounds GetMaxBounds(const Object* g);
};

}  // namespace pivora
