// The numbers of the solved board's light: over as the popup settles, 0.45 s after it opens.
#include "assets/Celebration.h"

namespace pivora::content {

const Celebration& celebration() {
  // Popups stand at a depth of 5 in front of the board: their backdrop 0.3 behind that, their
  // panel's shadow 0.12 in front of it and the panel 0.1.
  static const Celebration c{.chime = "chime",
                             .bestChime = "chime_best",
                             .depth = -4.76f,
                             .ringDepth = -4.73f,
                             .wave = 0.14,
                             .seconds = 0.45,
                             .flashSeconds = 0.24,
                             .flash = 0.35f,
                             .pop = 1.14f,
                             .ring = 1.75f,
                             .ringAlpha = 0.9f,
                             .sparkles = 14,
                             .sparkleSize = 0.26f,
                             .sparkleReach = 2.4f,
                             .sparkleSpread = 32};
  return c;
}

}  // namespace pivora::content
