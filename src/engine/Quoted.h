// One way to write a string in double quotes with backslash escapes, for the JSON the runtime
// writes and for the settings file.
#pragma once

#include <string>
#include <string_view>

namespace pivora {

// How control bytes without an escape of their own, and bytes that are not UTF-8, are written.
enum class QuoteStyle {
  Json,      // control bytes as \u00xx; a byte that is no UTF-8 character as \ufffd
  Settings,  // control bytes and 0x7F as \xXX, which the settings file reads back; other bytes
             // as they are, so a stored string keeps every byte it had
};

// Appends `s` quoted: the quote and the backslash escaped, \n, \r and \t as such, and the rest
// as the style says.
void appendQuoted(std::string& out, std::string_view s, QuoteStyle style);

}  // namespace pivora
