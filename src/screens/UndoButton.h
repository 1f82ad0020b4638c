// The undo button's state: dimmed, and deaf to presses, while there is nothing to undo.
#pragma once

#include "engine/Component.h"

namespace pivora {

// On the button named "Undo", beside its ButtonManager; its face's child "Tint" is the dimming.
class UndoButton : public Component {
 public:
  void update() override;

 private:
  int shown_ = -1;  // -1 before the first frame, then whether undo was available
};

}  // namespace pivora
