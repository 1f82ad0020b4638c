// The headless driver's JSON picture of the game: scene, clock, statics, store, objects, log.
#pragma once

#include <string>
#include <vector>

#include "engine/Screen.h"

namespace pivora {

class World;

class StateDump {
 public:
  // With `drawn` (what the frame draws, as the desktop backend's drawnRects gives it), every object
  // whose sprite or text is drawn gets its "rect" on the screen.
  static std::string write(const World& world, const std::vector<Drawn>* drawn = nullptr);
};

}  // namespace pivora
