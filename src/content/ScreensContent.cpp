// The screens around the puzzle and their popups.
#include "content/Game.h"

#include "engine/World.h"

namespace pivora::content {

void registerScreensContent(World& world) {
  // The first scene of every launch.
  world.registerScene("Splash", [](World&) {});
}

}  // namespace pivora::content
