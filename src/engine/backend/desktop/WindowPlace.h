// Where the desktop window opens and how large: fitted to the screen's usable area, and put
// back where the player left it (a small file of its own beside the settings).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pivora::sdl {

struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const WindowRect&) const = default;
};

// The least window the game lays out in, as the window's minimum size.
inline constexpr int kMinWindowWidth = 180;
inline constexpr int kMinWindowHeight = 320;

// A first window of the shape shapeW x shapeH: as large as three quarters of the usable area
// allows in that shape, never below the least size (growing the other side to keep the shape),
// never beyond the usable area (the shape then gives), centred in it.
WindowRect openingWindow(int shapeW, int shapeH, const WindowRect& usable);

// A remembered window on the display holding its centre (the first display when none does:
// that screen is gone): no larger than that display's usable area, moved wholly into it.
WindowRect rememberedWindow(const WindowRect& saved, const std::vector<WindowRect>& usable);

// The window file: one line "window X Y W H" under a comment. A file that is missing says
// nothing; one that cannot be read or is no such line gives an error in *error.
std::optional<WindowRect> readWindowFile(const std::string& path, std::string* error);
// Replaces the file whole (a new file renamed over it), so a crash never leaves half of one.
bool writeWindowFile(const std::string& path, const WindowRect& r, std::string* error);

}  // namespace pivora::sdl
