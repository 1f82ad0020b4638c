// Helpers of the backend tests: composing white alpha masks onto a coloured sheet and saving it
// as a PNG under the build folder.
#pragma once

#include "engine/backend/sdl/Surface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace pivora::sdl::sheet {

struct Rgb {
  Uint8 r, g, b;
};

// An opaque RGBA sheet filled with one colour.
inline SurfacePtr makeSheet(int width, int height, Rgb background) {
  SurfacePtr sheet{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)};
  SDL_FillRect(sheet.get(), nullptr,
               SDL_MapRGBA(sheet->format, background.r, background.g, background.b, 255));
  return sheet;
}

// Draws a white alpha mask tinted with `tint` at (x, y), blending "over" by the mask's alpha,
// the way the renderer's colour mod does.
inline void stamp(SDL_Surface* sheet, const SDL_Surface* mask, int x, int y, Rgb tint) {
  if (!mask) return;
  for (int my = 0; my < mask->h; ++my) {
    const int sy = y + my;
    if (sy < 0 || sy >= sheet->h) continue;
    auto* row = static_cast<Uint8*>(sheet->pixels) + static_cast<size_t>(sy) * sheet->pitch;
    for (int mx = 0; mx < mask->w; ++mx) {
      const int sx = x + mx;
      if (sx < 0 || sx >= sheet->w) continue;
      const float a = static_cast<float>(maskAlpha(mask, mx, my)) / 255.0f;
      Uint8* px = row + 4 * sx;
      px[0] = static_cast<Uint8>(px[0] + (tint.r - px[0]) * a + 0.5f);
      px[1] = static_cast<Uint8>(px[1] + (tint.g - px[1]) * a + 0.5f);
      px[2] = static_cast<Uint8>(px[2] + (tint.b - px[2]) * a + 0.5f);
    }
  }
}

// An enlarged copy, each pixel a factor x factor block, to inspect small renders.
inline SurfacePtr magnify(const SDL_Surface* sheet, int factor) {
  SurfacePtr big{SDL_CreateRGBSurfaceWithFormat(0, sheet->w * factor, sheet->h * factor, 32,
                                                SDL_PIXELFORMAT_RGBA32)};
  for (int y = 0; y < big->h; ++y) {
    const auto* src =
        static_cast<const Uint8*>(sheet->pixels) + static_cast<size_t>(y / factor) * sheet->pitch;
    auto* dst = static_cast<Uint8*>(big->pixels) + static_cast<size_t>(y) * big->pitch;
    for (int x = 0; x < big->w; ++x) std::copy_n(src + 4 * (x / factor), 4, dst + 4 * x);
  }
  return big;
}

// Saves under <build>/shots/ and returns the full path ("" when saving failed).
inline std::string saveShot(SDL_Surface* sheet, const std::string& fileName) {
  const std::filesystem::path dir = std::filesystem::path(PIVORA_BINARY_DIR) / "shots";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / fileName).string();
  return IMG_SavePNG(sheet, path.c_str()) == 0 ? path : std::string();
}

inline bool isBlank(const SDL_Surface* mask) {
  for (int y = 0; y < mask->h; ++y)
    for (int x = 0; x < mask->w; ++x)
      if (maskAlpha(mask, x, y) != 0) return false;
  return true;
}

}  // namespace pivora::sdl::sheet
