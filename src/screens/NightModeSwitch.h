// The night-mode button shows the switch's state: filled in the rim's colour, its moon light,
// while night mode is on; a plain button while it is off.
#pragma once

#include "engine/Component.h"

namespace pivora {

// On the night-mode button; its "Forward" holds a "Fill" face and the "Icon".
class NightModeSwitch : public Component {
 public:
  void start() override { show(); }
  // Reads the stored switch; the button's action calls it after each toggle.
  void show();
};

}  // namespace pivora
