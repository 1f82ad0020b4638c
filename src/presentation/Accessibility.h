// The two switches of ease of play, symbols beside colours and reduced motion: what they say
// for the player, whether set or left to their defaults.
#pragma once

#include <cstdint>

namespace pivora {

class World;

class Accessibility {
 public:
  // Marks beside the pie colours: the stored switch once the player has set it; until then on
  // with the colour-vision theme only. `theme` is the theme in view: the ticked tile on the
  // theme select screen, else the stored theme.
  static bool symbolsOn();
  static bool symbolsOnFor(int32_t theme);
  // Calm motion: the stored switch once set; until then the platform's preference.
  static bool reduceMotion();

  // The buttons' actions: each writes the switch as the player now sees it, turned over, and
  // shows the change at once on the screen.
  static void toggleSymbols(World& world);
  static void toggleReduceMotion();

  // The theme whose default the symbols follow: the theme select screen's ticked tile while
  // that screen shows, else -1 for the stored theme.
  static int32_t themeInView(World& world);
};

}  // namespace pivora
