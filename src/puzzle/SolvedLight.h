// The solved board's moment: on the judge's object, it keeps the board lit as the level-complete
// popup's backdrop falls over it, flashes every disc in a wave from the grid's middle out, each
// with a ring of its colour widening from it, to a chime, and is gone as the popup settles
// (assets/Celebration holds the numbers).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace pivora {

class SolvedLight : public Component {
 public:
  // Lights these discs up, to the new best's chime when `newBest`.
  void play(const std::vector<ObjectHandle>& discs, bool newBest = false);
};

}  // namespace pivora
