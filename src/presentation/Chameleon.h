// Colours its own object (camera background, text or sprite) from the colour lookup.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "presentation/ColorConfig.h"
#include "presentation/FontType.h"

namespace pivora {

class Chameleon : public Component {
 public:
  FontType fontType = FontType::Bold;
  ColorConfig::ColorType colorType = ColorConfig::ColorType::PIE_0;
  bool overrideLevelTheme = false;
  int32_t themeIndex = 0;

  void awake() override;
  // Also called on every Chameleon of the scene by the night-mode toggle.
  void applyColor();
};

}  // namespace pivora
