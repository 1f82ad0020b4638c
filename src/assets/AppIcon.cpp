// The icon's plate and disc, in the first theme's colours.
#include "assets/AppIcon.h"

#include <string>

#include "assets/Themes.h"
#include "engine/Camera.h"
#include "engine/Drawing.h"
#include "engine/World.h"

namespace pivora::content {
namespace {
Color colour(const ThemeColour& c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

void buildAppIcon(World& w, IconKind kind) {
  const auto& theme = themes().at(0);
  Object* cam = w.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->setLocalPosition({0, 0, -10});
  cam->addComponent<Camera>()->backgroundColor =
      kind == IconKind::Maskable ? colour(theme[SLOT_BUTTON_BACKGROUND])
      : kind == IconKind::Opaque ? colour(theme[SLOT_SCREEN_BACKGROUND])
                                 : Color{0, 0, 0, 0};
  if (kind != IconKind::Maskable) {
    Object* plate = w.createObject("Plate");
    plate->setLocalPosition({0, 0, 1});
    plate->addComponent<SpriteRenderer>("button_square", Vec2{9.4f, 9.4f},
                                        colour(theme[SLOT_BUTTON_BACKGROUND]));
  }
  Object* disc = w.createObject("Disc");
  disc->setLocalRotation(0);
  // Quarter q faces up, right, down, left in turn, as on a disc in play.
  const float turn[4] = {0, -90, 180, 90};
  for (int q = 0; q < 4; ++q) {
    Object* pie = w.createObject("Pie:" + std::to_string(q), disc);
    pie->setLocalRotation(turn[q]);
    pie->addComponent<SpriteRenderer>("wedge", Vec2{6.6f, 6.6f},
                                      colour(theme[static_cast<size_t>(q)]));
  }
}

}  // namespace pivora::content
