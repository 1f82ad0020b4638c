// Large faces and panels kept as their corners and edges: a nine-slice of an art-kit mask.
#pragma once

#include <SDL.h>

#include <cstddef>

#include "engine/backend/sdl/TextureCache.h"

namespace pivora::sdl {

// A picture kept as its four corners, the four edge profiles and a plain middle, in one small
// texture of (2 cx + 1) x (2 cy + 1) pixels: the corners, one middle column and one middle row.
struct NineSlice {
  TexturePtr texture;  // null when the picture is not worth slicing (or could not be made)
  int cx = 0, cy = 0;
  Uint8 centreAlpha = 0;
  long lastUsed = 0;
  size_t bytes = 0;

  // Slices `mask`, tinted with `tint` (0xRRGGBBAA). A mask whose corners reach so far in that
  // the slice would not be a quarter of the whole is left unsliced (no texture).
  static NineSlice make(SDL_Renderer* renderer, SDL_Surface* mask, Uint32 tint);
  // Draws the picture at `w` x `h` pixels with its top-left corner at (left, top).
  void draw(SDL_Renderer* renderer, Uint32 tint, int left, int top, int w, int h) const;
};

}  // namespace pivora::sdl
