// Sizes its object's sprite and box to the camera's view, so that a backdrop covers any screen.
#pragma once

#include "engine/Component.h"

namespace pivora {

class ScreenCover : public Component {
 public:
  // How many views tall: a backdrop that rides with a sliding popup must still cover the
  // screen at either end of the slide.
  float viewsHigh = 1;
  // World units added at each side, so that a rounding pixel never shows the scene beside it.
  float margin = 0.1f;

  // Fitted as it is made: a popup opened late in a frame is drawn once before it starts.
  void awake() override;
  void start() override;
  void update() override;
  void fit();

 private:
  long fittedFor_ = -1;
};

}  // namespace pivora
