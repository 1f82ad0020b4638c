// Inks a text or sprite in the theme's dark or light button colour, whichever stands out more
// from what lies behind it: the numeral on a coloured badge, the outline round a title in a pie
// colour, keeping the theme's own colours where they are.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "presentation/ColorConfig.h"

namespace pivora {

class ContrastInk : public Component {
 public:
  // What the ink lies on: these colour types of the selected theme, and the colour another
  // text or sprite is drawn in now (a title's face, which may cycle through the pies).
  std::vector<ColorConfig::ColorType> behind;
  ObjectHandle follow;

  // Every frame: a night-mode toggle recolours the scene's texts by their types, and a
  // followed face may change colour at any frame.
  void start() override { apply(); }
  void update() override { apply(); }
  void apply();

  // The dark or the light ink, whichever's lowest ratio against `under` is the higher.
  static Color pick(const std::vector<Color>& under);
  static double ratio(const Color& a, const Color& b);
};

}  // namespace pivora
