// The marks in a disc's quarters, shown while the symbols switch is on.
#include "presentation/SymbolMarks.h"

#include <cmath>
#include <string>

#include "assets/Symbols.h"
#include "assets/Themes.h"
#include "engine/Drawing.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/Accessibility.h"
#include "presentation/ColorConfig.h"

namespace pivora {

namespace {

// Quarter q faces direction q (up, right, down, left); the mark art points up, as the quarter
// art does.
constexpr float kQuarterAngle[4] = {0, -90, 180, 90};
constexpr Vec2 kQuarterDirection[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

// An index outside 0 to 3 takes slot 3, so -1 and 7 both stay within the four-entry tables.
size_t colourSlot(int32_t colour) {
  return colour >= 0 && colour < 4 ? static_cast<size_t>(colour) : 3;
}

// Undoes the sRGB curve, as the luminance weights apply to linear light; 0.5 becomes about 0.214.
double linear(float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(const Color& c) {
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
// Puts the lighter value on top, so the ratio is at least 1 in either order; 1 against 0 gives
// 1.05 / 0.05 = 21.
double contrast(double a, double b) {
  return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05);
}

Color colourOf(const content::ThemeColour& c) { return {c.r, c.g, c.b, c.a}; }

Color quarterColour(int32_t colour, bool overrideTheme, int32_t theme) {
  const size_t slot = colourSlot(colour);
  if (overrideTheme) {
    const auto& all = content::themes();
    // A theme of -1, or one past the last, falls back to theme 0.
    const size_t t =
        theme >= 0 && static_cast<size_t>(theme) < all.size() ? static_cast<size_t>(theme) : 0;
    return colourOf(all[t][slot]);
  }
  if (ColorConfig* colours = ColorConfig::getInstance())
    return colours->getColor(static_cast<ColorConfig::ColorType>(slot), false, -1);
  return colourOf(content::themes()[0][slot]);
}

}  // namespace

// Stores the arguments before refreshing, because refresh() takes them from the fields and can so
// redraw later without them.
void SymbolMarks::show(const std::array<int32_t, 4>& colours, bool overrideTheme, int32_t theme) {
  colours_ = colours;
  overrideTheme_ = overrideTheme;
  theme_ = theme;
  known_ = true;
  refresh();
}

void SymbolMarks::refresh() {
  // Until show() has supplied colours, known_ keeps the marks hidden even with the switch on.
  shown_ = known_ && Accessibility::symbolsOn();
  World& w = gameObject().world();
  for (size_t q = 0; q < 4; ++q) {
    Object* mark = mark_[q].get();
    // Marks are created only when first needed; existing ones go on, to be deactivated below.
    if (!mark && !shown_) continue;
    if (!mark) {
      mark = w.createObject("Symbol:" + std::to_string(q), &gameObject());
      // Size and place are set at creation, so a diameter changed later does not move marks that
      // already exist.
      const float reach = content::kMarkReach * diameter;
      mark->setLocalPosition(
          {kQuarterDirection[q].x * reach, kQuarterDirection[q].y * reach, depth});
      mark->setLocalRotation(kQuarterAngle[q]);
      const float side = content::kMarkSize * diameter;
      mark->addComponent<SpriteRenderer>("", Vec2{side, side});
      mark_[q] = mark->handle();
    }
    mark->setActive(shown_);
    if (!shown_) continue;
    auto* sprite = mark->getComponent<SpriteRenderer>();
    const size_t slot = colourSlot(colours_[q]);
    sprite->sprite = content::kMarkShapes[slot];
    // Both inks are measured against the quarter's colour; the stronger contrast wins, and a tie
    // goes to dark.
    const double under = luminance(quarterColour(colours_[q], overrideTheme_, theme_));
    const Color dark = colourOf(content::kMarkDarkInk), light = colourOf(content::kMarkLightInk);
    sprite->color =
        contrast(luminance(dark), under) >= contrast(luminance(light), under) ? dark : light;
  }
}

void SymbolMarks::describe(JsonWriter& out) const {
  out.key("marks").beginArray();
  // Hidden marks leave the array empty; otherwise it holds four names in quarter order.
  if (shown_)
    for (int32_t c : colours_) out.value(content::kMarkNames[colourSlot(c)]);
  out.endArray();
}

}  // namespace pivora
