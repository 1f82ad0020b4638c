// Quoting with backslash escapes.
#include "engine/Quoted.h"

#include <cstdio>

namespace pivora {

void appendQuoted(std::string& out, std::string_view s, QuoteStyle style) {
  out += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: {
        char code[8];
        if (style == QuoteStyle::Json && c < 0x20) {
          std::snprintf(code, sizeof code, "\\u%04x", c);
          out += code;
        } else if (style == QuoteStyle::Settings && (c < 0x20 || c == 0x7F)) {
          std::snprintf(code, sizeof code, "\\x%02X", c);
          out += code;
        } else {
          out += static_cast<char>(c);
        }
      }
    }
  }
  out += '"';
}

}  // namespace pivora
