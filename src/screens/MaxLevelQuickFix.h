// One-time move of the progress stored before worlds existed into the per-world keys.
#pragma once

#include "engine/Component.h"

namespace pivora {

class MaxLevelQuickFix : public Component {
 public:
  void start() override;
};

}  // namespace pivora
