// The dark or light ink, chosen against what lies behind.
#include "presentation/ContrastInk.h"

#include <algorithm>
#include <cmath>

#include "engine/Drawing.h"
#include "engine/Object.h"

namespace pivora {

namespace {

// Recolours a text or sprite in the theme's dark or light button colour, by the WCAG contrast
// ratio. apply gathers the colours behind the ink, pick finds each ink's worst ratio against them,
// and ratio compares luminances built from channels that linear has freed of the sRGB curve. It
// runs at start and at each update, so it follows changes of theme colour without being told.
double linear(float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
// The weights add up to 1, so black gives 0 and white gives 1.
double luminance(const Color& c) {
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// A text wins over a sprite on the same object. The pointer leads into the component, so writing
// through it recolours the object.
Color* inkOf(Object& o) {
  if (auto* t = o.getComponent<TextMesh>()) return &t->color;
  if (auto* s = o.getComponent<SpriteRenderer>()) return &s->color;
  return nullptr;
}

}  // namespace

// The order of the arguments doesn't matter. Equal colours give 1, and black against white gives
// 1.05 / 0.05 = 21.
double ContrastInk::ratio(const Color& a, const Color& b) {
  const double x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

Color ContrastInk::pick(const std::vector<Color>& under) {
  ColorConfig* config = ColorConfig::getInstance();
  if (!config) return {0, 0, 0, 1};
  const Color dark = config->getColor(ColorConfig::ColorType::BUTTON_BACKGROUND, false, -1);
  const Color light = config->getColor(ColorConfig::ColorType::BUTTON_FOREGROUND, false, -1);
  // 99 lies above the highest possible ratio of 21, so the first colour replaces it. With no
  // colours both stay at 99 and the dark ink is returned.
  double worstDark = 99, worstLight = 99;
  for (const Color& c : under) {
    worstDark = std::min(worstDark, ratio(dark, c));
    worstLight = std::min(worstLight, ratio(light, c));
  }
  // If dark scores 8 and 2 and light scores 3 and 4, the worst cases are 2 and 3, so light wins
  // despite dark's 8. A tie goes to dark.
  return worstDark >= worstLight ? dark : light;
}

void ContrastInk::apply() {
  Color* ink = inkOf(gameObject());
  if (!ink) return;
  std::vector<Color> under;
  if (ColorConfig* config = ColorConfig::getInstance())
    for (ColorConfig::ColorType t : behind) under.push_back(config->getColor(t, false, -1));
  if (Object* face = follow.get())
    if (Color* c = inkOf(*face)) under.push_back(*c);
  // With nothing known to lie behind, the ink keeps its present colour.
  if (under.empty()) return;
  // The theme's colour brings its own alpha, so the ink's is put back; otherwise a fade would be
  // undone at each frame.
  const float alpha = ink->a;
  *ink = pick(under);
  ink->a = alpha;
}

}  // namespace pivora
