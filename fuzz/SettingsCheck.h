// Invariants of the settings file reader, shared by its fuzz target and the regression test.
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Store.h"

namespace pivora::fuzz {

// Value equality for the round trip: floats compare by value and sign, so that -0 stays -0;
// any NaN equals any NaN, since the file writes a NaN as "nan" and its payload is not kept.
inline bool sameSettingValue(const Store::Value& a, const Store::Value& b) {
  if (a.index() != b.index()) return false;
  if (const auto* fa = std::get_if<float>(&a)) {
    const float fb = std::get<float>(b);
    if (std::isnan(*fa) || std::isnan(fb)) return std::isnan(*fa) && std::isnan(fb);
    return *fa == fb && std::signbit(*fa) == std::signbit(fb);
  }
  return a == b;
}

inline bool sameSettings(const std::map<std::string, Store::Value>& a,
                         const std::map<std::string, Store::Value>& b) {
  if (a.size() != b.size()) return false;
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
    if (ia->first != ib->first || !sameSettingValue(ia->second, ib->second)) return false;
  }
  return true;
}

// Empty when every invariant holds, otherwise what broke.
inline std::string checkSettingsText(std::string_view input) {
  const std::string text(input);
  std::string reason;
  const auto parsed = Store::parse(text, &reason);
  if (!parsed) {
    // A damaged file is set aside with the reason in the error line, so there must be one.
    if (reason.empty()) return "rejected without a reason";
    return "";
  }
  // A NUL byte must not end a field early: the game never writes one raw, and a number
  // followed by one is a damaged line. Where a NUL sits inside a quoted string, any other
  // byte in its place reads as well, so the file must still parse with the NULs replaced.
  if (text.find('\0') != std::string::npos) {
    std::string replaced = text;
    for (char& c : replaced) {
      if (c == '\0') c = 'x';
    }
    if (!Store::parse(replaced, nullptr)) return "a NUL byte ended a field early";
  }
  // What the game reads it must be able to write and read back unchanged.
  const std::string written = Store::serialize(*parsed);
  std::string again;
  const auto reread = Store::parse(written, &again);
  if (!reread) return "its own serialization does not parse: " + again;
  if (!sameSettings(*parsed, *reread)) return "values change through serialize and parse";
  if (Store::serialize(*reread) != written) return "serialization is not stable";
  return "";
}

}  // namespace pivora::fuzz
