// The game's authored content, registered with the runtime.
#include "content/Game.h"

#include "engine/World.h"

namespace pivora::content {

void registerGame(World& world) {
  // The first scene of every launch.
  world.registerScene("Splash", [](World&) {});
}

}  // namespace pivora::content
