// The contrast of what a frame draws, judged from each drawn thing's colour and rectangle (the
// state dump's "color" and "rect"): every text against what lies behind it, 4.5:1 (3:1 when
// large), and every icon, mark and focus ring 3:1; and the edge of every button against the
// screen behind it, 3:1.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/backend/sdl/Placement.h"
#include "presentation/ColourScience.h"
#include "screens/ButtonManager.h"
#include "support/LayoutCheck.h"

namespace pivora::test {

class ContrastCheck {
 public:
  // Text of at least this many CSS pixels (or of kLargeBoldPx in bold) is large text. A CSS
  // pixel is a 360th of the screen's width: the phone the rule is written for.
  static constexpr float kLargePx = 24.0f;
  static constexpr float kLargeBoldPx = 19.0f;
  static constexpr double kText = 4.5, kLargeText = 3.0, kGraphic = 3.0;

  ContrastCheck(const World& world, sdl::TextRenderer& text)
      : world_(world),
        text_(text),
        drawn_(sdl::drawnRects(world, world.screenWidth(), world.screenHeight(), text)) {
    if (const Camera* cam = sdl::drawingCamera(world)) screen_ = cam->backgroundColor;
  }

  // The lowest ratio found, for the report.
  double lowest() const { return lowest_; }

  std::vector<std::string> faults() {
    std::vector<std::string> out;
    const std::optional<sdl::View> view =
        sdl::View::of(world_, world_.screenWidth(), world_.screenHeight());
    if (!view) return out;
    const float cssPerPixel = 360.0f / static_cast<float>(world_.screenWidth());
    for (size_t i = 0; i < drawn_.size(); ++i) {
      const Renderer& r = *drawn_[i].renderer;
      const sdl::ScreenRect& box = drawn_[i].rect;
      if (!onScreen(box)) continue;
      if (auto* t = dynamic_cast<const TextMesh*>(&r)) {
        if (t->text.find_first_not_of(" \n") == std::string::npos || t->color.a < 0.05f) continue;
        // A title's drop shadow and outline are drawn for its text, not read on their own.
        if (r.gameObject().name() == "Shadow" || r.gameObject().name() == "Outline") continue;
        const float em =
            sdl::placeText(*t, *view, sdl::fitText(*t, sdl::TextBox::of(*t, *view), text_))
                .drawnEm *
            cssPerPixel;
        const bool bold = t->font == "bold" || t->font == "arabic";
        const bool large = em >= kLargePx || (bold && em >= kLargeBoldPx);
        judge(i, t->color, large ? kLargeText : kText, large ? "large text" : "text", out);
      } else if (auto* s = dynamic_cast<const SpriteRenderer*>(&r)) {
        if (s->color.a < 0.05f) continue;
        if (s->sprite.rfind("focus_", 0) == 0)
          focusRing(i, out);
        else if (isGraphic(s->sprite))
          judge(i, s->color, kGraphic, "icon", out);
      }
    }
    buttonEdges(out);
    return out;
  }

 private:
  using Rgb = colour_science::Rgb;

  static bool isGraphic(const std::string& sprite) {
    // The marks are read on the drawn picture itself (tests/presentation/SymbolsTest): they sit
    // on quarters, which a rectangle does not tell apart.
    for (const char* prefix : {"icon_", "switch_"})
      if (sprite.rfind(prefix, 0) == 0) return true;
    return sprite == "tick" || sprite == "lock" || sprite == "star" || sprite == "star_empty";
  }

  bool onScreen(const sdl::ScreenRect& r) const {
    return r.w > 0 && r.right() > 0 && r.bottom() > 0 &&
           r.x < static_cast<float>(world_.screenWidth()) &&
           r.y < static_cast<float>(world_.screenHeight());
  }

  // What is seen at (x, y) once everything drawn before `upTo` is laid down, skipping
  // `skip`'s own parts: the sprites, and the outline drawn round a title's letters.
  Rgb behind(size_t upTo, float x, float y, const Object* skip = nullptr) const {
    Rgb c{screen_.r, screen_.g, screen_.b};
    for (size_t j = 0; j < upTo; ++j) {
      const Renderer* r = drawn_[j].renderer;
      if (!rectHolds(drawn_[j].rect, x, y)) continue;
      if (skip && isWithin(&r->gameObject(), skip)) continue;
      if (auto* s = dynamic_cast<const SpriteRenderer*>(r)) {
        // A ring round a thing (the keyboard's, the hint's) is a thin outline: what lies inside
        // it is not behind it.
        if (s->sprite.rfind("focus_", 0) == 0 || s->sprite == "ring") continue;
        c = over(c, s->color);
      } else if (auto* t = dynamic_cast<const TextMesh*>(r);
                 t && r->gameObject().name() == "Outline") {
        c = over(c, t->color);
      }
    }
    return c;
  }

  // The keyboard's ring, two tones: the dark ring against the light one round it, and the
  // better of the two against what lies behind the whole ring, on its left and right sides.
  void focusRing(size_t i, std::vector<std::string>& out) {
    const Object& o = drawn_[i].renderer->gameObject();
    if (o.name() != "FocusRing") return;
    const Object* halo = o.findChild("FocusHalo");
    auto* dark = static_cast<const SpriteRenderer*>(drawn_[i].renderer);
    auto* light = halo ? halo->getComponent<SpriteRenderer>() : nullptr;
    const sdl::ScreenRect& r = drawn_[i].rect;
    double worst = 99;
    for (float fx : {0.01f, 0.99f}) {
      const float x = r.x + r.w * fx, y = r.y + r.h * 0.5f;
      const Rgb under = behind(i, x, y, &o);
      double best = colour_science::contrastRatio(over(under, dark->color), under);
      if (light) {
        best = std::max(best, colour_science::contrastRatio(over(under, light->color), under));
        const Rgb l = over(under, light->color);
        best = std::min(best, colour_science::contrastRatio(over(l, dark->color), l));
      }
      worst = std::min(worst, best);
    }
    lowest_ = std::min(lowest_, worst);
    if (worst + 1e-6 < kGraphic) {
      char ratio[64];
      std::snprintf(ratio, sizeof ratio, " at %.2f:1 (needs 3:1)", worst);
      out.push_back("focus ring " + describe(o, r) + ratio);
    }
  }
  static Rgb over(Rgb under, const Color& top) {
    const double a = top.a;
    return {under.r * (1 - a) + top.r * a, under.g * (1 - a) + top.g * a,
            under.b * (1 - a) + top.b * a};
  }

  // The worst ratio of `ink` over what lies behind the middle and the quarter points of the
  // thing's box.
  void judge(size_t i, const Color& ink, double need, const char* what,
             std::vector<std::string>& out) {
    const sdl::ScreenRect& r = drawn_[i].rect;
    double worst = 99;
    for (float fx : {0.25f, 0.5f, 0.75f}) {
      const float x = r.x + r.w * fx, y = r.y + r.h * 0.5f;
      const Rgb under = behind(i, x, y);
      worst = std::min(worst, colour_science::contrastRatio(over(under, ink), under));
    }
    lowest_ = std::min(lowest_, worst);
    if (worst + 1e-6 < need) {
      char ratio[64];
      std::snprintf(ratio, sizeof ratio, " at %.2f:1 (needs %.1f:1)", worst, need);
      out.push_back(std::string(what) + " " + describe(drawn_[i].renderer->gameObject(), r) +
                    ratio);
    }
  }

  // The edge of a button or tile: its dark rim ("Back", the outermost face) and the light band
  // round it ("EdgeBand"), the better of the two against the screen behind the button at the
  // middle of its left edge, and the rim against the band.
  void buttonEdges(std::vector<std::string>& out) {
    for (size_t i = 0; i < drawn_.size(); ++i) {
      const Object& o = drawn_[i].renderer->gameObject();
      if (o.name() != "Back" || !o.parent() || o.parent()->name() != "Forward") continue;
      const Object* button = o.parent()->parent();
      if (!button || !LayoutCheck::isTappable(*button)) continue;
      auto* rim = static_cast<const SpriteRenderer*>(drawn_[i].renderer);
      const Object* bandObject = o.parent()->findChild("EdgeBand");
      auto* band = bandObject ? bandObject->getComponent<SpriteRenderer>() : nullptr;
      const sdl::ScreenRect& r = drawn_[i].rect;
      if (!onScreen(r)) continue;
      const Rgb under = behind(i, r.x + 0.02f * r.w, r.y + r.h * 0.5f, button);
      double ratio = colour_science::contrastRatio(over(under, rim->color), under);
      if (band) {
        const Rgb b = over(under, band->color);
        ratio = std::min(std::max(ratio, colour_science::contrastRatio(b, under)),
                         colour_science::contrastRatio(over(b, rim->color), b));
      }
      lowest_ = std::min(lowest_, ratio);
      if (ratio + 1e-6 < kGraphic) {
        char text[64];
        std::snprintf(text, sizeof text, " at %.2f:1 (needs 3:1)", ratio);
        out.push_back("edge " + describe(o, r) + text);
      }
    }
  }

  const World& world_;
  sdl::TextRenderer& text_;
  std::vector<sdl::Drawn> drawn_;
  Color screen_{1, 1, 1, 1};
  double lowest_ = 99;
};

}  // namespace pivora::test
