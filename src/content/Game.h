// Registers the game's scenes, templates and hooks with a world, and resets its run-wide state.
#pragma once

namespace pivora {
class World;
namespace content {
// Registers everything the game ships and sets the hooks; the first scene is "Splash".
void registerGame(World& world);

// Sets the hooks through which the runtime's tools see the game and the puzzle reaches the
// screens around it.
void installHooks();

// Every static that lives for a whole run back as a fresh program starts it, hooks set: what a
// test fixture calls before (and after) each test.
void resetRunStatics();

// The pieces, each in its own file: configuration objects (colours, fonts, languages, sound),
// the puzzle's templates and scenes, and the other screens with their popups.
void registerConfigContent(World& world);
void registerPuzzleContent(World& world);
void registerScreensContent(World& world);
}  // namespace content
}  // namespace pivora
