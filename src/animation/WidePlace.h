// Places its object for the shape of the screen: as authored while the camera's design area
// stands upright, and where `position` and `scale` say while it is turned on its side (a phone
// held sideways, a desktop window); again whenever the screen changes shape.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace pivora {

class WidePlace : public Component {
 public:
  WidePlace() = default;
  WidePlace(Vec3 p, float s) : position(p), scale(s) {}

  // Local position and scale on a wide screen.
  Vec3 position{};
  float scale = 1;

  // At once, so that the first frame drawn shows the place of the screen's shape.
  void awake() override;
  void update() override;
  // Puts the object where the screen's shape has it now.
  void place();

  // The main camera's design area is turned on its side.
  static bool wideNow();

 private:
  Vec3 tallPosition_{};
  Vec3 tallScale_{1, 1, 1};
  bool known_ = false;
  long placedFor_ = -1;
};

}  // namespace pivora
