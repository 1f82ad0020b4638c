// Registers the game's scenes, templates and runtime hooks with a world.
#pragma once

namespace pivora {
class World;
namespace content {
// Registers everything the game ships; the first scene is "Splash".
void registerGame(World& world);

// The pieces, each in its own file: configuration objects (colours, fonts, languages, sound),
// the puzzle's templates and scenes, and the other screens with their popups.
void registerConfigContent(World& world);
void registerPuzzleContent(World& world);
void registerScreensContent(World& world);
}  // namespace content
}  // namespace pivora
