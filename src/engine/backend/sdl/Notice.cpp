// The notice's box, placed and coloured, under its text.
#include "engine/backend/sdl/Notice.h"

#include <algorithm>

namespace pivora::sdl {

void Notice::show(const std::string& text, double seconds, double now) {
  text_ = text;
  until_ = now + seconds;
}

TextStyle Notice::style(const Viewport& vp) {
  TextStyle st;
  st.pixelSize = std::clamp(static_cast<int>(vp.h * 0.022f), TextRenderer::kMinPixelSize,
                            TextRenderer::kMaxPixelSize);
  return st;
}

void Notice::draw(SDL_Renderer* renderer, const Viewport& vp, const TextStyle& style,
                  SDL_Texture* text, int w, int h) {
  float pad = style.pixelSize * 0.6f;
  SDL_FRect box{vp.x + (vp.w - w) * 0.5f - pad, vp.y + vp.h * 0.86f - pad, w + 2 * pad,
                h + 2 * pad};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 20, 24, 32, 220);
  SDL_RenderFillRectF(renderer, &box);
  SDL_FRect dst{box.x + pad, box.y + pad, static_cast<float>(w), static_cast<float>(h)};
  SDL_SetTextureColorMod(text, 255, 255, 255);
  SDL_SetTextureAlphaMod(text, 255);
  SDL_RenderCopyF(renderer, text, nullptr, &dst);
}

}  // namespace pivora::sdl
