// Reads the headless driver's script lines into commands; a line it cannot read is an error.
#pragma once

#include <istream>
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
    Date,
    Shot,
    Dump,
    ExpectScene,
    Quit
  };
  Kind kind;
  long count = 0;  // frames, swipe steps
  double seconds = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int value = 0;  // store-int; the day number of date
  Key key = Key::Escape;
  Modifiers modifiers;  // held with the key
  std::string text;     // object name, store key, file, scene name
};

struct ScriptLine {
  std::optional<ScriptCommand> command;  // empty for blank and comment lines
  std::string error;                     // set when the line cannot be read
};

class ScriptReader {
 public:
  static constexpr long kMaxFrames = 100000000;
  // Far longer than any line a script needs; a file with no line ends (a device, a file of
  // NULs) stops at this many bytes instead of filling the memory.
  static constexpr size_t kMaxLineLength = 4096;

  static ScriptLine parse(const std::string& line);

  enum class Read { Line, End, TooLong };
  // The next line without its newline; TooLong once kMaxLineLength bytes came without one.
  static Read readLine(std::istream& in, std::string& line);

  // Text from outside as an error line shows it: cut to a readable length, at a character.
  static std::string excerpt(const std::string& text);
};

}  // namespace pivora
