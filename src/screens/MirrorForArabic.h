// Turns its object the other way round in Arabic, read from right to left: an arrow or an icon
// that points a way points the other way, and a button of a row takes the mirrored place.
#pragma once

#include "engine/Component.h"

namespace pivora {

class MirrorForArabic : public Component {
 public:
  // The object's drawing flipped left for right (an icon that points a way).
  bool flip = true;
  // Its place within its parent mirrored about the parent's middle (a button of a row).
  bool place = false;

  // At once, so that the first frame drawn is the right one; a change of language builds the
  // scene again.
  void awake() override;
};

}  // namespace pivora
