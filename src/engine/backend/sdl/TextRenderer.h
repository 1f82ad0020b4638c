// Text drawn to white-on-alpha surfaces: bidirectional lines (FriBidi), shaped per run by
// SDL_ttf's HarfBuzz with a font per script, explicit line breaks, cached by parameters.
#pragma once

#include "engine/backend/sdl/Bidi.h"
#include "engine/backend/sdl/FontCatalog.h"
#include "engine/backend/sdl/LogSink.h"
#include "engine/backend/sdl/Surface.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pivora::sdl {

enum class Align { Left, Center, Right };

// Right to left when the caller says so (the Arabic language) or, with Auto, when the text's
// first strong character is right to left.
enum class ParagraphDirection { Auto, RightToLeft };

struct TextStyle {
  FontWeight weight = FontWeight::Bold;
  int pixelSize = 32;  // the font's em size in pixels
  Align align = Align::Center;
  ParagraphDirection direction = ParagraphDirection::Auto;
  // Lines wider than this many pixels break at their spaces; 0 keeps every line whole.
  int wrapWidth = 0;
  // The least distance from one line to the next, in hundredths of the em; 0 is the fonts' own.
  int linePitch = 0;

  bool operator==(const TextStyle&) const = default;
};

struct TextSize {
  int width = 0;
  int height = 0;
};

// One run as drawn: one embedding level, one font, one script, shaped as a unit.
struct TextRun {
  int logicalStart = 0;  // [logicalStart, logicalEnd): code point indices into the whole text
  int logicalEnd = 0;
  int level = 0;  // bidi embedding level; odd levels run right to left
  bool rightToLeft = false;
  bidi::Script script = bidi::Script::Common;
  std::string family;  // the font face's family
  std::string utf8;    // the run's text, logical order
  int x = 0;           // left edge in the surface, pixels
  int width = 0;
};

struct TextLine {
  int x = 0;  // left edge after alignment
  int y = 0;  // top
  int width = 0;
  std::vector<TextRun> runs;  // visual order, left to right
};

struct TextLayout {
  int width = 0;   // the widest line
  int height = 0;  // lineCount * lineHeight
  int lineHeight = 0;
  int ascent = 0;  // baseline below each line's top
  bool rightToLeft = false;
  std::vector<TextLine> lines;
};

// Not thread-safe: one renderer per thread. Each instance opens its own SDL_ttf reference.
// The caches grow with every distinct text and style until clearCache().
class TextRenderer {
 public:
  explicit TextRenderer(LogSink errors = stderrLogSink(), const FontPreferences& fonts = {});
  TextRenderer(TextRenderer&&) noexcept;
  TextRenderer& operator=(TextRenderer&&) noexcept;
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;
  ~TextRenderer();

  // The text as a white mask (see Surface.h), lines of `style.pixelSize` em stacked at the
  // fonts' line height and aligned within the widest line. Every line break of the text starts
  // a line; with a wrap width a line too wide for it breaks at spaces as well (a single word
  // wider than that stays whole). Spaces at either end of a line take no room. Non-owning: the
  // renderer keeps it until clearCache() or its destruction. Never null unless SDL cannot allocate;
  // empty text gives a 1-pixel-wide transparent surface one line high.
  SDL_Surface* render(std::string_view utf8, const TextStyle& style);

  // The size render() would produce, without rasterizing.
  TextSize measure(std::string_view utf8, const TextStyle& style);

  // Where every run goes; the reference stays valid until clearCache() or destruction.
  const TextLayout& layout(std::string_view utf8, const TextStyle& style);

  const FontCatalog& fonts() const;
  size_t cachedSurfaceCount() const;
  void clearCache();

  static constexpr int kMinPixelSize = 4;
  static constexpr int kMaxPixelSize = 512;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pivora::sdl
