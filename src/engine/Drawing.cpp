// Bounds of drawing components; a rough text measure stands in until a backend installs one.
#include "engine/Drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"

namespace pivora {
namespace {
TextMeasurer* g_measurer = nullptr;

// The upright box around a turned rectangle. A 2 by 1 sprite turned 90 degrees gives 1 by 2; at 45
// degrees both sides are about 2.12. Absolute values keep mirrored scales from giving negative
// sizes.
Bounds rotatedBox(const Object& o, Vec2 size, Vec2 offset) {
  Vec3 s = o.lossyScale();
  float w = std::fabs(size.x * s.x), h = std::fabs(size.y * s.y);
  float r = o.rotation() * 3.14159265f / 180.0f;
  float c = std::fabs(std::cos(r)), sn = std::fabs(std::sin(r));
  Vec3 center = o.transformPoint({offset.x, offset.y, 0});
  return {center, {w * c + h * sn, w * sn + h * c, 0}};
}

size_t utf8Length(const std::string& s, size_t from, size_t to) {
  size_t n = 0;
  // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so a two-byte accented letter
  // adds one.
  for (size_t i = from; i < to; ++i) n += (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
  return n;
}
}  // namespace

void TextMeasurer::install(TextMeasurer* m) { g_measurer = m; }
TextMeasurer* TextMeasurer::installed() { return g_measurer; }

Bounds SpriteRenderer::worldBounds() const { return rotatedBox(gameObject(), size, {}); }

TextBlock TextMesh::block() const {
  if (g_measurer) return g_measurer->layout(*this);
  // Half an em a letter and a line of 1.2 em, wrapped at spaces; shrunk as a whole to the
  // height, no further than the least size.
  auto linesAt = [this](float size, float* widest) {
    const float letter = size * 0.5f;
    int lines = 0;
    *widest = 0;
    size_t start = 0;
    // The test includes the end position, so empty text still counts as one line, and text ending
    // in a newline gets a final empty line.
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      float width = 0;
      size_t word = start;
      ++lines;
      while (word < end) {
        size_t next = text.find(' ', word);
        if (next == std::string::npos || next > end) next = end;
        const float w = static_cast<float>(utf8Length(text, word, next)) * letter;
        // The extra letter is the space between two words.
        const float joined = width > 0 ? width + letter + w : w;
        // A word wider than maxWidth is never split. Requiring width above 0 lets it start a line
        // without leaving an empty one before it.
        if (maxWidth > 0 && width > 0 && joined > maxWidth) {
          ++lines;
          *widest = std::max(*widest, width);
          width = w;
        } else {
          width = joined;
        }
        word = next + 1;
      }
      *widest = std::max(*widest, width);
      start = end + 1;
    }
    return lines;
  };
  const float line = std::max(1.2f * lineSpacing, linePitch);
  float size = characterSize, widest = 0;
  int lines = linesAt(size, &widest);
  if (maxHeight > 0 && static_cast<float>(lines) * size * line > maxHeight) {
    // At size 1, four lines of 1.2 against a height of 2.4 give 2.4 / 4.8 = 0.5. Capping minSize
    // at characterSize means this step can never enlarge the text.
    size =
        std::max(std::min(minSize, characterSize), maxHeight / (static_cast<float>(lines) * line));
    // Smaller letters may wrap into fewer lines, so the count is taken again; the size is not
    // raised afterwards.
    lines = linesAt(size, &widest);
  }
  // An unsplit long word can exceed the limit, so the reported width is clipped.
  if (maxWidth > 0) widest = std::min(widest, maxWidth);
  return {{widest, static_cast<float>(lines) * size * line}, size};
}

Bounds TextMesh::worldBounds() const {
  Vec2 m = block().size;
  // Left-aligned text starts at the object's origin, so its box centre lies half a width to the
  // right; right-aligned text mirrors that.
  float dx = alignment == TextAlign::Left ? m.x * 0.5f
                                          : (alignment == TextAlign::Right ? -m.x * 0.5f : 0.0f);
  return rotatedBox(gameObject(), m, {dx, 0});
}

}  // namespace pivora
