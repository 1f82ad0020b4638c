// The colour lookup every coloured thing goes through: themes, the selected theme, night mode.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/RunState.h"
#include "presentation/PresentationRun.h"

namespace pivora {

// Carried by the configuration object "Storage" (all lookups run on it) and by one colour
// tower "ColorTower_<n>" per theme, whose allColor holds that theme's colours.
class ColorConfig : public Component {
 public:
  enum class ColorType : int32_t {
    PIE_0 = 0,
    PIE_1 = 1,
    PIE_2 = 2,
    PIE_3 = 3,
    SCREEN_BACKGROUND = 4,
    BUTTON_BACKGROUND = 5,
    BUTTON_FOREGROUND = 6,
    BLUR = 7,
  };

  // The "Storage" object's component, found on first use and again once it has been destroyed.
  static inline RunField<PresentationRun, ComponentRef<ColorConfig>, &PresentationRun::colorConfig>
      instance;

  bool isInitialized = false;
  // On a tower, the theme's colours in slot order (pies 0..3, button back, button top, screen
  // background, backdrop). On "Storage", after init, the very array of the selected theme's
  // tower: switching themes shares it instead of copying.
  std::shared_ptr<std::vector<Color>> allColor = std::make_shared<std::vector<Color>>();
  Color nightModeBackground{0, 0, 0, 1};
  Color nightModeBlur{0, 0, 0, 1};
  int32_t themeColorCount = 8;
  // -1 authored: initialise at creation; otherwise at the first lookup.
  int32_t themeIndex = 0;

  void awake() override;

  static ColorConfig* getInstance();
  // Whether the stored night-mode switch is on.
  static bool isNightMode();

  // Callers that want the selected theme pass false and -1.
  Color getColor(ColorType colorType, bool pOverrideTheme, int32_t pOverrideThemeIndex);
  Color getSelectThemeColor(ColorType colorType, int32_t pTheme);
  void init();

  // "RGBA(1.000, 0.353, 0.373, 1.000)": the text form the theme-preview log lines use.
  static std::string colorText(Color c);
  // "ColorTower_" followed by the theme number.
  static std::string towerName(int32_t theme);

 private:
  Color pick(const std::vector<Color>& colors, ColorType colorType) const;
};

}  // namespace pivora
