// The one set of game hooks of the process.
#include "engine/GameHooks.h"

namespace pivora {
GameHooks& GameHooks::instance() {
  static GameHooks hooks;
  return hooks;
}
}  // namespace pivora
