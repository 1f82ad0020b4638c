// Sizes its object's sprite and box to the camera's view, so that a backdrop covers any screen,
// wherever along its slide it is.
#pragma once

#include "engine/Component.h"

namespace pivora {

class ScreenCover : public Component {
 public:
  // How far the backdrop rides above and below the view's middle (with a popup sliding in and
  // out): it covers the screen wherever it is along that way.
  float reach = 0;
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
