// Frames the level's grid for the shape of the screen: where the grid builder puts it on a tall
// screen (its full rectangle centred on the world's origin, at the layout tables' sizes), and as
// large as a box beside the level's card allows on a wide one.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace pivora {

// On the grid builder's object. It moves and scales the builder's container, never a disc, so
// the discs keep the positions and sizes the build gave them within it.
class GridFrame : public Component {
 public:
  // The box the grid fills on a wide screen, world units, and the most it may grow there.
  Vec2 wideCentre{0, 0};
  Vec2 wideSize{4, 4};
  float wideMaxScale = 1.3f;

  void start() override;
  void update() override;
  // Places the container for the screen's shape now.
  void frame();

 private:
  long framedFor_ = -1;
  const Object* framed_ = nullptr;
};

}  // namespace pivora
