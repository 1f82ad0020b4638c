// Owning handle for SDL surfaces, the one pixel format the art kit and the text renderer
// produce, and the turns and tints made of it.
#pragma once

#include <SDL.h>

#include <memory>

namespace pivora::sdl {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const noexcept { SDL_FreeSurface(surface); }
};

// Move-only owner of an SDL_Surface.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// White pixels whose alpha is the coverage, bytes R, G, B, A in memory, blend mode BLEND;
// a renderer tints such a surface with a colour mod. Straight (not premultiplied) alpha, with
// RGB white even where alpha is 0, so that filtering never darkens the edges.
inline constexpr Uint32 kMaskPixelFormat = SDL_PIXELFORMAT_RGBA32;

// A fully transparent white mask surface of the given size (at least 1x1); null only when SDL
// cannot allocate it.
SurfacePtr makeMaskSurface(int width, int height);
// The same surface made in two steps, for a mask drawn a band at a time: all bytes zero, then
// rows [fromRow, toRow) white and transparent.
SurfacePtr makeBlankMaskSurface(int width, int height);
void whitenMaskRows(SDL_Surface* surface, int fromRow, int toRow);

// Alpha byte of pixel (x, y) of a mask surface; 0 outside the surface.
Uint8 maskAlpha(const SDL_Surface* surface, int x, int y);

// A mask turned by quarter turns counter-clockwise, as seen on screen.
SurfacePtr rotateQuarter(SDL_Surface* mask, int quarters);

// The mask coloured in with `rgba` (0xRRGGBBAA): straight alpha in the renderers' native 32-bit
// layout (ARGB8888). A texture that needs no colour or alpha modulation takes the software
// renderer's fast blending path.
SurfacePtr tintMask(SDL_Surface* mask, Uint32 rgba);

}  // namespace pivora::sdl
