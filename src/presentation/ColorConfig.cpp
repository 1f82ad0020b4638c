// The colour lookup: selected theme, theme previews and the two night colours.
#include "presentation/ColorConfig.h"

#include <cstdio>

#include "engine/FirstUse.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "storage/StoredSettings.h"

namespace pivora {
namespace {

// Answers which colour a colour type has now, in the selected theme or in a theme being previewed.
// getInstance finds the component on "Storage"; getColor runs init once, which borrows the colour
// array of the selected theme's tower, and pick then maps the type to a slot of that array. A
// preview skips init and reads the other theme's tower directly. The selected theme is read from
// the store only in init, so a new choice takes effect when init runs again, while night mode is
// read at each background or blur lookup. A colour that can't be found comes out as this opaque
// black.
constexpr Color kOpaqueBlack{0, 0, 0, 1};

// Null both when the tower object is absent and when it has no ColorConfig; each caller decides
// what to do instead.
ColorConfig* towerConfig(World& w, int32_t theme) {
  Object* tower = w.find(ColorConfig::towerName(theme));
  return tower ? tower->getComponent<ColorConfig>() : nullptr;
}

bool nightMode() {
  return StoredSettings::isOn(Store::current().getInt(StoredSettings::IS_NIGHT_MODE, 0));
}

}  // namespace

bool ColorConfig::isNightMode() { return nightMode(); }

// init() replaces the -1 marker with the stored theme number.
void ColorConfig::awake() {
  if (themeIndex == -1) init();
}

ColorConfig* ColorConfig::getInstance() {
  return findOnFirstUse(instance.value(),
                        "The scene needs one active ColorConfig on the object \"Storage\"",
                        [](World& w) -> ColorConfig* {
                          // The object is found by its name here, while init() checks its tag. It
                          // must carry "Storage" as both, or it would never borrow a tower's
                          // colours.
                          Object* storage = w.find("Storage");
                          return storage ? storage->getComponent<ColorConfig>() : nullptr;
                        });
}

Color ColorConfig::getColor(ColorType colorType, bool pOverrideTheme, int32_t pOverrideThemeIndex) {
  // Returns before the init check, so a preview leaves the selected theme's array and themeIndex
  // untouched.
  if (pOverrideTheme) return getSelectThemeColor(colorType, pOverrideThemeIndex);
  if (!isInitialized) init();
  return pick(*allColor, colorType);
}

Color ColorConfig::getSelectThemeColor(ColorType colorType, int32_t pTheme) {
  ColorConfig* tower = towerConfig(gameObject().world(), pTheme);
  // Unlike init(), a preview doesn't fall back to theme 0, which would show the wrong theme's
  // colours under this one's name.
  if (!tower) {
    Log::error("No colour tower " + towerName(pTheme) + " for the theme preview");
    return kOpaqueBlack;
  }
  const std::vector<Color>& colors = *tower->allColor;
  Log::info("Theme Index: " + std::to_string(pTheme));
  Log::info("Indide getSelectedThemeColor, Size: " + std::to_string(colors.size()));
  if (!colors.empty()) Log::info("First Color: " + colorText(colors[0]));
  // The night colours are this object's, so a preview darkens exactly like the selected theme.
  return pick(colors, colorType);
}

void ColorConfig::init() {
  themeIndex = Store::current().getInt(StoredSettings::SELECTED_THEME_INDEX, 0);
  // A tower that runs init() skips this block and keeps its own colours.
  if (gameObject().compareTag("Storage")) {
    ColorConfig* tower = towerConfig(gameObject().world(), themeIndex);
    // For theme 0 the fallback would only repeat the lookup that has just failed.
    if (!tower && themeIndex != 0) {
      // A stored theme with no tower (say, from a later build, or -1) falls back to the default
      // one rather than leaving every lookup without colours.
      Log::error("No colour tower " + towerName(themeIndex) + "; using theme 0");
      tower = towerConfig(gameObject().world(), 0);
      // Only this field changes; the store keeps the player's number, so a later init() tries that
      // theme again.
      themeIndex = 0;
    }
    if (!tower) {
      Log::error("No colour tower " + towerName(0) + "; keeping the authored colours");
    } else {
      allColor = tower->allColor;
    }
  }
  // Set even when no tower was found, so that the error is logged once and not at each lookup.
  isInitialized = true;
}

// The number of a ColorType isn't its slot: SCREEN_BACKGROUND is 4 but reads slot 6,
// BUTTON_BACKGROUND is 5 but reads slot 4, and BUTTON_FOREGROUND is 6 but reads slot 5. Casting
// the type to an index would mix these up.
Color ColorConfig::pick(const std::vector<Color>& colors, ColorType colorType) const {
  // Guards against a short array: with six colours, slots 0 to 5 are read and slot 6 logs an error
  // and gives black.
  auto slot = [&colors](size_t i) {
    if (i < colors.size()) return colors[i];
    Log::error("A theme holds " + std::to_string(colors.size()) + " colours; slot " +
               std::to_string(i) + " is missing");
    return kOpaqueBlack;
  };
  switch (colorType) {
    case ColorType::PIE_0: return slot(0);
    case ColorType::PIE_1: return slot(1);
    case ColorType::PIE_2: return slot(2);
    case ColorType::PIE_3: return slot(3);
    // At night the slot isn't read at all, so a theme without a slot 6 logs nothing then.
    case ColorType::SCREEN_BACKGROUND: return nightMode() ? nightModeBackground : slot(6);
    case ColorType::BUTTON_BACKGROUND: return slot(4);
    case ColorType::BUTTON_FOREGROUND: return slot(5);
    case ColorType::BLUR: return nightMode() ? nightModeBlur : slot(7);
  }
  // Reached only by a value outside the enumeration, such as a cast integer.
  return kOpaqueBlack;
}

std::string ColorConfig::colorText(Color c) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(c.r),
                static_cast<double>(c.g), static_cast<double>(c.b), static_cast<double>(c.a));
  return buf;
}

std::string ColorConfig::towerName(int32_t theme) { return "ColorTower_" + std::to_string(theme); }

}  // namespace pivora
