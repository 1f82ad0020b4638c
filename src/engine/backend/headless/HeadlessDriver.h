// Runs the real game at exactly 1/60 s a frame from a script, with no window or sound device.
#pragma once

#include <functional>
#include <iostream>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Screen.h"

namespace pivora {

class World;

class HeadlessDriver {
 public:
  // Writes a PNG of the current frame; returns false with a reason when it cannot.
  using ShotFn = std::function<bool(const std::string& file, std::string* error)>;

  // What the current frame draws, with each rectangle on the screen, for the dump's "rect".
  using DrawnFn = std::function<std::vector<Drawn>()>;

  HeadlessDriver(World& world, int width, int height);
  void setShot(ShotFn fn) { shot_ = std::move(fn); }
  void setDrawn(DrawnFn fn) { drawn_ = std::move(fn); }
  // Runs each frame through `stepper` instead of stepping the world directly: the desktop
  // window plays a script this way, drawing and pacing every frame. `stopped` ends a run of
  // frames early (the window was closed).
  void setStepper(std::function<void(const InputFrame&)> stepper, std::function<bool()> stopped) {
    stepper_ = std::move(stepper);
    stopped_ = std::move(stopped);
  }

  // Runs the script line by line as it arrives. Exit codes: 0 done, 1 a failed expectation
  // or a runtime failure of a line, 2 a line that cannot be read.
  int run(std::istream& script);
  // Runs one script line (numbered `lineNo` in error lines), with the same exit codes; `quit`
  // only sets quitByScript(). A page runs the lines it is handed this way.
  int runLine(const std::string& line, long lineNo);
  // Where `dump -` prints and where error lines go (standard output and error by default).
  void setOutput(std::ostream& out, std::ostream& errors) {
    out_ = &out;
    err_ = &errors;
  }
  // Without a script: a fixed number of frames.
  int runFrames(long frames);
  // At most this many frames a line (0: no bound): a page that runs lines on its own thread
  // would freeze for as long as a line runs. A line past it is refused as unreadable.
  void setFrameLimit(long frames) { frameLimit_ = frames; }

  void frame();
  // The script ended with `quit` rather than running out of lines.
  bool quitByScript() const { return quitByScript_; }

 private:
  int tooLong(long lineNo);
  void tapAt(float x, float y);
  void touch(TouchPhase phase, float x, float y);
  Vec2 toScreen(float x, float y) const;  // script pixels (top-left) to screen (bottom-left)

  World& world_;
  bool fingerDown_ = false;
  Vec2 fingerPos_;
  InputFrame next_;
  bool nextSet_ = false;
  ShotFn shot_;
  DrawnFn drawn_;
  bool quitByScript_ = false;
  long frameLimit_ = 0;
  std::function<void(const InputFrame&)> stepper_;
  std::function<bool()> stopped_;
  std::ostream* out_ = &std::cout;
  std::ostream* err_ = &std::cerr;
};

}  // namespace pivora
