// The ease-of-play switches of the theme select screen ("Symbols", "Reduce motion"): a button
// whose icon shows the switch's state and whose label is its name.
#pragma once

#include "engine/Component.h"

namespace pivora {

class AccessSwitch : public Component {
 public:
  enum class Kind { Symbols, ReduceMotion };
  Kind kind = Kind::Symbols;

  void start() override { show(); }
  // Reads the switch as the player sees it; the button's action calls it after each toggle,
  // and the theme screen after a tile is ticked (the symbols' default follows the theme).
  void show();
  bool on() const;
};

}  // namespace pivora
