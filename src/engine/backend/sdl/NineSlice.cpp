// Finding how far a mask's corners reach, cutting the nine-slice and drawing it at any size.
#include "engine/backend/sdl/NineSlice.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/backend/sdl/Surface.h"

namespace pivora::sdl {

NineSlice NineSlice::make(SDL_Renderer* renderer, SDL_Surface* mask, Uint32 tint) {
  NineSlice out;
  const int w = mask->w, h = mask->h;
  // The corner size: how far in from each side the picture still differs from its middle
  // column (or row). A rounded face or panel differs only near its edges.
  // Read straight from the rows: this scan touches every pixel of a panel the size of the screen.
  const int midX = w / 2, midY = h / 2;
  const auto* pixels = static_cast<const Uint8*>(mask->pixels);
  const auto alpha = [&](int x, int y) {
    return static_cast<int>(
        pixels[static_cast<size_t>(y) * mask->pitch + 4 * static_cast<size_t>(x) + 3]);
  };
  auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
  std::vector<int> midColumn(static_cast<size_t>(h)), midRow(static_cast<size_t>(w));
  for (int y = 0; y < h; ++y) midColumn[static_cast<size_t>(y)] = alpha(midX, y);
  for (int x = 0; x < w; ++x) midRow[static_cast<size_t>(x)] = alpha(x, midY);
  // Whether each column (row) stays the same as the middle one all the way along.
  std::vector<char> columnSame(static_cast<size_t>(w), 1);
  int cy = 0;
  for (int y = 0; y < h; ++y) {
    const Uint8* row = pixels + static_cast<size_t>(y) * mask->pitch + 3;
    const int m = midColumn[static_cast<size_t>(y)];
    bool rowSame = true;
    for (int x = 0; x < w; ++x) {
      const int a = row[4 * static_cast<size_t>(x)];
      if (!near(a, m)) columnSame[static_cast<size_t>(x)] = 0;
      if (rowSame && !near(a, midRow[static_cast<size_t>(x)])) rowSame = false;
    }
    if (!rowSame) cy = std::max(cy, y < midY ? y + 1 : h - y);
  }
  int cx = 0;
  for (int x = 0; x < w; ++x)
    if (!columnSame[static_cast<size_t>(x)]) cx = std::max(cx, x < midX ? x + 1 : w - x);
  const int sw = 2 * cx + 1, sh = 2 * cy + 1;
  if (sw * sh * 4 > w * h) return out;  // not worth it: keep the whole picture
  SurfacePtr small = makeMaskSurface(sw, sh);
  if (!small) return out;
  SDL_LockSurface(small.get());
  for (int j = 0; j < sh; ++j) {
    int sy = j < cy ? j : (j == cy ? midY : h - sh + j);
    Uint8* row = static_cast<Uint8*>(small->pixels) + j * small->pitch;
    for (int i = 0; i < sw; ++i) {
      int sx = i < cx ? i : (i == cx ? midX : w - sw + i);
      Uint8* px = row + i * 4;
      px[0] = px[1] = px[2] = 255;
      px[3] = maskAlpha(mask, sx, sy);
    }
  }
  SDL_UnlockSurface(small.get());
  SurfacePtr tinted = tintMask(small.get(), tint);
  SDL_Texture* t = tinted ? SDL_CreateTextureFromSurface(renderer, tinted.get()) : nullptr;
  if (!t) return out;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  out.texture = TexturePtr(t);
  out.bytes = size_t{4} * static_cast<size_t>(sw) * static_cast<size_t>(sh);
  out.cx = cx;
  out.cy = cy;
  out.centreAlpha = static_cast<Uint8>((maskAlpha(mask, midX, midY) * (tint & 0xFF) + 127) / 255);
  return out;
}

// Corners and edges already carry the tint given to make(), so this one colours only the centre
// and must be the same for the parts to match.
void NineSlice::draw(SDL_Renderer* renderer, Uint32 tint, int left, int top, int w, int h) const {
  const int mw = w - 2 * cx, mh = h - 2 * cy;
  SDL_Texture* t = texture.get();
  auto piece = [&](int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh) {
    // Drops empty pieces, such as the corners when cx is 0 or the strips when the target leaves no
    // room between corners.
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    SDL_Rect src{sx, sy, sw, sh}, dst{dx, dy, dw, dh};
    SDL_RenderCopy(renderer, t, &src, &dst);
  };
  piece(0, 0, cx, cy, left, top, cx, cy);
  piece(cx + 1, 0, cx, cy, left + w - cx, top, cx, cy);
  piece(0, cy + 1, cx, cy, left, top + h - cy, cx, cy);
  piece(cx + 1, cy + 1, cx, cy, left + w - cx, top + h - cy, cx, cy);
  piece(cx, 0, 1, cy, left + cx, top, mw, cy);
  piece(cx, cy + 1, 1, cy, left + cx, top + h - cy, mw, cy);
  piece(0, cy, cx, 1, left, top + cy, cx, mh);
  piece(cx + 1, cy, cx, 1, left + w - cx, top + cy, cx, mh);
  // The centre is one flat colour, so a filled rectangle replaces a stretched texel; a fully
  // transparent one is skipped.
  if (mw > 0 && mh > 0 && centreAlpha > 0) {
    SDL_Rect centre{left + cx, top + cy, mw, mh};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(tint >> 24), static_cast<Uint8>(tint >> 16),
                           static_cast<Uint8>(tint >> 8), centreAlpha);
    SDL_RenderFillRect(renderer, &centre);
  }
}

}  // namespace pivora::sdl
