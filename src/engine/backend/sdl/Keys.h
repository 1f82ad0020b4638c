// The game's keys and modifiers as SDL names them: the one translation for every window on SDL
// (the desktop's, and the browser page's).
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/Input.h"

namespace pivora::sdl {

// The game's key for an SDL key; nothing for a key the game has no use for.
std::optional<Key> gameKey(SDL_Keycode key);
// The SDL key that stands for a game key, for input made up by a script or a page.
SDL_Keycode keycodeOf(Key key);
// SDL's modifier state as the game reads it: either shift, and either control or command.
Modifiers gameModifiers(Uint16 mod);
// The other way round, for made-up key events.
Uint16 sdlModifiers(Modifiers modifiers);

}  // namespace pivora::sdl
