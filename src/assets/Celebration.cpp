// The numbers of the solved board's light: over as the popup settles, 0.45 s after it opens.
#include "assets/Celebration.h"

namespace pivora::content {

const Celebration& celebration() {
  // Popups stand at a depth of 5 in front of the board, their backdrop 0.3 behind that and
  // their content 0.1 in front.
  static const Celebration c{"chime", -4.75f, -5.4f, 0.12, 0.32, 1.18f, 0.95f};
  return c;
}

}  // namespace pivora::content
