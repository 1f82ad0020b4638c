// The colour themes: eight colours per theme, and the two night-mode colours shared by all.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace pivora::content {

// Red, green, blue and alpha, each 0..1, in sRGB.
struct ThemeColour {
  float r, g, b, a;
};

// Positions in a theme's colour array. This is the allColor order of the colour towers, which is
// not the order of ColorType.
inline constexpr std::size_t SLOT_PIE_0 = 0;
inline constexpr std::size_t SLOT_PIE_1 = 1;
inline constexpr std::size_t SLOT_PIE_2 = 2;
inline constexpr std::size_t SLOT_PIE_3 = 3;
inline constexpr std::size_t SLOT_BUTTON_BACKGROUND = 4;
inline constexpr std::size_t SLOT_BUTTON_FOREGROUND = 5;
inline constexpr std::size_t SLOT_SCREEN_BACKGROUND = 6;
inline constexpr std::size_t SLOT_BLUR = 7;
inline constexpr std::size_t THEME_COLOR_COUNT = 8;

// The theme whose pie colours stay apart for protanopes, deuteranopes and tritanopes.
inline constexpr std::size_t COLOUR_VISION_THEME = 5;

// Every theme, indexed by theme number; theme 0 is the default.
const std::vector<std::array<ThemeColour, THEME_COLOR_COUNT>>& themes();

// Short English display names, one per theme, in the same order.
const std::vector<std::string>& themeNames();

// Night mode replaces SCREEN_BACKGROUND and BLUR with these, whatever the theme.
ThemeColour nightModeBackground();
ThemeColour nightModeBlur();

}  // namespace pivora::content
