// Script line parsing: strict numbers, known keys, bounded counts.
#include "engine/backend/headless/ScriptReader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/Calendar.h"

namespace pivora {
namespace {
// Turns one line of script text into either a command or an error message, touching nothing but
// its arguments. A caller pulls lines from a stream with readLine and hands each one to parse,
// which trims it, splits off the first word as the verb and checks the remaining words against
// what that verb takes. The number helpers accept a word only if all of it is a number in range.
// Text quoted back in an error mostly goes through excerpt, so a huge word cannot flood the
// message. No state is kept between calls.
bool toLong(const std::string& s, long& out) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  // Parsed as long long because long has only 32 bits on some platforms, where the range check
  // below could not catch an overflow.
  long long v = std::strtoll(s.c_str(), &end, 10);
  // The end test refuses trailing text such as "12x", and also a word with no digits, where end
  // stays at the start.
  if (errno != 0 || *end != '\0') return false;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<long>(v);
  return true;
}
bool toFloat(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  // strtod also reads "inf" and "nan", which the finite test turns away.
  if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}
std::string trim(const std::string& s) {
  // The carriage return is in the set so that files with CRLF line ends read the same. For "  tap
  // 1 2\r", b is 2 and e is 8, which keeps the 7 characters "tap 1 2".
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}
}  // namespace

ScriptReader::Read ScriptReader::readLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buf = in.rdbuf();
  if (!buf || !in.good()) return Read::End;
  for (;;) {
    const int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      // A last line without a newline is still returned as a line; the eofbit set here makes the
      // next call answer End.
      in.setstate(std::ios::eofbit);
      return line.empty() ? Read::End : Read::Line;
    }
    if (c == '\n') return Read::Line;
    // Tested after the newline, so a line of exactly kMaxLineLength bytes still passes. On TooLong
    // the extra byte has been consumed and the rest of the line is still in the stream, so another
    // call would resume in the middle of it.
    if (line.size() >= kMaxLineLength) return Read::TooLong;
    line += static_cast<char>(c);
  }
}

std::string ScriptReader::excerpt(const std::string& text) {
  constexpr size_t kShown = 60;
  if (text.size() <= kShown) return text;
  // text[cut] is the first byte left out. If a two-byte character sits at 59 and 60, the cut moves
  // back to 59 and drops it whole.
  size_t cut = kShown;
  // Back to the first byte of a character, so the cut never splits one.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes)";
}

ScriptLine ScriptReader::parse(const std::string& raw) {
  ScriptLine out;
  std::string line = trim(raw);
  // Neither command nor error is set here, which is how a blank or comment line differs from a bad
  // one.
  if (line.empty() || line[0] == '#') return out;
  // The number helpers take a NUL as the end of the word, so "5\0x" would otherwise pass as 5.
  if (line.find('\0') != std::string::npos) {
    out.error = "a NUL byte in the line";
    return out;
  }
  size_t sp = line.find_first_of(" \t");
  std::string verb = line.substr(0, sp);
  // Kept beside the split words because names may contain spaces: the verbs that take a name use
  // rest whole, with its inner spacing intact.
  std::string rest = sp == std::string::npos ? "" : trim(line.substr(sp));
  std::vector<std::string> args;
  {
    std::istringstream in(rest);
    std::string a;
    while (in >> a) args.push_back(a);
  }
  // Value-initialized, so kind starts as Frames; a branch that forgot to set it would yield a
  // frames command.
  ScriptCommand c{};
  // Must succeed before a branch indexes args, since neither point nor the branches check bounds
  // themselves.
  auto need = [&](size_t n) {
    if (args.size() != n) {
      out.error = "'" + excerpt(verb) + "' takes " + std::to_string(n) +
                  (n == 1 ? " argument" : " arguments") + ", got " + std::to_string(args.size());
      return false;
    }
    return true;
  };
  auto point = [&](size_t i, float& x, float& y) {
    double a = 0, b = 0;
    if (!toFloat(args[i], a) || !toFloat(args[i + 1], b)) {
      out.error = "'" + verb + "' needs pixel coordinates, got '" +
                  excerpt(args[i] + " " + args[i + 1]) + "'";
      return false;
    }
    // Checked while still double. Within a million, a float holds every whole pixel exactly.
    if (std::fabs(a) > 1e6 || std::fabs(b) > 1e6) {
      out.error = "coordinates out of range";
      return false;
    }
    x = static_cast<float>(a);
    y = static_cast<float>(b);
    return true;
  };

  if (verb == "frames") {
    if (!need(1)) return out;
    if (!toLong(args[0], c.count) || c.count < 0 || c.count > kMaxFrames) {
      out.error = "'frames' needs a count from 0 to " + std::to_string(kMaxFrames) + ", got '" +
                  excerpt(args[0]) + "'";
      return out;
    }
    c.kind = ScriptCommand::Kind::Frames;
  } else if (verb == "seconds") {
    if (!need(1)) return out;
    // The ceiling equals kMaxFrames at 60 frames a second, about 1,666,666 seconds.
    if (!toFloat(args[0], c.seconds) || c.seconds < 0 || c.seconds > kMaxFrames / 60.0) {
      out.error =
          "'seconds' needs a non-negative number of seconds, got '" + excerpt(args[0]) + "'";
      return out;
    }
    c.kind = ScriptCommand::Kind::Seconds;
  } else if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
    if (!need(2) || !point(0, c.x1, c.y1)) return out;
    c.kind = verb == "tap"    ? ScriptCommand::Kind::Tap
             : verb == "down" ? ScriptCommand::Kind::Down
             : verb == "move" ? ScriptCommand::Kind::Move
                              : ScriptCommand::Kind::Up;
  } else if (verb == "swipe") {
    // The && order matters: point(2, ...) reads args[3], which exists only once need(5) has
    // passed.
    if (!need(5) || !point(0, c.x1, c.y1) || !point(2, c.x2, c.y2)) return out;
    if (!toLong(args[4], c.count) || c.count < 1 || c.count > 100000) {
      out.error = "'swipe' needs a step count from 1 to 100000, got '" + excerpt(args[4]) + "'";
      return out;
    }
    c.kind = ScriptCommand::Kind::Swipe;
  } else if (verb == "tap-object") {
    if (rest.empty()) {
      out.error = "'tap-object' needs an object name";
      return out;
    }
    c.kind = ScriptCommand::Kind::TapObject;
    c.text = rest;
  } else if (verb == "key") {
    if (!need(1)) return out;
    static const std::pair<const char*, Key> keys[] = {{"escape", Key::Escape},
                                                       {"space", Key::Space},
                                                       {"left", Key::Left},
                                                       {"right", Key::Right},
                                                       {"a", Key::A},
                                                       {"d", Key::D},
                                                       {"up", Key::Up},
                                                       {"down", Key::Down},
                                                       {"return", Key::Return},
                                                       {"tab", Key::Tab},
                                                       {"backspace", Key::Backspace},
                                                       {"z", Key::Z},
                                                       {"h", Key::H}};
    // Modifiers lead, joined by "+": "shift+tab", "ctrl+z".
    std::string name = args[0];
    // Each prefix is taken once, in either order: "ctrl+shift+z" leaves "z" with both modifiers
    // set. A repeat stays in the name, so "shift+shift+a" ends as "shift+a" and matches no key.
    for (;;) {
      if (name.rfind("shift+", 0) == 0 && !c.modifiers.shift) {
        c.modifiers.shift = true;
        name = name.substr(6);
      } else if (name.rfind("ctrl+", 0) == 0 && !c.modifiers.ctrl) {
        c.modifiers.ctrl = true;
        name = name.substr(5);
      } else {
        break;
      }
    }
    bool found = false;
    for (auto& [keyName, key] : keys) {
      if (name == keyName) {
        c.key = key;
        found = true;
      }
    }
    if (!found) {
      out.error = "unknown key '" + excerpt(args[0]) +
                  "' (escape, space, left, right, up, down, a, d, z, return, tab or backspace, "
                  "after shift+ or ctrl+ if held)";
      return out;
    }
    c.kind = ScriptCommand::Kind::Key;
  } else if (verb == "store-int") {
    if (!need(2)) return out;
    long v = 0;
    if (!toLong(args[1], v)) {
      out.error = "'store-int' needs a 32-bit integer value, got '" + excerpt(args[1]) + "'";
      return out;
    }
    c.kind = ScriptCommand::Kind::StoreInt;
    c.text = args[0];
    // Loses nothing, as toLong has already limited v to 32 bits.
    c.value = static_cast<int>(v);
  } else if (verb == "date") {
    if (!need(1)) return out;
    std::string why;
    const auto date = Calendar::parse(args[0], &why);
    // The date is dereferenced further down, so the empty result has to leave here, taking the
    // parser's reason into the message.
    if (!date) {
      out.error =
          "'date' needs a date YYYY-MM-DD that exists, got '" + excerpt(args[0]) + "': " + why;
      return out;
    }
    c.kind = ScriptCommand::Kind::Date;
    c.value = Calendar::dayNumber(*date);
  } else if (verb == "shot" || verb == "dump") {
    if (rest.empty()) {
      out.error = "'" + verb + "' needs a file name";
      return out;
    }
    c.kind = verb == "shot" ? ScriptCommand::Kind::Shot : ScriptCommand::Kind::Dump;
    c.text = rest;
  } else if (verb == "expect-scene") {
    if (rest.empty()) {
      out.error = "'expect-scene' needs a scene name";
      return out;
    }
    c.kind = ScriptCommand::Kind::ExpectScene;
    c.text = rest;
  } else if (verb == "quit") {
    // Extra words are an error even here: "quit now" reports 0 arguments expected, got 1.
    if (!need(0)) return out;
    c.kind = ScriptCommand::Kind::Quit;
  } else {
    out.error = "unknown command '" + excerpt(verb) + "'";
    return out;
  }
  // Reached only when a branch has accepted the whole line, so a result with an error never
  // carries a half-filled command.
  out.command = c;
  return out;
}

}  // namespace pivora
