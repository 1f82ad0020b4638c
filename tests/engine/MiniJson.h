// A small strict JSON reader for checking the driver's state dumps in tests.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace enginetest {

struct Json {
  enum class Type { Null, Bool, Number, String, Array, Object } type = Type::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> fields;  // in document order

  const Json* get(const std::string& key) const {
    for (const auto& [k, v] : fields) {
      if (k == key) return &v;
    }
    return nullptr;
  }
  // Parses a whole document; nullopt unless it is valid JSON with nothing after it.
  static std::optional<Json> parse(const std::string& text);
};

}  // namespace enginetest
