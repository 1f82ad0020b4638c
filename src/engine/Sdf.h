// A small vector toolkit: signed distances to circles, boxes, polygons, strokes and arcs, and
// the coverage of a pixel from a distance. The game's shapes are composed of these (engine/Art.h).
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

namespace pivora::sdf {

// A point in shape units; y grows downwards as on screen.
struct Pt {
  float x = 0.0f;
  float y = 0.0f;
};

inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, float s) { return {a.x * s, a.y * s}; }
inline float dot(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }
inline float length(Pt a) { return std::sqrt(dot(a, a)); }

inline constexpr float kPi = 3.14159265358979f;

// Every distance below is negative inside, positive outside, in the units of its arguments.

inline float circle(Pt p, Pt centre, float radius) { return length(p - centre) - radius; }

// Axis-aligned box of the given half size with corners rounded by `radius`.
inline float roundedBox(Pt p, Pt centre, Pt halfSize, float radius) {
  radius = std::min({radius, halfSize.x, halfSize.y});
  const Pt q{std::fabs(p.x - centre.x) - halfSize.x + radius,
             std::fabs(p.y - centre.y) - halfSize.y + radius};
  const Pt outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Unsigned distance to the segment ab.
inline float segment(Pt p, Pt a, Pt b) {
  const Pt pa = p - a, ba = b - a;
  const float len2 = dot(ba, ba);
  const float h = len2 > 0.0f ? std::clamp(dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return length(pa - ba * h);
}

// A stroke of the given width along ab with round caps.
inline float line(Pt p, Pt a, Pt b, float width) { return segment(p, a, b) - 0.5f * width; }

// A stroke through the points with round caps and round joins; `closed` joins the last point
// back to the first.
inline float polyline(Pt p, std::span<const Pt> pts, float width, bool closed = false) {
  float d = 1e9f;
  for (size_t i = 0; i + 1 < pts.size(); ++i) d = std::min(d, segment(p, pts[i], pts[i + 1]));
  if (closed && pts.size() > 2) d = std::min(d, segment(p, pts.back(), pts.front()));
  return d - 0.5f * width;
}
inline float polyline(Pt p, std::initializer_list<Pt> pts, float width, bool closed = false) {
  return polyline(p, std::span<const Pt>(pts.begin(), pts.size()), width, closed);
}

// Filled simple polygon (convex or not), exact distance (after Inigo Quilez's sdPolygon).
inline float polygon(Pt p, std::span<const Pt> v) {
  const size_t n = v.size();
  float d2 = dot(p - v[0], p - v[0]);
  float sign = 1.0f;
  for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    const Pt e = v[j] - v[i];
    const Pt w = p - v[i];
    const float len2 = dot(e, e);
    const float h = len2 > 0.0f ? std::clamp(dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
    const Pt b = w - e * h;
    d2 = std::min(d2, dot(b, b));
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d2);
}
inline float polygon(Pt p, std::initializer_list<Pt> v) {
  return polygon(p, std::span<const Pt>(v.begin(), v.size()));
}

// A stroke of the given width along the circular arc about `centre` from angle `from` through
// `sweep` radians (screen angles: 0 along +x, growing towards +y, i.e. clockwise as seen), with
// round caps.
inline float arc(Pt p, Pt centre, float radius, float from, float sweep, float width) {
  if (sweep < 0.0f) {
    from += sweep;
    sweep = -sweep;
  }
  const Pt q = p - centre;
  float rel = std::atan2(q.y, q.x) - from;
  rel = rel - 2.0f * kPi * std::floor(rel / (2.0f * kPi));
  float d;
  if (rel <= sweep) {
    d = std::fabs(length(q) - radius);
  } else {
    const Pt a = centre + Pt{std::cos(from), std::sin(from)} * radius;
    const Pt b = centre + Pt{std::cos(from + sweep), std::sin(from + sweep)} * radius;
    d = std::min(length(p - a), length(p - b));
  }
  return d - 0.5f * width;
}

// The outline of a filled shape's edge as a stroke lying inside it: same outer edge, hollow.
inline float insideOutline(float filled, float width) {
  return std::max(filled, -(filled + width));
}

// Unions, intersections and differences of exact distances by min and max give values no larger
// in magnitude than the true distance, which lets the art kit skip blocks far from any edge.
inline float unite(float a, float b) { return std::min(a, b); }
inline float intersect(float a, float b) { return std::max(a, b); }
inline float subtract(float a, float b) { return std::max(a, -b); }

// Coverage of a pixel whose centre lies `distancePx` pixels from the edge: a one-pixel linear
// ramp, the analytic area coverage of a straight edge crossing a pixel along its normal.
inline float coverage(float distancePx) { return std::clamp(0.5f - distancePx, 0.0f, 1.0f); }

// A soft edge: 0 on the shape's outline, 1 at `feather` inside it, smoothstep between.
inline float softCoverage(float distance, float feather) {
  const float t = std::clamp(-distance / feather, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace pivora::sdf
