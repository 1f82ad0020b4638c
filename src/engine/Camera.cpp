// Screen-to-world mapping of the orthographic camera.
#include "engine/Camera.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/World.h"

namespace pivora {

namespace {
// The part of the screen the design area must fit in: the safe area, or the whole screen when
// the insets leave no room.
struct Fit {
  float left, bottom, width, height;
};
Fit safeFit(const World& w) {
  // Screen sizes below 1 count as 1, so a screen reported as 0 by 0 still gives a positive area
  // and pixelsPerUnit has no zero to divide by.
  const float sw = static_cast<float>(std::max(1, w.screenWidth()));
  const float sh = static_cast<float>(std::max(1, w.screenHeight()));
  const ScreenInsets& s = w.safeArea();
  Fit f{s.left, s.bottom, sw - s.left - s.right, sh - s.top - s.bottom};
  // Each axis falls back on its own: insets that use up the width are dropped left and right,
  // while those above and below still count.
  if (f.width <= 0) f = {0, f.bottom, sw, f.height};
  if (f.height <= 0) f = {f.left, 0, f.width, sh};
  return f;
}
}  // namespace

bool Camera::wide() const {
  if (!turnsWide) return false;
  const Fit f = safeFit(gameObject().world());
  // The comparison is strict, so a square safe area stays upright.
  return f.width > f.height;
}

Vec2 Camera::designHalfSize() const {
  // With size 5 and aspect 9/16 the halves are 2.8125 by 5 upright and 5 by 2.8125 on the side.
  return wide() ? Vec2{orthographicSize, orthographicSize * designAspect}
                : Vec2{orthographicSize * designAspect, orthographicSize};
}

float Camera::pixelsPerUnit() const {
  const Fit f = safeFit(gameObject().world());
  const Vec2 half = designHalfSize();
  // The smaller ratio wins so that both dimensions fit. A 1080x2400 safe area with the default
  // size gives min(1080 / 5.625, 2400 / 10) = min(192, 240) = 192.
  return std::min(f.width / (2 * half.x), f.height / (2 * half.y));
}

Vec2 Camera::centrePixel() const {
  const Fit f = safeFit(gameObject().world());
  return {f.left + f.width * 0.5f, f.bottom + f.height * 0.5f};
}

float Camera::halfHeight() const {
  // Measured on the whole screen, not the safe area: 2400 pixels at 192 a unit give 6.25, more
  // than the design's 5.
  return static_cast<float>(gameObject().world().screenHeight()) * 0.5f / pixelsPerUnit();
}

float Camera::halfWidth() const {
  return static_cast<float>(gameObject().world().screenWidth()) * 0.5f / pixelsPerUnit();
}

Vec3 Camera::screenToWorldPoint(Vec3 px) const {
  const Vec3 c = gameObject().position();
  const Vec2 mid = centrePixel();
  const float ppu = pixelsPerUnit();
  return {c.x + (px.x - mid.x) / ppu, c.y + (px.y - mid.y) / ppu, px.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 p) const {
  const Vec3 c = gameObject().position();
  const Vec2 mid = centrePixel();
  const float ppu = pixelsPerUnit();
  return {mid.x + (p.x - c.x) * ppu, mid.y + (p.y - c.y) * ppu, p.z - c.z};
}

Camera* Camera::main() {
  Object* o = World::current().findWithTag("MainCamera");
  return o ? o->getComponent<Camera>() : nullptr;
}

}  // namespace pivora
