// The colour an X11 window shows where it has no picture yet: while it maps, and in an area it
// grows into before the next picture. SDL leaves it unset, which shows black (or whatever was
// on the screen there).
#pragma once

#include <SDL.h>

namespace pivora::sdl {

// Does nothing on a window that is not an X11 one.
void setWindowBackground(SDL_Window* window, SDL_Color colour);

}  // namespace pivora::sdl
