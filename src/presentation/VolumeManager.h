// Shows a sound button's on or off picture, following the stored switches.
#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace pivora {

class SpriteRenderer;

// On the buttons "UiVolume", "MusicVolume" and "Volume".
class VolumeManager : public Component {
 public:
  ComponentRef<SpriteRenderer> spriteRenderer;
  // Element 0 the off picture, element 1 the on picture; authored sprite names.
  std::array<std::string, 2> volumeGFX{"icon_sound_off", "icon_sound_on"};

  void start() override;
  void toggleSprite();
};

}  // namespace pivora
