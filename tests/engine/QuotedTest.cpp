// The one quoting routine in both its styles: the JSON of the dumps and the settings file.
#include "engine/Quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace pivora {
namespace {

TEST(Quoted, EachStyleWritesControlBytesItsOwnWay) {
  struct Case {
    std::string in, json, settings;
  };
  const Case cases[] = {
      {"plain", "\"plain\"", "\"plain\""},
      {"a \"b\" \\c", "\"a \\\"b\\\" \\\\c\"", "\"a \\\"b\\\" \\\\c\""},
      {"\n\r\t", "\"\\n\\r\\t\"", "\"\\n\\r\\t\""},
      {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\"", "\"\\x01\\x1F\""},
      {"\x7f", "\"\x7f\"", "\"\\x7F\""},
      // JSON text is Unicode; the settings file keeps every byte a stored string had.
      {"caf\xc3\xa9 \xff", "\"caf\xc3\xa9 \\ufffd\"", "\"caf\xc3\xa9 \xff\""},
      {std::string("\0", 1), "\"\\u0000\"", "\"\\x00\""},
  };
  for (const Case& c : cases) {
    std::string json, settings;
    appendQuoted(json, c.in, QuoteStyle::Json);
    appendQuoted(settings, c.in, QuoteStyle::Settings);
    EXPECT_EQ(json, c.json) << c.in;
    EXPECT_EQ(settings, c.settings) << c.in;
  }
}

}  // namespace
}  // namespace pivora
