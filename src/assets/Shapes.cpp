// The game's pictures: discs and their quarters (alone and in runs of two and three), button faces,
// panels and shadows, the lock, stars and tick, and the icons on the buttons, each a
// signed-distance function.
#include <array>
#include <cmath>

#include "assets/ArtAndSound.h"
#include "engine/Sdf.h"

namespace pivora::content {
namespace {

using art::Aspect;
using art::Edge;
using art::Fit;
using sdf::Pt;
using namespace sdf;

constexpr Pt kCentre{0.5f, 0.5f};
constexpr float kSqrtHalf = 0.70710678f;

// Corner radii of the faces, as fractions of the face's shorter side: a pill-like button, a
// squarer icon button, and a popup panel whose corners stay small against its size.
constexpr float kButtonRadius = 0.30f;
constexpr float kSquareButtonRadius = 0.22f;
constexpr float kPanelRadius = 0.08f;

// The straight edges of a wedge reach this far past the diagonal. With one pixel, wherever one
// wedge's rim is partly transparent its neighbour is opaque, even after bilinear filtering at
// any turn, so the four quarters composite into a disc without a seam.
constexpr float kWedgeOverlapPx = 1.0f;
// Where all four meet, resampling at a turn can thin the apexes; a hub of this radius at the
// centre, shared by the four, keeps the middle solid.
constexpr float kWedgeHubPx = 1.0f;
// The gap of wedge_gap: 3.5% of the diameter, never thinner than 1.5 pixels so it stays visible.
constexpr float kWedgeGap = 0.035f;
constexpr float kMinWedgeGapPx = 1.5f;

float faceDistance(Pt p, Pt frame, float radius) {
  return roundedBox(p, frame * 0.5f, frame * 0.5f, radius);
}

// Signed distance to the up-facing quarter: the cone within 45 degrees of "up", as the
// intersection of two half-planes bounded by the diagonals through the centre.
float upCone(Pt p) {
  const Pt q = p - kCentre;
  const float up = -q.y, side = q.x;
  return std::max((side - up) * kSqrtHalf, (-side - up) * kSqrtHalf);
}

// The quarter facing left, where the three-quarter piece leaves off.
float leftCone(Pt p) {
  const Pt q = p - kCentre;
  const float left = -q.x, side = q.y;
  return std::max((side - left) * kSqrtHalf, (-side - left) * kSqrtHalf);
}

float disc(Pt p, Pt, float) { return circle(p, kCentre, 0.5f); }

// A piece of the disc, reaching past its straight edges as a quarter does, with the shared hub.
float piece(float region, Pt p, float pixel) {
  return unite(std::max(region - kWedgeOverlapPx * pixel, circle(p, kCentre, 0.5f)),
               circle(p, kCentre, kWedgeHubPx * pixel));
}

float wedge(Pt p, Pt, float pixel) { return piece(upCone(p), p, pixel); }

// Two and three neighbouring quarters of one colour, clockwise from the one facing up, drawn as
// one piece: nothing shows where they meet.
float wedgeHalf(Pt p, Pt, float pixel) {
  const Pt q = p - kCentre;
  return piece((q.y - q.x) * kSqrtHalf, p, pixel);
}
float wedgeThree(Pt p, Pt, float pixel) { return piece(-leftCone(p), p, pixel); }

float wedgeGap(Pt p, Pt, float pixel) {
  const float halfGap = 0.5f * std::max(kWedgeGap, kMinWedgeGapPx * pixel);
  return std::max(upCone(p) + halfGap, circle(p, kCentre, 0.5f));
}

// A ring a twelfth of the diameter thick, its outer edge at the disc's.
float lightRing(Pt p, Pt, float) { return std::fabs(circle(p, kCentre, 0.5f - 0.04f)) - 0.04f; }

float button(Pt p, Pt frame, float) { return faceDistance(p, frame, kButtonRadius); }
float buttonSquare(Pt p, Pt frame, float) { return faceDistance(p, frame, kSquareButtonRadius); }
float panel(Pt p, Pt frame, float) { return faceDistance(p, frame, kPanelRadius); }
float backdrop(Pt p, Pt frame, float) { return faceDistance(p, frame, 0.0f); }

// Five-pointed star, points up, its outline rounded by kStarRound; centred on its bounding box.
constexpr float kStarOuter = 0.43f;
constexpr float kStarInner = 0.215f;  // half the outer radius: a plump, friendly star
constexpr float kStarRound = 0.05f;

std::array<Pt, 10> starPoints(Pt centre, float outer, float inner) {
  std::array<Pt, 10> pts{};
  for (int i = 0; i < 10; ++i) {
    const float angle = -0.5f * kPi + static_cast<float>(i) * kPi / 5.0f;
    const float r = (i % 2 == 0) ? outer : inner;
    pts[static_cast<size_t>(i)] = centre + Pt{std::cos(angle), std::sin(angle)} * r;
  }
  return pts;
}

float starFilled(Pt p) {
  // The top point reaches outer + round above the centre, the lower points cos(36 deg) * outer
  // + round below it; shift the centre down by half the difference.
  const float shift = 0.5f * (kStarOuter - std::cos(kPi / 5.0f) * kStarOuter);
  static const std::array<Pt, 10> pts = starPoints({0.5f, 0.5f + shift}, kStarOuter, kStarInner);
  return polygon(p, pts) - kStarRound;
}

float star(Pt p, Pt, float) { return starFilled(p); }
// A dark band behind a star, drawn a tenth larger than the star: it runs round both the filled
// star's edge and the empty star's stroke, so that either stands out from any face.
constexpr float kStarRimScale = 1.1f;
constexpr float kStarRim = 0.045f;
float starRim(Pt p, Pt, float) {
  const Pt q = kCentre + (p - kCentre) * kStarRimScale;
  return (std::fabs(starFilled(q) + 0.0425f) - 0.0425f - kStarRim) / kStarRimScale;
}
float starEmpty(Pt p, Pt, float) { return insideOutline(starFilled(p), 0.085f); }

float tick(Pt p, Pt, float) {
  return polyline(p, {{0.2f, 0.53f}, {0.41f, 0.73f}, {0.8f, 0.29f}}, 0.13f);
}

float lock(Pt p, Pt, float) {
  const float body = roundedBox(p, {0.5f, 0.62f}, {0.30f, 0.24f}, 0.08f);
  const float shackle = unite(arc(p, {0.5f, 0.36f}, 0.175f, kPi, kPi, 0.1f),
                              unite(line(p, {0.325f, 0.36f}, {0.325f, 0.45f}, 0.1f),
                                    line(p, {0.675f, 0.36f}, {0.675f, 0.45f}, 0.1f)));
  const float keyhole = unite(circle(p, {0.5f, 0.58f}, 0.055f),
                              roundedBox(p, {0.5f, 0.66f}, {0.024f, 0.075f}, 0.02f));
  return subtract(unite(body, shackle), keyhole);
}

// The marks beside the pie colours (Symbols.h), pointing up as the quarter art does. Strokes
// and holes keep at least 1.5 pixels, so that the smallest disc's marks keep their kind.
constexpr float kMarkMinPx = 1.5f;

float markDot(Pt p, Pt, float) { return circle(p, kCentre, 0.36f); }

float markTriangle(Pt p, Pt, float) {
  // Its middle (the centroid) on the square's, so it sits where the dot does.
  return polygon(p, {{0.5f, 0.04f}, {0.97f, 0.84f}, {0.03f, 0.84f}}) - 0.02f;
}

float markPlus(Pt p, Pt, float pixel) {
  const float arm = std::max(0.17f, 0.5f * kMarkMinPx * pixel);
  return unite(roundedBox(p, kCentre, {0.48f, arm}, 0.02f),
               roundedBox(p, kCentre, {arm, 0.48f}, 0.02f));
}

float markRing(Pt p, Pt, float pixel) {
  const float half = std::max(0.09f, 0.5f * kMarkMinPx * pixel);
  return std::fabs(circle(p, kCentre, 0.47f - half)) - half;
}

// An on/off switch beside its label: a pill with its knob at the left, hollow, while off; filled,
// its knob a hole at the right, while on. Told apart by the knob's side and the fill, not by a
// colour.
float switchPill(Pt p) { return roundedBox(p, kCentre, {0.46f, 0.26f}, 0.26f); }
float switchOff(Pt p, Pt, float pixel) {
  const float stroke = std::max(0.07f, 2.0f * pixel);
  return unite(insideOutline(switchPill(p), stroke), circle(p, {0.30f, 0.5f}, 0.14f));
}
float switchOn(Pt p, Pt, float) { return subtract(switchPill(p), circle(p, {0.70f, 0.5f}, 0.15f)); }

// ---- Icons: drawn on a 24-unit grid (the common icon grid) with one stroke width. ----

constexpr float kGrid = 24.0f;
constexpr float kStroke = 2.25f;  // 2.25 of 24: about 3 px at 32 px, still light at 512 px

template <float (*Icon)(Pt)>
float onGrid(Pt p, Pt, float) {
  return Icon(p * kGrid) / kGrid;
}

float deg(float degrees) { return degrees * kPi / 180.0f; }

float iconPause(Pt p) {
  return unite(roundedBox(p, {8.5f, 12.0f}, {2.3f, 7.5f}, 1.4f),
               roundedBox(p, {15.5f, 12.0f}, {2.3f, 7.5f}, 1.4f));
}

// A filled arrowhead with rounded corners whose base is centred on `at`, pointing along `dir`.
float arrowHead(Pt p, Pt at, Pt dir, float length, float halfWidth) {
  const Pt n{-dir.y, dir.x};
  const float round = 0.7f;
  const Pt tip = at + dir * (length - round);
  const Pt a = at + n * (halfWidth - round) - dir * (0.3f * round);
  const Pt b = at - n * (halfWidth - round) - dir * (0.3f * round);
  return polygon(p, {tip, a, b}) - round;
}

float iconRestart(Pt p) {
  // A clockwise arc open at the upper right; the arrowhead at its end, just left of the top,
  // points on round the circle towards the gap.
  const Pt c{12.0f, 12.5f};
  const float r = 7.5f;
  const float from = deg(-45.0f), sweep = deg(290.0f);
  const float end = from + sweep;
  const Pt endPt = c + Pt{std::cos(end), std::sin(end)} * r;
  const float aim = end + deg(14.0f);  // the head follows the curve a little further on
  const Pt dir{-std::sin(aim), std::cos(aim)};
  return unite(arc(p, c, r, from, sweep - deg(6.0f), kStroke),
               arrowHead(p, endPt, dir, 4.6f, 3.6f));
}

// A four-pointed sparkle: points on the axes, pinched in between.
float sparkle(Pt p, Pt c, float outer) {
  std::array<Pt, 8> pts{};
  for (int i = 0; i < 8; ++i) {
    const float angle = static_cast<float>(i) * kPi / 4.0f;
    const float r = (i % 2 == 0) ? outer : outer * 0.3f;
    pts[static_cast<size_t>(i)] = c + Pt{std::cos(angle), std::sin(angle)} * r;
  }
  return polygon(p, pts) - 0.25f;
}

float iconSolve(Pt p) {
  // A magic wand with a bright tip: the automatic solver.
  const float wand = line(p, {4.5f, 19.5f}, {13.5f, 10.5f}, kStroke * 1.15f);
  const float stars = unite(sparkle(p, {17.5f, 6.5f}, 4.4f), unite(sparkle(p, {20.0f, 14.5f}, 2.4f),
                                                                   sparkle(p, {9.5f, 4.5f}, 2.2f)));
  return unite(wand, stars);
}

float speaker(Pt p) {
  return polygon(p, {{3.6f, 9.6f},
                     {7.0f, 9.6f},
                     {11.0f, 6.0f},
                     {11.0f, 18.0f},
                     {7.0f, 14.4f},
                     {3.6f, 14.4f}}) -
         0.9f;
}

float iconSoundOn(Pt p) {
  const Pt c{11.5f, 12.0f};
  return unite(speaker(p), unite(arc(p, c, 4.3f, deg(-48.0f), deg(96.0f), kStroke),
                                 arc(p, c, 8.3f, deg(-50.0f), deg(100.0f), kStroke)));
}

float iconSoundOff(Pt p) {
  return unite(speaker(p), unite(line(p, {15.0f, 9.0f}, {21.0f, 15.0f}, kStroke),
                                 line(p, {21.0f, 9.0f}, {15.0f, 15.0f}, kStroke)));
}

float musicNotes(Pt p) {
  const float heads = unite(circle(p, {6.0f, 18.0f}, 3.0f), circle(p, {18.0f, 16.0f}, 3.0f));
  return unite(heads,
               polyline(p, {{8.2f, 18.0f}, {8.2f, 5.0f}, {20.2f, 3.0f}, {20.2f, 16.0f}}, kStroke));
}

float iconMusicOn(Pt p) { return musicNotes(p); }

// Struck through, with a clear margin cut around the stroke so it reads at small sizes.
float struckThrough(float shape, Pt p) {
  const Pt a{3.0f, 3.0f}, b{21.0f, 21.0f};
  return unite(subtract(shape, line(p, a, b, kStroke * 2.6f)), line(p, a, b, kStroke));
}

float iconMusicOff(Pt p) { return struckThrough(musicNotes(p), p); }

float iconNight(Pt p) {
  // A crescent moon: a disc with an offset disc taken out of it.
  return subtract(circle(p, {12.0f, 12.5f}, 9.0f), circle(p, {17.0f, 8.0f}, 7.6f));
}

float iconBack(Pt p) {
  return unite(line(p, {19.0f, 12.0f}, {5.5f, 12.0f}, kStroke),
               polyline(p, {{12.0f, 5.0f}, {5.0f, 12.0f}, {12.0f, 19.0f}}, kStroke));
}

float iconNext(Pt p) {
  return unite(line(p, {5.0f, 12.0f}, {18.5f, 12.0f}, kStroke),
               polyline(p, {{12.0f, 5.0f}, {19.0f, 12.0f}, {12.0f, 19.0f}}, kStroke));
}

float iconHome(Pt p) {
  const float house =
      polyline(p, {{3.5f, 10.5f}, {12.0f, 3.5f}, {20.5f, 10.5f}, {20.5f, 20.5f}, {3.5f, 20.5f}},
               kStroke, true);
  return unite(
      house, polyline(p, {{9.5f, 20.5f}, {9.5f, 14.5f}, {14.5f, 14.5f}, {14.5f, 20.5f}}, kStroke));
}

float iconShare(Pt p) {
  const Pt a{18.0f, 5.0f}, b{6.0f, 12.0f}, c{18.0f, 19.0f};
  const float nodes = unite(circle(p, a, 3.0f), unite(circle(p, b, 3.0f), circle(p, c, 3.0f)));
  return unite(nodes, unite(line(p, b, a, kStroke * 0.9f), line(p, b, c, kStroke * 0.9f)));
}

float ring(Pt p, Pt c, float r) { return std::fabs(length(p - c) - r) - 0.5f * kStroke; }

float iconInfo(Pt p) {
  return unite(
      ring(p, {12.0f, 12.0f}, 9.8f),
      unite(line(p, {12.0f, 11.0f}, {12.0f, 16.8f}, kStroke), circle(p, {12.0f, 7.4f}, 1.45f)));
}

float iconRate(Pt p) {
  // Outer radius 10 and inner 4.6 on the grid, centred on its bounding box.
  static const std::array<Pt, 10> pts = starPoints({12.0f, 12.95f}, 9.9f, 4.55f);
  return polyline(p, pts, kStroke, true);
}

float iconMail(Pt p) {
  const float box = std::fabs(roundedBox(p, {12.0f, 12.0f}, {9.3f, 7.0f}, 2.0f)) - 0.5f * kStroke;
  return unite(box, polyline(p, {{3.6f, 7.6f}, {12.0f, 13.3f}, {20.4f, 7.6f}}, kStroke));
}

float iconLanguage(Pt p) {
  // A globe: rim, equator and one meridian drawn as two circular arcs through the poles and
  // the points 4.5 either side of the centre (the circle through those three points has its
  // centre 8.861 from the globe's centre and radius 13.361).
  const Pt c{12.0f, 12.0f};
  const float half = std::atan2(10.0f, 8.861f);
  const float meridian = unite(arc(p, {3.139f, 12.0f}, 13.361f, -half, 2.0f * half, kStroke),
                               arc(p, {20.861f, 12.0f}, 13.361f, kPi - half, 2.0f * half, kStroke));
  return unite(ring(p, c, 9.8f), unite(line(p, {2.5f, 12.0f}, {21.5f, 12.0f}, kStroke), meridian));
}

float iconTheme(Pt p) {
  // A painter's palette: a round board with a thumb notch bitten out of its rim at the lower
  // right, four paint dots on a ring inside it.
  const float board = subtract(circle(p, {12.0f, 12.0f}, 9.6f), circle(p, {17.6f, 17.2f}, 3.6f));
  const float outline = std::fabs(board + 0.5f * kStroke) - 0.5f * kStroke;
  float dots = 1e9f;
  for (float angle : {180.0f, 228.0f, 276.0f, 324.0f})
    dots = unite(
        dots,
        circle(p, Pt{12.0f, 12.0f} + Pt{std::cos(deg(angle)), std::sin(deg(angle))} * 4.9f, 1.55f));
  return unite(outline, dots);
}

float iconExit(Pt p) {
  const float door =
      polyline(p, {{9.5f, 3.8f}, {4.0f, 3.8f}, {4.0f, 20.2f}, {9.5f, 20.2f}}, kStroke);
  const float arrow = unite(line(p, {10.0f, 12.0f}, {20.2f, 12.0f}, kStroke),
                            polyline(p, {{15.5f, 7.0f}, {20.5f, 12.0f}, {15.5f, 17.0f}}, kStroke));
  return unite(door, arrow);
}

float iconUndo(Pt p) {
  // A hooked arrow turning back: it leaves to the left along the top, its tail comes round the
  // right-hand side from the bottom.
  const Pt c{13.5f, 13.0f};
  const float r = 5.0f;
  const float top = c.y - r, bottom = c.y + r;
  const float path = unite(line(p, {8.0f, top}, {c.x, top}, kStroke),
                           unite(arc(p, c, r, deg(-90.0f), deg(180.0f), kStroke),
                                 line(p, {c.x, bottom}, {7.0f, bottom}, kStroke)));
  return unite(path, arrowHead(p, {8.6f, top}, {-1.0f, 0.0f}, 5.2f, 3.8f));
}

float iconHint(Pt p) {
  // A light bulb: round glass open at the bottom, its neck coming down to two lines of the base.
  const Pt c{12.0f, 9.6f};
  const float r = 6.4f;
  const float from = deg(125.0f), sweep = deg(290.0f);
  const Pt left = c + Pt{std::cos(from), std::sin(from)} * r;
  const Pt right = c + Pt{std::cos(from + sweep), std::sin(from + sweep)} * r;
  const float glass =
      unite(arc(p, c, r, from, sweep, kStroke),
            unite(line(p, left, {9.4f, 17.3f}, kStroke), line(p, right, {14.6f, 17.3f}, kStroke)));
  return unite(glass, unite(line(p, {9.4f, 17.3f}, {14.6f, 17.3f}, kStroke),
                            line(p, {10.4f, 20.6f}, {13.6f, 20.6f}, kStroke)));
}

float iconStatistics(Pt p) {
  // Three bars rising to the right on a base line.
  return unite(line(p, {3.5f, 20.5f}, {20.5f, 20.5f}, kStroke),
               unite(roundedBox(p, {7.0f, 15.0f}, {1.9f, 3.6f}, 0.9f),
                     unite(roundedBox(p, {12.0f, 12.0f}, {1.9f, 6.6f}, 0.9f),
                           roundedBox(p, {17.0f, 9.0f}, {1.9f, 9.6f}, 0.9f))));
}

// The hint's second layer, laid over a disc: an arrow most of the way round near its rim,
// counter-clockwise, the way a tap turns it; the taps it needs stand in its middle.
float hintArrow(Pt p) {
  const Pt c{12.0f, 12.0f};
  const float r = 9.6f;
  const float from = deg(-55.0f), sweep = deg(250.0f);
  const Pt startPt = c + Pt{std::cos(from), std::sin(from)} * r;
  const float aim = from - deg(14.0f);  // the head follows the curve a little further on
  const Pt dir{std::sin(aim), -std::cos(aim)};
  return unite(arc(p, c, r, from + deg(6.0f), sweep - deg(6.0f), kStroke * 1.2f),
               arrowHead(p, startPt, dir, 4.8f, 3.8f));
}

float iconCalendar(Pt p) {
  // A calendar's page: its outline, the bar under its top, the two rings that bind it, and its
  // days as two rows of dots.
  const float page = std::fabs(roundedBox(p, {12.0f, 13.2f}, {9.0f, 7.8f}, 2.0f)) - 0.5f * kStroke;
  float d = unite(page, line(p, {3.6f, 9.4f}, {20.4f, 9.4f}, kStroke));
  d = unite(d, unite(line(p, {8.0f, 2.8f}, {8.0f, 6.6f}, kStroke),
                     line(p, {16.0f, 2.8f}, {16.0f, 6.6f}, kStroke)));
  for (float y : {13.4f, 17.4f})
    for (float x : {7.6f, 12.0f, 16.4f}) d = unite(d, circle(p, {x, y}, 1.35f));
  return d;
}

// The keyboard focus, drawn just outside what it marks: a ring round a disc, a frame round a
// button or a tile. The stroke is a share of the shorter side, never thinner than 3 pixels.
constexpr float kFocusStroke = 0.055f;
constexpr float kFocusMinPx = 3.0f;

float focusRing(Pt p, Pt, float pixel) {
  return insideOutline(circle(p, kCentre, 0.5f), std::max(kFocusStroke, kFocusMinPx * pixel));
}

float focusFrame(Pt p, Pt frame, float pixel) {
  return insideOutline(faceDistance(p, frame, kButtonRadius),
                       std::max(kFocusStroke, kFocusMinPx * pixel));
}

constexpr Aspect kSquare{1.0f, 1.0f};
constexpr Aspect kButtonAspect{3.0f, 1.0f};
constexpr Aspect kPanelAspect{4.0f, 5.0f};

constexpr art::Shape kShapes[] = {
    {"disc", kSquare, Fit::Natural, Edge::Crisp, disc},
    {"wedge", kSquare, Fit::Natural, Edge::Crisp, wedge},
    {"wedge_half", kSquare, Fit::Natural, Edge::Crisp, wedgeHalf},
    {"wedge_three", kSquare, Fit::Natural, Edge::Crisp, wedgeThree},
    {"wedge_gap", kSquare, Fit::Natural, Edge::Crisp, wedgeGap},
    {"ring", kSquare, Fit::Natural, Edge::Crisp, lightRing},
    {"button", kButtonAspect, Fit::Fill, Edge::Crisp, button},
    {"button_square", kSquare, Fit::Fill, Edge::Crisp, buttonSquare},
    {"shadow", kButtonAspect, Fit::Fill, Edge::Soft, button},
    {"button_shadow", kButtonAspect, Fit::Fill, Edge::Soft, button},
    {"button_square_shadow", kSquare, Fit::Fill, Edge::Soft, buttonSquare},
    {"panel", kPanelAspect, Fit::Fill, Edge::Crisp, panel},
    {"panel_shadow", kPanelAspect, Fit::Fill, Edge::Soft, panel},
    {"disc_shadow", kSquare, Fit::Natural, Edge::Soft, disc},
    {"backdrop", kSquare, Fit::Fill, Edge::Crisp, backdrop, true},
    {"lock", kSquare, Fit::Natural, Edge::Crisp, lock},
    {"star", kSquare, Fit::Natural, Edge::Crisp, star},
    {"star_empty", kSquare, Fit::Natural, Edge::Crisp, starEmpty},
    {"star_rim", kSquare, Fit::Natural, Edge::Crisp, starRim},
    {"tick", kSquare, Fit::Natural, Edge::Crisp, tick},
    {"dot", kSquare, Fit::Natural, Edge::Crisp, disc},
    {"icon_pause", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconPause>},
    {"icon_restart", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconRestart>},
    {"icon_solve", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconSolve>},
    {"icon_sound_on", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconSoundOn>},
    {"icon_sound_off", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconSoundOff>},
    {"icon_music_on", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconMusicOn>},
    {"icon_music_off", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconMusicOff>},
    {"icon_night", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconNight>},
    {"icon_back", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconBack>},
    {"icon_home", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconHome>},
    {"icon_next", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconNext>},
    {"icon_share", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconShare>},
    {"icon_info", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconInfo>},
    {"icon_rate", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconRate>},
    {"icon_mail", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconMail>},
    {"icon_language", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconLanguage>},
    {"icon_theme", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconTheme>},
    {"icon_exit", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconExit>},
    {"icon_undo", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconUndo>},
    {"icon_hint", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconHint>},
    {"icon_statistics", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconStatistics>},
    {"hint_arrow", kSquare, Fit::Natural, Edge::Crisp, onGrid<hintArrow>},
    {"icon_calendar", kSquare, Fit::Natural, Edge::Crisp, onGrid<iconCalendar>},
    {"focus_ring", kSquare, Fit::Natural, Edge::Crisp, focusRing},
    {"focus_frame", kSquare, Fit::Fill, Edge::Crisp, focusFrame},
    {"switch_off", kSquare, Fit::Natural, Edge::Crisp, switchOff},
    {"switch_on", kSquare, Fit::Natural, Edge::Crisp, switchOn},
    {"mark_dot", kSquare, Fit::Natural, Edge::Crisp, markDot},
    {"mark_triangle", kSquare, Fit::Natural, Edge::Crisp, markTriangle},
    {"mark_plus", kSquare, Fit::Natural, Edge::Crisp, markPlus},
    {"mark_ring", kSquare, Fit::Natural, Edge::Crisp, markRing},
};

}  // namespace

std::span<const art::Shape> shapes() { return kShapes; }

}  // namespace pivora::content
