// Grows its object in from nothing after a wait.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace pivora {

class Expander : public Component {
 public:
  float waitTime = 0;
  Vec3 targetScale{1, 1, 1};

  void start() override;
};

}  // namespace pivora
