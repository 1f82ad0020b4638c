// The puzzle's templates (disc, judge) and the gameplay scenes.
#include "content/Game.h"

#include "engine/World.h"

namespace pivora::content {

void registerPuzzleContent(World&) {}

}  // namespace pivora::content
