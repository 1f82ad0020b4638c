// The notice's box, placed and coloured, under its text.
#include "engine/backend/sdl/Notice.h"

#include <algorithm>

namespace pivora::sdl {

// Holds one text and the time it runs out, and works out and paints the box it sits in. A new show
// replaces the text and deadline of the last. The style has to be worked out first: the caller
// rasterizes the text with it and passes the same one to draw, which takes its padding from it.
void Notice::show(const std::string& text, double seconds, double now) {
  text_ = text;
  until_ = now + seconds;
}

namespace {
// A twentieth of the width on either side, and below the box.
float margin(const Viewport& vp) { return vp.w * 0.05f; }
float pad(const TextStyle& style) { return style.pixelSize * 0.6f; }
}  // namespace

TextStyle Notice::style(const Viewport& vp, TextRenderer& text, const std::string& notice) {
  TextStyle st;
  st.pixelSize = std::clamp(static_cast<int>(vp.h * 0.022f), TextRenderer::kMinPixelSize,
                            TextRenderer::kMaxPixelSize);
  const float room = vp.w - 2 * margin(vp);
  // The text is measured again at each size tried. Every pass takes off at least one pixel, so the
  // loop ends at kMinPixelSize at the latest. Size 30 at width 1200 in a room of 900 next tries
  // 22.
  for (;;) {
    const float width = static_cast<float>(text.measure(notice, st).width) + 2 * pad(st);
    if (width <= room || st.pixelSize <= TextRenderer::kMinPixelSize) break;
    st.pixelSize = std::max(TextRenderer::kMinPixelSize,
                            std::min(st.pixelSize - 1, static_cast<int>(st.pixelSize * room / width)));
  }
  return st;
}

void Notice::draw(SDL_Renderer* renderer, const Viewport& vp, const TextStyle& style,
                  SDL_Texture* text, int textW, int textH) {
  const float p = pad(style), room = vp.w - 2 * margin(vp);
  // Still too wide at the smallest type: squeezed into the room.
  const float k = std::min(1.0f, (room - 2 * p) / static_cast<float>(textW));
  const float w = textW * k, h = textH * k;
  // The text starts 86 % of the way down, unless a tall box would then reach into the bottom
  // margin; that box is moved up.
  const float top = std::min(vp.y + vp.h * 0.86f - p, vp.y + vp.h - margin(vp) - (h + 2 * p));
  SDL_FRect box{vp.x + (vp.w - w) * 0.5f - p, top, w + 2 * p, h + 2 * p};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 20, 24, 32, 220);
  SDL_RenderFillRectF(renderer, &box);
  SDL_FRect dst{box.x + p, box.y + p, w, h};
  SDL_SetTextureColorMod(text, 255, 255, 255);
  SDL_SetTextureAlphaMod(text, 255);
  SDL_RenderCopyF(renderer, text, nullptr, &dst);
}

}  // namespace pivora::sdl
