// Creation, reading, turning and tinting of white alpha-mask surfaces.
#include "engine/backend/sdl/Surface.h"

#include <algorithm>
#include <cstring>

namespace pivora::sdl {

// Builds and transforms 32-bit SDL surfaces whose alpha holds coverage. A mask starts blank and is
// then whitened, in one go or in bands; rotateQuarter() copies its pixels into a new mask, and
// tintMask() turns its coverage into a coloured surface. Results are new surfaces owned by the
// caller, null when SDL cannot allocate them.
SurfacePtr makeBlankMaskSurface(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kMaskPixelFormat)};
  if (surface) SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
  return surface;
}

// Resets alpha too, so a band must be whitened before anything is drawn into it. The range is
// clipped: rows 90 to 120 of a 100-row surface fill 90 to 99.
void whitenMaskRows(SDL_Surface* surface, int fromRow, int toRow) {
  // RGBA32 puts R, G, B, A in memory order, so white with alpha 0 is the bytes FF FF FF 00.
  for (int y = std::max(fromRow, 0); y < std::min(toRow, surface->h); ++y) {
    auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      row[4 * x + 0] = 255;
      row[4 * x + 1] = 255;
      row[4 * x + 2] = 255;
      row[4 * x + 3] = 0;
    }
  }
}

SurfacePtr makeMaskSurface(int width, int height) {
  SurfacePtr surface = makeBlankMaskSurface(width, height);
  if (surface) whitenMaskRows(surface.get(), 0, surface->h);
  return surface;
}

Uint8 maskAlpha(const SDL_Surface* surface, int x, int y) {
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
  const auto* row =
      static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
  return row[4 * x + 3];
}

// Takes quarters from 0 to 3, where 0 gives a plain copy. Pixels move as whole 32-bit words, so
// src must already be in the mask format.
SurfacePtr rotateQuarter(SDL_Surface* src, int quarters) {
  int w = src->w, h = src->h;
  // Odd turns exchange the sides: 30x10 becomes 10x30.
  bool swap = quarters % 2 == 1;
  SurfacePtr dst = makeMaskSurface(swap ? h : w, swap ? w : h);
  if (!dst) return dst;
  SDL_LockSurface(src);
  SDL_LockSurface(dst.get());
  for (int y = 0; y < h; ++y) {
    const Uint32* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
    for (int x = 0; x < w; ++x) {
      int dx = x, dy = y;
      switch (quarters) {
        // In a 3x2 mask the top right pixel (2, 0) lands at (0, 0), the top left.
        case 1:
          dx = y;
          dy = w - 1 - x;
          break;  // counter-clockwise
        case 2:
          dx = w - 1 - x;
          dy = h - 1 - y;
          break;
        case 3:
          dx = h - 1 - y;
          dy = x;
          break;  // clockwise
        default: break;
      }
      Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
      out[dx] = row[x];
    }
  }
  SDL_UnlockSurface(dst.get());
  SDL_UnlockSurface(src);
  return dst;
}

SurfacePtr tintMask(SDL_Surface* mask, Uint32 rgba) {
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, mask->w, mask->h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return out;
  Uint32 r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF, a = rgba & 0xFF;
  SDL_LockSurface(mask);
  SDL_LockSurface(out.get());
  for (int y = 0; y < mask->h; ++y) {
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < mask->w; ++x) {
      Uint32 cover = maskAlpha(mask, x, y);
      // Adding 127 rounds to the nearest value, and full coverage keeps the tint's alpha exactly:
      // (255 * 128 + 127) / 255 is 128.
      Uint32 alpha = (cover * a + 127) / 255;
      // The colour is written even where alpha is 0, so filtered edges do not blend towards black.
      row[x] = (alpha << 24) | (r << 16) | (g << 8) | b;
    }
  }
  SDL_UnlockSurface(out.get());
  SDL_UnlockSurface(mask);
  return out;
}

}  // namespace pivora::sdl
