// The colour values of every theme and of night mode.
#include "assets/Themes.h"

#include <cstdint>

namespace pivora::content {

namespace {

constexpr ThemeColour hex(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
          alpha};
}

// The backdrop behind popups is drawn over the scene, so it is a dark tone of the theme, part
// transparent: the scene stays visible but recedes.
constexpr float BLUR_ALPHA = 0.65f;

}  // namespace

// Each row: PIE_0..PIE_3, BUTTON_BACKGROUND (button rim and label), BUTTON_FOREGROUND (button
// face), SCREEN_BACKGROUND, BLUR. Buttons are a light face with a dark rim, so the label, drawn in
// the rim colour on the face, reads in every theme. The pie colours are kept at least 20 apart
// (CIEDE2000) from each other and at least 15 from both the day and the night background; the
// theme tests measure it. Function-local statics, so any file's start-up code may call these.
const std::vector<std::array<ThemeColour, THEME_COLOR_COUNT>>& themes() {
  static const std::vector<std::array<ThemeColour, THEME_COLOR_COUNT>> THEMES = {
      // Classic: coral, sunflower, teal and azure on a cool off-white.
      {{hex(0xFF5A5F), hex(0xFFC53D), hex(0x22C39B), hex(0x3B82F6), hex(0x34395E), hex(0xFFFFFF),
        hex(0xEEF1F6), hex(0x1E2233, BLUR_ALPHA)}},
      // Ocean: deep blue, lagoon, sea green and coral on pale aqua.
      {{hex(0x1E6FD9), hex(0x00B4C6), hex(0x7BD389), hex(0xFF8A5B), hex(0x0B3954), hex(0xFFFFFF),
        hex(0xE6F4F8), hex(0x06283D, BLUR_ALPHA)}},
      // Sunset: tangerine, gold, rose and dusk violet on peach.
      {{hex(0xFF7A45), hex(0xFFD45C), hex(0xD6336C), hex(0x5B4B9E), hex(0x5B2A4A), hex(0xFFF8F0),
        hex(0xFFF3EA), hex(0x3A1C32, BLUR_ALPHA)}},
      // Forest: pine, moss, amber and bark on a pale sage.
      {{hex(0x1F7A4D), hex(0xA7C957), hex(0xE9A03B), hex(0x8C5A3C), hex(0x2F3E2E), hex(0xFBF8EF),
        hex(0xEEF3E8), hex(0x1B261A, BLUR_ALPHA)}},
      // Candy: bubblegum, lavender, aqua and lemon on blush.
      {{hex(0xFF5CA8), hex(0x8E7CFF), hex(0x3CC8E0), hex(0xFFD23F), hex(0x4A2545), hex(0xFFFFFF),
        hex(0xFFF0F6), hex(0x3B1F3A, BLUR_ALPHA)}},
      // Accessible: of the Okabe-Ito colours, the four that stay farthest apart under simulated
      // protanopia, deuteranopia and tritanopia (sky blue, yellow, blue, vermillion);
      // near-black buttons on a neutral off-white.
      {{hex(0x56B4E9), hex(0xF0E442), hex(0x0072B2), hex(0xD55E00), hex(0x1A1A1A), hex(0xFFFFFF),
        hex(0xF4F4F0), hex(0x000000, BLUR_ALPHA)}},
  };
  return THEMES;
}

const std::vector<std::string>& themeNames() {
  static const std::vector<std::string> NAMES = {"Classic", "Ocean", "Sunset",
                                                 "Forest",  "Candy", "Accessible"};
  return NAMES;
}

// A blue-tinted near-black rather than pure black: softer in the dark, and every pie colour of
// every theme keeps its distance from it.
ThemeColour nightModeBackground() { return hex(0x141923); }

// Darker than the night background and a little more opaque than the day backdrops, so a popup
// still lifts off a dark scene.
ThemeColour nightModeBlur() { return hex(0x06080D, 0.72f); }

}  // namespace pivora::content
