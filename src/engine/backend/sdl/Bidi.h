// The Unicode bidirectional algorithm (through FriBidi) cut down to what the text renderer
// needs: a line's direction runs in visual order, and the scripts that choose its fonts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pivora::sdl::bidi {

// A line of text as code points; invalid UTF-8 bytes decode to U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view text);

// True when the first strong character (a letter with a direction) is right-to-left.
bool firstStrongIsRtl(std::u32string_view text);

// A maximal stretch of one embedding level: [start, end) are indices into the line, in
// logical order; odd levels run right to left.
struct LevelRun {
  int start = 0;
  int end = 0;
  int level = 0;
  bool rightToLeft() const { return level % 2 == 1; }
};

// The level runs of one line (no line breaks in it) in visual order, left to right, after
// rules W1 to L2 of UAX #9 for the given paragraph direction. The characters inside a
// right-to-left run stay in logical order: the shaper lays them out right to left.
std::vector<LevelRun> visualRuns(std::u32string_view line, bool rtlParagraph);

// The embedding level of every character of the line.
std::vector<int> embeddingLevels(std::u32string_view line, bool rtlParagraph);

// Writing systems with a font of their own; Common is everything shared (digits, spaces,
// punctuation, symbols), which takes the script of its neighbours.
enum class Script { Common, Latin, Cyrillic, Arabic };

Script scriptOf(char32_t c);

// The four-letter ISO 15924 tag HarfBuzz shapes a run with ("Zyyy" for Common).
const char* scriptTag(Script script);

}  // namespace pivora::sdl::bidi
