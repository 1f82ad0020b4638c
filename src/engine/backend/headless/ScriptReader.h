// Reads the headless driver's script lines into commands; a line it cannot read is an error.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/Input.h"

namespace pivora {

struct ScriptCommand {
  enum class Kind {
    Frames,
    Seconds,
    Tap,
    Down,
    Move,
    Up,
    Swipe,
    TapObject,
    Key,
    StoreInt,
    Shot,
    Dump,
    ExpectScene,
    Quit
  };
  Kind kind;
  long count = 0;  // frames, swipe steps
  double seconds = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int value = 0;  // store-int
  Key key = Key::Escape;
  std::string text;  // object name, store key, file, scene name
};

struct ScriptLine {
  std::optional<ScriptCommand> command;  // empty for blank and comment lines
  std::string error;                     // set when the line cannot be read
};

class ScriptReader {
 public:
  static constexpr long kMaxFrames = 100000000;
  static ScriptLine parse(const std::string& line);
};

}  // namespace pivora
