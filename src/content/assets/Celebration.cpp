// The numbers of the solved board's light: over in half a second, as the popup slides in.
#include "content/assets/Celebration.h"

namespace pivora::content {

const Celebration& celebration() {
  // Popups stand at a depth of 5 in front of the board, their backdrop 0.3 behind that and
  // their content 0.1 in front.
  static const Celebration c{"chime", -4.75f, -5.4f, 0.1, 0.45, 0.14f, 0.9f, 2.1f, 0.9f};
  return c;
}

}  // namespace pivora::content
