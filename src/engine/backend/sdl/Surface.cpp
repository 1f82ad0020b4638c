// Creation and reading of white alpha-mask surfaces.
#include "engine/backend/sdl/Surface.h"

#include <algorithm>
#include <cstring>

namespace pivora::sdl {

SurfacePtr makeMaskSurface(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kMaskPixelFormat)};
  if (!surface) return surface;
  // RGBA32 puts R, G, B, A in memory order, so white with alpha 0 is the bytes FF FF FF 00.
  for (int y = 0; y < height; ++y) {
    auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    for (int x = 0; x < width; ++x) {
      row[4 * x + 0] = 255;
      row[4 * x + 1] = 255;
      row[4 * x + 2] = 255;
      row[4 * x + 3] = 0;
    }
  }
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
  return surface;
}

Uint8 maskAlpha(const SDL_Surface* surface, int x, int y) {
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
  const auto* row =
      static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
  return row[4 * x + 3];
}

}  // namespace pivora::sdl
