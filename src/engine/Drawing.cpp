// Bounds of drawing components; a rough text measure stands in until a backend installs one.
#include "engine/Drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"

namespace pivora {
namespace {
TextMeasurer* g_measurer = nullptr;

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
  for (size_t i = from; i < to; ++i) n += (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
  return n;
}
}  // namespace

void TextMeasurer::install(TextMeasurer* m) { g_measurer = m; }
TextMeasurer* TextMeasurer::installed() { return g_measurer; }

Bounds SpriteRenderer::worldBounds() const { return rotatedBox(gameObject(), size, {}); }

Vec2 TextMesh::measured() const {
  Vec2 m;
  if (g_measurer) {
    m = g_measurer->measure(text, font, characterSize, rightToLeft);
  } else {
    size_t lines = 1, widest = 0, start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || text[i] == '\n') {
        widest = std::max(widest, utf8Length(text, start, i));
        start = i + 1;
        if (i < text.size()) ++lines;
      }
    }
    m = {static_cast<float>(widest) * characterSize * 0.5f,
         static_cast<float>(lines) * characterSize * lineSpacing};
  }
  if (maxWidth > 0 && m.x > maxWidth) m = {maxWidth, m.y * maxWidth / m.x};
  return m;
}

Bounds TextMesh::worldBounds() const {
  Vec2 m = measured();
  float dx = alignment == TextAlign::Left ? m.x * 0.5f
                                          : (alignment == TextAlign::Right ? -m.x * 0.5f : 0.0f);
  return rotatedBox(gameObject(), m, {dx, 0});
}

}  // namespace pivora
