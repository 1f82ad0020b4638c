// The relay to the gameplay scene, so that every level opens fresh.
#include "screens/OpenGameplay.h"

#include "screens/Scene.h"

namespace pivora {

void OpenGameplay::start() { Scene::loadLevel("Gameplay"); }

}  // namespace pivora
