// The solved board's moment: on the judge's object, it lights every disc up in a wave from the
// grid's middle out, each disc pulsing bright with a ring of light going out from it, to a chime,
// while the level-complete popup slides in (assets/Celebration holds the numbers).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace pivora {

class SolvedLight : public Component {
 public:
  // Lights these discs up; the light is gone half a second later.
  void play(const std::vector<ObjectHandle>& discs);

 private:
  Routine _play(std::vector<ObjectHandle> discs);
};

}  // namespace pivora
