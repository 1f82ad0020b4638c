// The window's opening size and place, and the file that remembers them.
#include "engine/backend/desktop/WindowPlace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace pivora::sdl {
namespace {

// Splits the spare room evenly: a width of 400 in an area at x 100, 1000 wide, gives x = 100 + 600
// / 2 = 400.
WindowRect centred(int w, int h, const WindowRect& area) {
  return {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
}

// The right and bottom edges are excluded, so a point on the seam of two adjoining displays
// belongs to just one of them.
bool holds(const WindowRect& area, int x, int y) {
  return x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
}

}  // namespace

// For a 9x16 shape on 1920x1080 the box is 1440x810. The full width would need a height of 2560,
// so the height becomes 810 and the width 455.6, rounded to 456. Centred, the window lands at x
// 732, y 135.
WindowRect openingWindow(int shapeW, int shapeH, const WindowRect& usable) {
  const double aspect = static_cast<double>(std::max(1, shapeW)) / std::max(1, shapeH);
  const double boxW = usable.w * 0.75, boxH = usable.h * 0.75;
  double w = boxW, h = boxW / aspect;
  if (h > boxH) h = boxH, w = boxH * aspect;
  // Raising one side to its least size only ever enlarges the other, so the second step cannot
  // undo the first.
  if (w < kMinWindowWidth) w = kMinWindowWidth, h = w / aspect;
  if (h < kMinWindowHeight) h = kMinWindowHeight, w = h * aspect;
  // The least size counts for more than the shape, the usable area for more than either.
  const int fitW = std::clamp(static_cast<int>(std::lround(w)), std::min(kMinWindowWidth, usable.w),
                              std::max(1, usable.w));
  // Taking the smaller of the least size and the usable size keeps clamp's lower bound from
  // passing its upper one. With a usable height of 300 both bounds are 300, so a wanted 320
  // becomes 300 and the shape gives way.
  const int fitH = std::clamp(static_cast<int>(std::lround(h)),
                              std::min(kMinWindowHeight, usable.h), std::max(1, usable.h));
  return centred(fitW, fitH, usable);
}

WindowRect rememberedWindow(const WindowRect& saved, const std::vector<WindowRect>& usable) {
  // With no display to fit to, the saved rectangle comes back unchanged.
  if (usable.empty()) return saved;
  WindowRect area = usable.front();
  for (const WindowRect& u : usable) {
    if (holds(u, saved.x + saved.w / 2, saved.y + saved.h / 2)) {
      area = u;
      break;
    }
  }
  WindowRect r = saved;
  // Size is settled before place, because the limits for x and y depend on the final width and
  // height. On a 1920 wide display at x 0, a window saved at x 1700 and 400 wide moves to x 1520.
  r.w = std::clamp(r.w, std::min(kMinWindowWidth, area.w), std::max(1, area.w));
  r.h = std::clamp(r.h, std::min(kMinWindowHeight, area.h), std::max(1, area.h));
  r.x = std::clamp(r.x, area.x, area.x + area.w - r.w);
  r.y = std::clamp(r.y, area.y, area.y + area.h - r.h);
  return r;
}

std::optional<WindowRect> readWindowFile(const std::string& path, std::string* error) {
  // O_NONBLOCK keeps the open from waiting forever if the path is a FIFO with no writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT && error) *error = path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  struct stat st {};
  std::string text;
  // Anything but a regular file leaves `text` empty, which ends in the same error as a malformed
  // file.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    char buf[512];  // the file is one short line; anything longer is not ours
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) text.assign(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // The first line that is neither blank nor a comment decides the result; if it does not parse,
    // later lines are not tried.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    // `rest` catches trailing words, so "window 10 20 300 400 5" is refused.
    std::string word, rest;
    WindowRect r;
    // Sizes past any screen are no window the game left.
    if (fields >> word >> r.x >> r.y >> r.w >> r.h && word == "window" && !(fields >> rest) &&
        r.w > 0 && r.h > 0 && r.w <= 65535 && r.h <= 65535 && std::abs(r.x) <= 65535 &&
        std::abs(r.y) <= 65535)
      return r;
    break;
  }
  if (error)
    *error = path + ": not a window's place and size; the window opens as on a first launch";
  return std::nullopt;
}

bool writeWindowFile(const std::string& path, const WindowRect& r, std::string* error) {
  char text[160];
  std::snprintf(text, sizeof text,
                "# Where Pivora's window was left, and its size: x y width height\n"
                "window %d %d %d %d\n",
                r.x, r.y, r.w, r.h);
  // The temporary file sits beside the real one, so the rename stays within one filesystem and can
  // replace it in a single step. The process id keeps two running copies from sharing a name.
  const std::string temp = path + ".tmp-" + std::to_string(getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = temp + ": " + std::strerror(errno);
    return false;
  }
  const size_t len = std::strlen(text);
  // A short write counts as a failure, and so does a failing close, where some filesystems first
  // report a write error. The rename is reached only when both succeeded, so until then the old
  // file is untouched.
  const bool written = ::write(fd, text, len) == static_cast<ssize_t>(len);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
    // The reason is read before the unlink, which may change errno.
    if (error) *error = path + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace pivora::sdl
