// Registers the game's scenes, templates and runtime hooks with a world.
#pragma once

namespace pivora {
class World;
namespace content {
// Registers everything the game ships; the first scene is "Splash".
void registerGame(World& world);
}  // namespace content
}  // namespace pivora
