// Invariants of the headless script line reader, shared by its fuzz target and the regression test.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/Calendar.h"
#include "engine/backend/headless/ScriptReader.h"

namespace pivora::fuzz {

inline bool scriptBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Empty when every invariant holds, otherwise what broke.
inline std::string checkScriptLine(std::string_view input) {
  const std::string line(input);
  const ScriptLine parsed = ScriptReader::parse(line);
  if (parsed.command && !parsed.error.empty())
    return "both a command and an error: " + parsed.error;
  if (!parsed.command && parsed.error.empty()) {
    // Only blank lines and comments yield nothing at all.
    std::size_t first = 0;
    while (first < line.size() && scriptBlank(line[first])) ++first;
    if (first < line.size() && line[first] != '#')
      return "neither a command nor an error for a line with content";
    return "";
  }
  if (!parsed.command) return "";

  using Kind = ScriptCommand::Kind;
  const ScriptCommand& c = *parsed.command;
  auto pointOk = [](float x, float y) {
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= 1e6f && std::fabs(y) <= 1e6f;
  };
  // Names and files are the rest of the line: never empty, never with blanks at either end.
  auto textOk = [](const std::string& t) {
    return !t.empty() && !scriptBlank(t.front()) && !scriptBlank(t.back());
  };
  switch (c.kind) {
    case Kind::Frames:
      if (c.count < 0 || c.count > ScriptReader::kMaxFrames) return "frame count out of range";
      break;
    case Kind::Seconds:
      if (!std::isfinite(c.seconds) || c.seconds < 0 || c.seconds > ScriptReader::kMaxFrames / 60.0)
        return "seconds out of range";
      break;
    case Kind::Tap:
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
      if (!pointOk(c.x1, c.y1)) return "point out of range";
      break;
    case Kind::Swipe:
      if (!pointOk(c.x1, c.y1) || !pointOk(c.x2, c.y2)) return "swipe point out of range";
      if (c.count < 1 || c.count > 100000) return "swipe step count out of range";
      break;
    case Kind::Date:
      if (c.value < Calendar::kFirstDay || c.value > Calendar::kLastDay) return "a day no date has";
      break;
    case Kind::StoreInt:
      if (c.text.empty() || c.text.find_first_of(" \t\r\n\v\f") != std::string::npos)
        return "store key empty or with blanks";
      break;
    case Kind::TapObject:
    case Kind::Shot:
    case Kind::Dump:
    case Kind::ExpectScene:
      if (!textOk(c.text)) return "name empty or not trimmed";
      break;
    case Kind::Key:
    case Kind::Quit: break;
    default: return "command of an unknown kind";
  }
  return "";
}

}  // namespace pivora::fuzz
