// Registers the game's scenes, templates and hooks with a world.
#pragma once

namespace pivora {
class World;
namespace content {
// Registers everything the game ships and sets the hooks; the first scene is "Splash".
void registerGame(World& world);
// What a launch opens once the first run's tutorial is behind it.
enum class FirstScreen { MainMenu, Daily };
// The one start of the game on a world, whatever runs it (the desktop window, the headless
// driver, the page): everything registered and the first scene asked for.
void startGame(World& world, FirstScreen first = FirstScreen::MainMenu);

// Sets the hooks through which the runtime's tools see the game and the puzzle reaches the
// screens around it.
void installHooks();

// The pieces, each in its own file: the puzzle's templates and scenes, and the other screens
// with their popups (the configuration objects need no registration: the scenes make them).
void registerPuzzleContent(World& world);
void registerScreensContent(World& world);
}  // namespace content
}  // namespace pivora
