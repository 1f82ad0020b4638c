// The headless driver's JSON picture of the game: scene, clock, statics, store, objects, log.
#pragma once

#include <string>

namespace pivora {

class World;

class StateDump {
 public:
  static std::string write(const World& world);
};

}  // namespace pivora
