// Small value types shared by the runtime and the game: vectors, colours, boxes.
#pragma once

#include <cmath>

namespace pivora {

// Plain float value types for arithmetic, blending and boxes. Their == compares floats exactly, so
// computed results may miss an expected match. The lerpClamped functions share clamp01 to hold the
// blend factor between 0 and 1, and Bounds derives its corners with Vec3 arithmetic.
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  // Saves the square root; compare it with a squared distance, such as 25 for a reach of 5.
  float sqrMagnitude() const { return x * x + y * y + z * z; }
};

// Component-wise product, as scales combine.
constexpr Vec3 scaleMul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
};

// NaN fails both comparisons and comes back unchanged.
inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// From 2 to 6, t = 0.25 gives 3 and t = 1.5 stops at 6.
inline float lerpClamped(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerpClamped(Vec3 a, Vec3 b, float t) {
  float c = clamp01(t);
  return {a.x + (b.x - a.x) * c, a.y + (b.y - a.y) * c, a.z + (b.z - a.z) * c};
}
inline Color lerpClamped(Color a, Color b, float t) {
  float c = clamp01(t);
  return {a.r + (b.r - a.r) * c, a.g + (b.g - a.g) * c, a.b + (b.b - a.b) * c,
          a.a + (b.a - a.a) * c};
}

// Axis-aligned world box held as centre and size.
struct Bounds {
  // A default box is a point at the origin, not an empty box, so start a union from the first real
  // box.
  Vec3 center;
  Vec3 size;
  Vec3 min() const { return center - size * 0.5f; }
  Vec3 max() const { return center + size * 0.5f; }
  void encapsulate(const Bounds& o) {
    // Corners are taken before center and size change, since min() and max() read both. Spans -1
    // to 1 and 2 to 4 give -1 to 4: centre 1.5, size 5.
    Vec3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    Vec3 nlo{std::fmin(lo.x, olo.x), std::fmin(lo.y, olo.y), std::fmin(lo.z, olo.z)};
    Vec3 nhi{std::fmax(hi.x, ohi.x), std::fmax(hi.y, ohi.y), std::fmax(hi.z, ohi.z)};
    center = (nlo + nhi) * 0.5f;
    size = nhi - nlo;
  }
};

}  // namespace pivora
