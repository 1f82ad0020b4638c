// Configuration objects every scene needs: colours, fonts, languages and sound.
#include "content/Game.h"

#include "engine/World.h"

namespace pivora::content {

void registerConfigContent(World&) {}

}  // namespace pivora::content
