// The first scene's work: frame rate, launch counting and the route to tutorial or menu.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/RunState.h"
#include "screens/ScreensRun.h"

namespace pivora {

class SplashScreenManager : public Component {
 public:
  // The number of this launch, 1 on the first one ever; set once per run.
  static inline RunField<ScreensRun, int32_t, &ScreensRun::sessionCount> sessionCount;

  void awake() override;
};

}  // namespace pivora
