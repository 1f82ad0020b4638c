// A gameplay push button dimmed, and deaf to presses, while its action would do nothing.
#pragma once

#include "engine/Component.h"

namespace pivora {

// Beside the button's ButtonManager; the face's child "Tint" is the dimming.
class LiveButton : public Component {
 public:
  // Undo: while there is nothing to undo. Hint: while no hint can be shown (the level solved,
  // a disc turning, the solver at work, a popup, or both layers showing).
  enum class Action { Undo, Hint };
  Action action = Action::Undo;

  void update() override;

 private:
  int shown_ = -1;  // -1 before the first frame, then whether the action was live
};

}  // namespace pivora
