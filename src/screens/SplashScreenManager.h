// The first scene's work: frame rate, launch counting and the route to tutorial or menu.
#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace pivora {

class SplashScreenManager : public Component {
 public:
  // The number of this launch, 1 on the first one ever; set once per run.
  static inline int32_t sessionCount = 0;

  void awake() override;
};

}  // namespace pivora
