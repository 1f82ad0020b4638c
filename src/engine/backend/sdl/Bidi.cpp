// FriBidi levels and visual run order, UTF-8 decoding, and script classes by Unicode block.
#include "engine/backend/sdl/Bidi.h"

#include <fribidi.h>

#include <algorithm>

namespace pivora::sdl::bidi {

// Decodes one sequence per pass and spends a single byte on any failure, so decoding picks up
// again at the very next byte. E2 82 41 gives U+FFFD for E2, another for the stray 82, then 'A'.
// Embedded zero bytes pass through as U+0000.
std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  // No code point takes less than one byte, so the byte count is an upper bound and the string
  // never regrows.
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra;
    char32_t c;
    if (b0 < 0x80) {
      extra = 0;
      c = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
      extra = 1;
      c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2;
      c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3;
      c = b0 & 0x07;
    } else {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The last continuation byte must lie inside the input; the loop below relies on this to index
    // s without its own bounds check.
    bool valid = i + static_cast<size_t>(extra) < s.size();
    for (int k = 1; valid && k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((b & 0xC0) != 0x80)
        valid = false;
      else
        c = (c << 6) | (b & 0x3F);
    }
    // Reject overlong forms, surrogates and values past U+10FFFF.
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // kMinimum is indexed by the number of continuation bytes: C0 80 decodes to 0, below the
    // two-byte minimum 0x80, and is refused. The upper limit is needed because F5 to F7 also pass
    // the four-byte lead test; F5 80 80 80 gives 0x140000.
    if (!valid || c < kMinimum[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// Picks the shortest form by value and does not check the input, so callers must pass valid code
// points. U+00E9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

namespace {

// Converts one to one, so an index into FriBidi's arrays is also an index into the line.
std::vector<FriBidiChar> toFriBidi(std::u32string_view text) {
  return std::vector<FriBidiChar>(text.begin(), text.end());
}

}  // namespace

bool firstStrongIsRtl(std::u32string_view text) {
  for (char32_t c : text) {
    const FriBidiCharType type = fribidi_get_bidi_type(static_cast<FriBidiChar>(c));
    // Digits, spaces and punctuation are not letters and are passed over: "12 " before a Hebrew
    // word still gives true. Text without letters falls through to false, left to right.
    if (FRIBIDI_IS_LETTER(type)) return FRIBIDI_IS_RTL(type);
  }
  return false;
}

std::vector<int> embeddingLevels(std::u32string_view line, bool rtlParagraph) {
  const auto n = static_cast<FriBidiStrIndex>(line.size());
  // Filled with the paragraph level first, so the early returns below still hand back one usable
  // level per character.
  std::vector<int> result(line.size(), rtlParagraph ? 1 : 0);
  if (n == 0) return result;
  const std::vector<FriBidiChar> chars = toFriBidi(line);
  std::vector<FriBidiCharType> types(line.size());
  std::vector<FriBidiBracketType> brackets(line.size());
  std::vector<FriBidiLevel> levels(line.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  // Bracket lookup reads the types filled in just above, so the two calls must keep this order.
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  // An explicit direction, so the caller's choice stands instead of one FriBidi would work out
  // from the text.
  FriBidiParType base = rtlParagraph ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  // A zero return is FriBidi's failure (out of memory); the paragraph level then stands.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) ==
      0)
    return result;
  std::transform(levels.begin(), levels.end(), result.begin(),
                 [](FriBidiLevel l) { return static_cast<int>(l); });
  return result;
}

// Groups equal neighbouring levels in logical order, then reorders whole runs. Levels 0 0 1 1 2 2
// 1 0 give runs A0 B1 C2 D1 E0; the pass at level 2 turns C alone, the pass at level 1 turns B C D
// into D C B, and the result is A D C B E.
std::vector<LevelRun> visualRuns(std::u32string_view line, bool rtlParagraph) {
  const std::vector<int> levels = embeddingLevels(line, rtlParagraph);
  std::vector<LevelRun> runs;
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
    if (runs.empty() || runs.back().level != levels[static_cast<size_t>(i)])
      runs.push_back({i, i + 1, levels[static_cast<size_t>(i)]});
    else
      runs.back().end = i + 1;
  }
  if (runs.empty()) return runs;
  // Rule L2: from the highest level down to the lowest odd level, reverse every maximal
  // sequence of runs at that level or above.
  int highest = 0, lowestOdd = 1000;
  for (const LevelRun& r : runs) {
    highest = std::max(highest, r.level);
    if (r.level % 2 == 1) lowestOdd = std::min(lowestOdd, r.level);
  }
  // Without an odd level lowestOdd stays at 1000, the loop body is skipped and logical order is
  // kept.
  for (int level = highest; level >= lowestOdd; --level) {
    for (size_t i = 0; i < runs.size();) {
      if (runs[i].level < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < runs.size() && runs[j].level >= level) ++j;
      // Only the order of the runs changes; each keeps its start and end, which still point into
      // the logical line.
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                   runs.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  return runs;
}

Script scriptOf(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return Script::Latin;
  if (c < 0x80) return Script::Common;
  // The multiplication and division signs sit among the Latin-1 letters but belong to no script,
  // so they fall to Common.
  if (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7)
    return Script::Latin;  // Latin-1 letters, Extended-A/B
  if ((c >= 0x1E00 && c <= 0x1EFF) || (c >= 0x2C60 && c <= 0x2C7F) ||
      (c >= 0xA720 && c <= 0xA7FF) || (c >= 0xFB00 && c <= 0xFB06))
    return Script::Latin;
  if ((c >= 0x0400 && c <= 0x052F) || (c >= 0x1C80 && c <= 0x1C8F) ||
      (c >= 0x2DE0 && c <= 0x2DFF) || (c >= 0xA640 && c <= 0xA69F))
    return Script::Cyrillic;
  // The Arabic comma, semicolon, question mark and tatweel are left out because several scripts
  // share them.
  if ((c >= 0x0600 && c <= 0x06FF && c != 0x060C && c != 0x061B && c != 0x061F && c != 0x0640) ||
      (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
      (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
    return Script::Arabic;
  return Script::Common;
}

const char* scriptTag(Script script) {
  switch (script) {
    case Script::Latin: return "Latn";
    case Script::Cyrillic: return "Cyrl";
    case Script::Arabic: return "Arab";
    case Script::Common: break;
  }
  return "Zyyy";
}

}  // namespace pivora::sdl::bidi
