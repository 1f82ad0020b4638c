// The game's authored content, registered with the runtime.
#include "content/Game.h"

#include "engine/World.h"

namespace pivora::content {

void registerGame(World& world) {
  registerConfigContent(world);
  registerPuzzleContent(world);
  registerScreensContent(world);
}

}  // namespace pivora::content
