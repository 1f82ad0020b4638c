// Xlib's macros (None, Bool, Status) stay in this file.
#include "engine/backend/desktop/WindowBackground.h"

#include <SDL_syswm.h>

namespace pivora::sdl {

void setWindowBackground(SDL_Window* window, SDL_Color colour) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, info.info.x11.window, &attributes) || !attributes.visual)
    return;
  // The pixel in the window's own visual: its masks say where each channel's bits go.
  auto place = [](Uint8 value, unsigned long mask) {
    if (mask == 0) return 0ul;
    int shift = 0;
    while (!(mask & 1ul)) mask >>= 1, ++shift;
    return ((static_cast<unsigned long>(value) * mask + 127) / 255) << shift;
  };
  const Visual* v = attributes.visual;
  XSetWindowBackground(display, info.info.x11.window,
                       place(colour.r, v->red_mask) | place(colour.g, v->green_mask) |
                           place(colour.b, v->blue_mask));
#else
  (void)window;
  (void)colour;
#endif
}

}  // namespace pivora::sdl
