// Runs the real game at exactly 1/60 s a frame from a script, with no window or sound device.
#pragma once

#include <functional>
#include <istream>
#include <string>

#include "engine/Input.h"

namespace pivora {

class World;

class HeadlessDriver {
 public:
  // Writes a PNG of the current frame; returns false with a reason when it cannot.
  using ShotFn = std::function<bool(const std::string& file, std::string* error)>;

  HeadlessDriver(World& world, int width, int height);
  void setShot(ShotFn fn) { shot_ = std::move(fn); }

  // Runs the script line by line as it arrives. Exit codes: 0 done, 1 a failed expectation
  // or a runtime failure of a line, 2 a line that cannot be read.
  int run(std::istream& script);
  // Without a script: a fixed number of frames.
  int runFrames(long frames);

  void frame();

 private:
  void tapAt(float x, float y);
  void touch(TouchPhase phase, float x, float y);
  Vec2 toScreen(float x, float y) const;  // script pixels (top-left) to screen (bottom-left)

  World& world_;
  int width_, height_;
  bool fingerDown_ = false;
  Vec2 fingerPos_;
  InputFrame next_;
  bool nextSet_ = false;
  ShotFn shot_;
};

}  // namespace pivora
