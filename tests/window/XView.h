// What the X server shows of an SDL window, and the window's properties (kept apart from the
// tests: Xlib's macros clash with GoogleTest's names).
#pragma once

#include <SDL.h>

#include <sys/types.h>
#include <string>
#include <vector>

namespace pivora::xtest {

// An X server of the test's own (Xvfb), named in DISPLAY while it lives: what the test reads
// off the screen is then its own windows and no other test's. ok() is false without Xvfb.
// `screen` is its one screen's size, as Xvfb takes it ("WxHxDEPTH").
class PrivateDisplay {
 public:
  explicit PrivateDisplay(const char* screen = "1280x1024x24");
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;
  bool ok() const { return server_ > 0; }

 private:
  pid_t server_ = -1;
  std::string saved_;
  bool hadDisplay_ = false;
};

class XView {
 public:
  explicit XView(SDL_Window* window);
  bool ok() const { return display_ != nullptr; }
  // The colour the screen shows at a point of the window, once the server has done what it
  // was asked.
  SDL_Color pixel(int x, int y) const;
  // The colours of a rectangle of the window, row by row, read off the screen at once.
  std::vector<SDL_Color> pixels(int x, int y, int w, int h) const;
  // A property of 32-bit cardinals (such as _NET_WM_ICON); empty when the window has none.
  std::vector<unsigned long> cardinals(const char* name) const;

 private:
  void* display_ = nullptr;
  unsigned long window_ = 0;
};

}  // namespace pivora::xtest
