// A short notice over the game (the share target's "copied" note): a line or two of text on a
// dark box near the foot of the screen, for a few seconds, clear of the screen's sides.
#pragma once

#include <SDL.h>

#include <string>

#include "engine/backend/sdl/Placement.h"
#include "engine/backend/sdl/TextRenderer.h"

namespace pivora::sdl {

class Notice {
 public:
  void show(const std::string& text, double seconds, double now);
  bool showing(double now) const { return !text_.empty() && now < until_; }
  double ends() const { return until_; }
  const std::string& text() const { return text_; }

  // The text's style on a screen of the viewport's size: smaller type for a notice (a long link)
  // too wide for the room between the margins.
  static TextStyle style(const Viewport& vp, TextRenderer& text, const std::string& notice);
  // The box and, on it, the notice's text already drawn into `text` (w x h pixels) in `style`.
  static void draw(SDL_Renderer* renderer, const Viewport& vp, const TextStyle& style,
                   SDL_Texture* text, int w, int h);

 private:
  std::string text_;
  double until_ = 0;
};

}  // namespace pivora::sdl
