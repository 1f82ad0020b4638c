// Xlib reads of the window's pixels and properties.
#include "window/XView.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace pivora::xtest {

XView::XView(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    display_ = info.info.x11.display;
    window_ = info.info.x11.window;
  }
}

SDL_Color XView::pixel(int x, int y) const {
  auto* d = static_cast<Display*>(display_);
  XSync(d, False);
  // Read from the screen (the root window): a window's own pixels under another window are
  // undefined, and the point is what the player sees there.
  const Window root = DefaultRootWindow(d);
  int rx = 0, ry = 0;
  Window child = 0;
  XTranslateCoordinates(d, window_, root, x, y, &rx, &ry, &child);
  XImage* image = XGetImage(d, root, rx, ry, 1, 1, AllPlanes, ZPixmap);
  if (!image) return {0, 0, 0, 0};
  const unsigned long p = XGetPixel(image, 0, 0);
  const SDL_Color c{static_cast<Uint8>((p & image->red_mask) >> 16),
                    static_cast<Uint8>((p & image->green_mask) >> 8),
                    static_cast<Uint8>(p & image->blue_mask), 255};
  XDestroyImage(image);
  return c;
}

std::vector<unsigned long> XView::cardinals(const char* name) const {
  auto* d = static_cast<Display*>(display_);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(d, window_, XInternAtom(d, name, False), 0, 1 << 16, False, XA_CARDINAL,
                         &type, &format, &count, &after, &data) == Success &&
      data && format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    values.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return values;
}

}  // namespace pivora::xtest
