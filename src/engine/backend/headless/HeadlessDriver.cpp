// The headless script runner: turns script lines into input frames, dumps, shots and checks.
#include "engine/backend/headless/HeadlessDriver.h"

#include <cmath>
#include <fstream>
#include <iostream>

#include "engine/Calendar.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameHooks.h"
#include "engine/Platform.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/backend/headless/ScriptReader.h"
#include "engine/backend/headless/StateDump.h"

namespace pivora {

// Keeps a reference, so the world must outlive the driver.
HeadlessDriver::HeadlessDriver(World& world, int width, int height) : world_(world) {
  world_.setScreenSize(width, height);
}

// Flips y between a top-left and a bottom-left origin: with a height of 1280, script y 100 becomes
// 1180.
Vec2 HeadlessDriver::toScreen(float x, float y) const {
  // The screen's own height: a window driven by a script may have been resized.
  return {x, static_cast<float>(world_.screenHeight()) - y};
}

// Runs one frame with the input prepared in next_, used once, or else with the finger as it was
// last left. Repeating a held finger as Stationary keeps it down across the frames between a
// `down` and its `up`.
void HeadlessDriver::frame() {
  InputFrame in;
  if (nextSet_) {
    in = next_;
    nextSet_ = false;
    next_ = {};
  } else {
    in.pointerPosition = fingerPos_;
    in.pointerHeld = fingerDown_;
    if (fingerDown_) in.touches.push_back({0, TouchPhase::Stationary, fingerPos_});
  }
  if (stepper_) {
    stepper_(in);
  } else {
    world_.step(in, World::kFixedStep);
  }
}

// Builds the input for one touch event and runs its frame at once. The finger's state is saved
// first, so later frames carry on from it; after Ended the position stays but nothing is held.
void HeadlessDriver::touch(TouchPhase phase, float x, float y) {
  Vec2 p = toScreen(x, y);
  InputFrame in;
  in.pointerPosition = p;
  in.touches.push_back({0, phase, p});
  in.pointerDown = phase == TouchPhase::Began;
  in.pointerUp = phase == TouchPhase::Ended;
  in.pointerHeld = phase != TouchPhase::Ended;
  fingerDown_ = phase != TouchPhase::Ended;
  fingerPos_ = p;
  next_ = in;
  nextSet_ = true;
  frame();
}

// Press and release take a frame each, so the game sees both.
void HeadlessDriver::tapAt(float x, float y) {
  touch(TouchPhase::Began, x, y);
  touch(TouchPhase::Ended, x, y);
}

// The stop conditions are checked before each frame, and an early stop still returns 0.
int HeadlessDriver::runFrames(long frames) {
  for (long i = 0; i < frames && !Platform::current().quitRequested() && !(stopped_ && stopped_());
       ++i)
    frame();
  return 0;
}

// Reads and runs one line at a time, so a script can be fed through a pipe while the game runs.
// Every line read is counted, including those that hold no command, so error messages match the
// script's own numbering.
int HeadlessDriver::run(std::istream& script) {
  std::string line;
  long lineNo = 0;
  for (;;) {
    const ScriptReader::Read got = ScriptReader::readLine(script, line);
    if (got == ScriptReader::Read::End) break;
    ++lineNo;
    if (got == ScriptReader::Read::TooLong) return tooLong(lineNo);
    // Checked after the read, which may have waited: a line that arrives once quitting was
    // requested is not run.
    if (Platform::current().quitRequested()) return 0;
    if (int code = runLine(line, lineNo); code != 0) return code;
    if (quitByScript_) return 0;
  }
  return 0;
}

int HeadlessDriver::tooLong(long lineNo) {
  *err_ << "script:" << lineNo << ": the line is longer than "
        << std::to_string(ScriptReader::kMaxLineLength) << " bytes" << std::endl;
  return 2;
}

int HeadlessDriver::runLine(const std::string& line, long lineNo) {
  auto fail = [&](int code, const std::string& why) {
    *err_ << "script:" << lineNo << ": " << why << std::endl;
    return code;
  };
  // run() gets its lines through ScriptReader::readLine, but a caller may hand a line straight to
  // this method, so the length is checked here too.
  if (line.size() > ScriptReader::kMaxLineLength) return tooLong(lineNo);
  ScriptLine parsed = ScriptReader::parse(line);
  if (!parsed.error.empty()) return fail(2, parsed.error);
  // Neither an error nor a command means there is nothing to do, which counts as success.
  if (!parsed.command) return 0;
  const ScriptCommand& c = *parsed.command;
  using K = ScriptCommand::Kind;
  // The whole line is refused before any of it runs. With a limit of 600, `seconds` of 10 is 600
  // frames and passes, while a swipe of 599 moves is 601 and does not. The other kinds count as 0,
  // as they run two frames at most.
  if (frameLimit_ > 0) {
    // A frame is 1/60 s; a swipe takes its moves and two frames more.
    const double frames = c.kind == K::Frames    ? static_cast<double>(c.count)
                          : c.kind == K::Seconds ? c.seconds * 60.0
                          : c.kind == K::Swipe   ? static_cast<double>(c.count) + 2.0
                                                 : 0.0;
    if (frames > static_cast<double>(frameLimit_))
      return fail(2, "a line runs at most " + std::to_string(frameLimit_) +
                         " frames here; split it into lines of fewer");
  }
  switch (c.kind) {
    case K::Frames: runFrames(c.count); break;
    case K::Seconds: {
      // Waits on the world's clock instead of counting frames. The small tolerance in the loop
      // absorbs rounding in the summed steps, which could otherwise cost one frame too many.
      double target = world_.timePrecise() + c.seconds;
      while (world_.timePrecise() + 1e-9 < target && !Platform::current().quitRequested()) frame();
      break;
    }
    case K::Tap: tapAt(c.x1, c.y1); break;
    case K::Down: touch(TouchPhase::Began, c.x1, c.y1); break;
    case K::Move: touch(TouchPhase::Moved, c.x1, c.y1); break;
    case K::Up: touch(TouchPhase::Ended, c.x1, c.y1); break;
    case K::Swipe:
      touch(TouchPhase::Began, c.x1, c.y1);
      // Starts at 1 because Began already covered the starting point, and the last move lands
      // exactly on the end. Four moves from x 100 to 300 go to 150, 200, 250 and 300. A count of 0
      // skips the loop and so never divides by it.
      for (long i = 1; i <= c.count; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(c.count);
        touch(TouchPhase::Moved, c.x1 + (c.x2 - c.x1) * f, c.y1 + (c.y2 - c.y1) * f);
      }
      touch(TouchPhase::Ended, c.x2, c.y2);
      break;
    case K::TapObject: {
      Object* o = world_.find(c.text);
      Collider* shape = o ? o->getComponent<Collider>() : nullptr;
      Camera* cam = Camera::main();
      if (!o) return fail(1, "no active object named '" + ScriptReader::excerpt(c.text) + "'");
      if (!cam) return fail(1, "no main camera to aim a tap");
      // The collider's centre is preferred, since it may be offset from the object's own position.
      Vec3 aim = shape ? shape->worldCenter() : o->position();
      Vec3 px = cam->worldToScreenPoint(aim);
      // The projected y counts from the bottom while tapAt() takes script pixels from the top, so
      // it is flipped here and toScreen() flips it back: at height 1280, 300 becomes 980 and then
      // 300 again.
      tapAt(px.x, static_cast<float>(world_.screenHeight()) - px.y);
      break;
    }
    case K::Key: {
      // The frame with the key still carries the held finger, so a key pressed during a drag does
      // not look like a release.
      next_ = {};
      next_.pointerPosition = fingerPos_;
      next_.pointerHeld = fingerDown_;
      if (fingerDown_) next_.touches.push_back({0, TouchPhase::Stationary, fingerPos_});
      next_.keysDown.push_back(c.key);
      next_.modifiers = c.modifiers;
      nextSet_ = true;
      // The first frame delivers the key and clears next_; the second runs without it, so the key
      // is down for one frame only.
      frame();
      frame();
      break;
    }
    case K::StoreInt: Store::current().setInt(c.text, c.value); break;
    case K::Date: Calendar::setToday(c.value); break;
    case K::Shot: {
      // This text stands when no shot function was set; otherwise the function gets the string to
      // put its own reason in.
      std::string err = "drawing is not available in this build";
      if (!shot_ || !shot_(c.text, &err))
        return fail(1, "shot " + ScriptReader::excerpt(c.text) + ": " + err);
      break;
    }
    case K::Dump: {
      std::vector<Drawn> drawn;
      if (drawn_) drawn = drawn_();
      // A null pointer, not an empty list, is passed when no draw function is set, which keeps
      // that case distinct from a frame that draws nothing.
      std::string json = StateDump::write(world_, drawn_ ? &drawn : nullptr);
      if (c.text == "-") {
        *out_ << json << std::endl;
        // A full disk or a closed pipe: whoever reads the dump would wait for it in vain.
        if (!*out_) return fail(1, "dump: cannot write to standard output");
      } else {
        std::ofstream out(c.text, std::ios::binary | std::ios::trunc);
        out << json << '\n';
        // Closing flushes the buffer, so a write that fails only at that point still shows in the
        // check below.
        out.close();
        if (!out) return fail(1, "dump: cannot write " + ScriptReader::excerpt(c.text));
      }
      break;
    }
    case K::ExpectScene: {
      const GameHooks& hooks = GameHooks::instance();
      // The game's hook, when set, takes precedence over the world's own scene name.
      std::string shown = hooks.sceneName ? hooks.sceneName() : world_.sceneName();
      if (shown != c.text)
        return fail(
            1, "expected scene '" + ScriptReader::excerpt(c.text) + "', showing '" + shown + "'");
      break;
    }
    // Returns 0 like any line that succeeded; run() looks at the flag after each line and stops
    // there.
    case K::Quit: quitByScript_ = true; break;
  }
  return 0;
}

}  // namespace pivora
