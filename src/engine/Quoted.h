// One way to write a string in double quotes with backslash escapes, for the JSON the runtime
// writes and for the settings file.
#pragma once

#include <string>
#include <string_view>

namespace pivora {

// How a control byte without an escape of its own is written.
enum class QuoteStyle {
  Json,      // bytes below 0x20 as \u00xx
  Settings,  // bytes below 0x20 and 0x7F as \xXX, which the settings file reads back
};

// Appends `s` quoted: the quote and the backslash escaped, \n, \r and \t as such, other control
// bytes as the style says, and every other byte (invalid UTF-8 included) as it is.
void appendQuoted(std::string& out, std::string_view s, QuoteStyle style);

}  // namespace pivora
