// Xlib reads of the window's pixels and properties.
#include "window/XView.h"

#include <SDL_syswm.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <cstdlib>
#include <string>

// Starts a private Xvfb server for a test and reads back what an X server holds of an SDL window.
// The server's display number comes back through a pipe and goes into DISPLAY, so SDL's video has
// to be started after that to connect there. The window reader then borrows SDL's own connection
// and window id, and asks the server for screen pixels or property values.
extern char** environ;

namespace pivora::xtest {

PrivateDisplay::PrivateDisplay(const char* screen) {
  int ready[2];
  if (pipe(ready) != 0) return;
  // The child inherits this write end under the same number, so the number can be passed as an
  // argument.
  const std::string fd = std::to_string(ready[1]);
  // -noreset: a server that resets as its last client leaves refuses a window opened meanwhile.
  const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(),  "-noreset", "-screen",
                        "0",    screen,       "-nolisten", "tcp",      nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, ready[0]);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's copy closed, a server that exits early leaves no writer, and the read below
  // sees end of file instead of waiting out the timeout.
  close(ready[1]);
  std::string number;
  if (rc == 0) {
    // The server writes its display number once it takes connections.
    pollfd p{ready[0], POLLIN, 0};
    char buf[16];
    // The number may arrive in pieces, so reading goes on to the newline; the ten seconds apply to
    // each wait, not to the whole loop.
    while (poll(&p, 1, 10000) > 0) {
      const ssize_t n = read(ready[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<size_t>(n));
      if (number.find('\n') != std::string::npos) break;
    }
  }
  close(ready[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
  if (rc != 0 || number.empty()) {
    if (rc == 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    return;
  }
  // Set only on full success: ok() and the destructor take a positive pid to mean that DISPLAY was
  // changed and a child needs reaping.
  server_ = pid;
  if (const char* d = std::getenv("DISPLAY")) saved_ = d, hadDisplay_ = true;
  setenv("DISPLAY", (":" + number).c_str(), 1);
}

PrivateDisplay::~PrivateDisplay() {
  if (!ok()) return;
  if (hadDisplay_)
    setenv("DISPLAY", saved_.c_str(), 1);
  else
    unsetenv("DISPLAY");
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

XView::XView(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    // The connection stays SDL's, so it is never closed here.
    display_ = info.info.x11.display;
    window_ = info.info.x11.window;
  }
}

SDL_Color XView::pixel(int x, int y) const {
  const std::vector<SDL_Color> one = pixels(x, y, 1, 1);
  return one.empty() ? SDL_Color{0, 0, 0, 0} : one[0];
}

std::vector<SDL_Color> XView::pixels(int x, int y, int w, int h) const {
  auto* d = static_cast<Display*>(display_);
  XSync(d, False);
  // Read from the screen (the root window): a window's own pixels under another window are
  // undefined, and the point is what the player sees there.
  const Window root = DefaultRootWindow(d);
  int rx = 0, ry = 0;
  Window child = 0;
  XTranslateCoordinates(d, window_, root, x, y, &rx, &ry, &child);
  XImage* image = XGetImage(d, root, rx, ry, static_cast<unsigned>(w), static_cast<unsigned>(h),
                            AllPlanes, ZPixmap);
  std::vector<SDL_Color> out;
  if (!image) return out;
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      const unsigned long p = XGetPixel(image, col, row);
      // The shifts fit a 24-bit layout with red on top: 0x336699 gives 51, 102, 153.
      out.push_back({static_cast<Uint8>((p & image->red_mask) >> 16),
                     static_cast<Uint8>((p & image->green_mask) >> 8),
                     static_cast<Uint8>(p & image->blue_mask), 255});
    }
  }
  XDestroyImage(image);
  return out;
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
    // Xlib hands back format 32 items as C longs, 8 bytes each on 64-bit Linux, so a uint32_t
    // pointer would misread them.
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    values.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return values;
}

}  // namespace pivora::xtest
