// The placement of sprites and texts on the output, shared by drawing and measuring.
#include "engine/backend/sdl/Placement.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/backend/sdl/ArtKit.h"

namespace pivora::sdl {
namespace {

// Quarter turns when the angle is a multiple of 90 degrees, else -1.
int quarterOf(float degrees) {
  float q = degrees / 90.0f;
  float r = std::round(q);
  // The tolerance is in quarter turns, so about 0.009 degrees: 90.005 still counts as a right
  // angle, 90.05 does not.
  if (std::fabs(q - r) > 1e-4f) return -1;
  // The remainder keeps the sign of the turn: 450 degrees gives 5 and then 1, while -90 gives -1,
  // which the next line lifts to 3.
  int k = static_cast<int>(r) % 4;
  return k < 0 ? k + 4 : k;
}

// The box round a w x h rectangle at (left, top) turned by `degrees` about (px, py).
ScreenRect turnedBox(float left, float top, float w, float h, float px, float py, float degrees) {
  // An unturned box comes back exactly as given, with no rounding from the sine and cosine.
  if (degrees == 0.0f) return {left, top, w, h};
  // Counter-clockwise as seen, with y down on the output.
  const float r = degrees * 3.14159265f / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  // Infinite starting bounds let the first corner set all four, wherever it lies.
  float lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
  for (float x : {left, left + w}) {
    for (float y : {top, top + h}) {
      const float dx = x - px, dy = y - py;
      // With y down, the sine's signs are the reverse of the textbook ones: at 90 degrees a corner
      // 1 to the right of the pivot lands 1 above it.
      const float tx = px + dx * c + dy * s, ty = py - dx * s + dy * c;
      lo[0] = std::min(lo[0], tx);
      lo[1] = std::min(lo[1], ty);
      hi[0] = std::max(hi[0], tx);
      hi[1] = std::max(hi[1], ty);
    }
  }
  return {lo[0], lo[1], hi[0] - lo[0], hi[1] - lo[1]};
}

}  // namespace

// The smaller of the two ratios wins, so the whole screen shows. A 1080 x 1920 screen on a 1200 x
// 960 output takes min(1.11, 0.5): 540 x 960, with x = 330 and y = 0. Both screen sides must be
// above zero, since they divide.
Viewport Viewport::fit(int outW, int outH, int screenW, int screenH) {
  Viewport v;
  double s = std::min(static_cast<double>(outW) / screenW, static_cast<double>(outH) / screenH);
  // A side never falls to 0, even on a tiny output.
  v.w = std::max(1, static_cast<int>(std::lround(screenW * s)));
  v.h = std::max(1, static_cast<int>(std::lround(screenH * s)));
  v.x = (outW - v.w) / 2;
  v.y = (outH - v.h) / 2;
  return v;
}

Vec2 View::toOutput(Vec3 p) const {
  // World y grows upwards and output y downwards, so the second line subtracts where this one
  // adds.
  return {cameraPixel.x + (p.x - camera.x) * pixelsPerUnit,
          cameraPixel.y - (p.y - camera.y) * pixelsPerUnit};
}

const Camera* drawingCamera(const World& world) {
  for (const auto& [o, cam] : world.componentsOfType<Camera>()) {
    if (o->tag() == "MainCamera") return o->getComponent<Camera>();
  }
  // Callers must allow for null: View::of turns it into an empty result.
  return nullptr;
}

std::optional<View> View::of(const World& world, int outW, int outH) {
  const Camera* cam = drawingCamera(world);
  if (!cam) return std::nullopt;
  View v;
  v.screen = Viewport::fit(outW, outH, world.screenWidth(), world.screenHeight());
  // The camera's own mapping, the one taps go through, scaled onto the output.
  const float scale = static_cast<float>(v.screen.h) / static_cast<float>(world.screenHeight());
  v.pixelsPerUnit = cam->pixelsPerUnit() * scale;
  v.camera = cam->gameObject().position();
  const Vec2 mid = cam->centrePixel();
  // Both sides are measured from the middle of the screen, so the bars and the scale drop out.
  // With a 1080 x 1920 screen on a 540 x 960 output and a centre pixel of (540, 1060), this gives
  // x = 270 and y = 480 - 100 * 0.5 = 430; y is subtracted because the camera's pixels count
  // upwards.
  v.cameraPixel = {static_cast<float>(v.screen.x) + v.screen.w * 0.5f +
                       (mid.x - static_cast<float>(world.screenWidth()) * 0.5f) * scale,
                   static_cast<float>(v.screen.y) + v.screen.h * 0.5f -
                       (mid.y - static_cast<float>(world.screenHeight()) * 0.5f) * scale};
  return v;
}

std::vector<const Renderer*> drawOrder(const World& world) {
  struct Item {
    float z;
    int order;
    const Renderer* r;
  };
  const World::Found& renderers = world.componentsOfType<Renderer>();
  std::vector<Item> items;
  items.reserve(renderers.size());
  for (const auto& [o, c] : renderers) {
    const auto* r = static_cast<const Renderer*>(c);
    if (r->enabled) items.push_back({o->position().z, r->sortingOrder, r});
  }
  // A stable sort keeps creation order for the rest.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    // Depth is compared exactly and comes first: z 1.001 is drawn before z 1 whatever their
    // sorting orders, which only settle equal depths.
    if (a.z != b.z) return a.z > b.z;
    return a.order < b.order;
  });
  // The pointers are the world's own components, so the list is good only while those live.
  std::vector<const Renderer*> out;
  out.reserve(items.size());
  for (const Item& it : items) out.push_back(it.r);
  return out;
}

int SpritePlacement::snappedW() const {
  // An odd quarter turn swaps the sides: 100 x 40 at quarter 1 covers 40 x 100. The -1 of a free
  // angle leaves a remainder of -1, not 1, and so keeps the sides as they are.
  return std::max(1, static_cast<int>(std::lround(quarter % 2 == 1 ? h : w)));
}
int SpritePlacement::snappedH() const {
  return std::max(1, static_cast<int>(std::lround(quarter % 2 == 1 ? w : h)));
}
int SpritePlacement::snappedX() const {
  // The corner is worked out from the snapped width, not from w, so the whole-pixel box stays
  // centred on cx to within half a pixel.
  return static_cast<int>(std::lround(cx - static_cast<float>(snappedW()) * 0.5f));
}
int SpritePlacement::snappedY() const {
  return static_cast<int>(std::lround(cy - static_cast<float>(snappedH()) * 0.5f));
}

ScreenRect SpritePlacement::rect() const {
  if (quarter >= 0) {
    const bool swap = quarter % 2 == 1;
    const float dw = swap ? h : w, dh = swap ? w : h;
    return {cx - dw * 0.5f, cy - dh * 0.5f, dw, dh};
  }
  // At a free angle the box is larger than the sprite: 100 x 100 at 45 degrees reports about 141 x
  // 141.
  return turnedBox(cx - w * 0.5f, cy - h * 0.5f, w, h, cx, cy, angle);
}

SpritePlacement placeSprite(const SpriteRenderer& s, const View& view) {
  const Object& o = s.gameObject();
  const Vec3 sc = o.lossyScale();
  SpritePlacement p;
  const float ppu = view.pixelsPerUnit;
  // Sizes are kept positive; a mirrored sprite is told by the flip flags below.
  p.w = std::fabs(s.size.x * sc.x) * ppu;
  p.h = std::fabs(s.size.y * sc.y) * ppu;
  const Vec2 c = view.toOutput(o.position());
  p.cx = c.x;
  p.cy = c.y;
  p.angle = o.rotation();
  p.quarter = quarterOf(p.angle);
  // The sign of the product decides, so a negative size under a negative scale cancels out and is
  // not flipped.
  p.flipX = s.size.x * sc.x < 0;
  p.flipY = s.size.y * sc.y < 0;
  // The other fields are filled in either way, so callers must check this flag before using them.
  p.visible = p.w >= 0.5f && p.h >= 0.5f && s.color.a > 0.0f && !s.sprite.empty();
  return p;
}

float textEm(const TextMesh& t, const View& view) {
  // Only the vertical scale sets the em; a different horizontal scale is applied later as a
  // stretch of the width.
  return t.characterSize * std::fabs(t.gameObject().lossyScale().y) * view.pixelsPerUnit;
}

int textPixelSize(float em) {
  return std::clamp(static_cast<int>(std::lround(em)), TextRenderer::kMinPixelSize,
                    TextRenderer::kMaxPixelSize);
}

TextStyle textStyle(const TextMesh& t, int pixelSize) {
  TextStyle st;
  // Any font name other than "regular" gives bold.
  st.weight = t.font == "regular" ? FontWeight::Regular : FontWeight::Bold;
  st.pixelSize = std::clamp(pixelSize, TextRenderer::kMinPixelSize, TextRenderer::kMaxPixelSize);
  st.align = t.alignment == TextAlign::Left
                 ? Align::Left
                 : (t.alignment == TextAlign::Right ? Align::Right : Align::Center);
  st.direction = t.rightToLeft ? ParagraphDirection::RightToLeft : ParagraphDirection::Auto;
  // The pitch is held in whole hundredths, rounded rather than cut, so 1.15 becomes 115 even if
  // the product falls just short.
  st.linePitch = static_cast<int>(std::lround(t.linePitch * 100.0f));
  return st;
}

TextBox TextBox::of(const TextMesh& t, const View& view, float zoom) {
  const Vec3 sc = t.gameObject().lossyScale();
  // The zoom is divided out here and multiplied back in placeText, so the layout stays the same
  // while the text grows. At 192 pixels per unit and a zoom of 2, the box is measured at 96.
  const float unit = view.pixelsPerUnit / std::max(zoom, 1e-6f);
  const float sy = std::fabs(sc.y) * unit, sx = std::fabs(sc.x) * unit;
  TextBox box;
  box.em = t.characterSize * sy;
  // Zero stands for no limit, here and for the height; fitText tests for it.
  box.width = t.maxWidth > 0 ? t.maxWidth * sx : 0;
  box.height = t.maxHeight > 0 ? t.maxHeight * sy : 0;
  // The least size never exceeds the authored one, so a large minSize cannot enlarge a text.
  box.minimum = std::min(box.em, t.minSize > 0 ? t.minSize * sy : 0.0f);
  box.xOverY = std::fabs(sc.x) / std::max(1e-6f, std::fabs(sc.y));
  return box;
}

float TextFit::width() const {
  // The layout is in pixels of the raster size and is scaled to the drawn em: 210 wide at size 21,
  // drawn at 20.6, is 206.
  return static_cast<float>(laidOut.width) * drawnEm / static_cast<float>(style.pixelSize);
}
float TextFit::height() const {
  return static_cast<float>(laidOut.height) * drawnEm / static_cast<float>(style.pixelSize);
}

TextFit fitText(const TextMesh& t, const TextBox& box, TextRenderer& measure) {
  // At the authored size the letters are drawn at exactly their em, from a raster of the
  // nearest whole size; a smaller size is one of whole pixels.
  auto at = [&](int px, float drawnEm) {
    TextFit fit;
    fit.style = textStyle(t, px);
    fit.drawnEm = drawnEm;
    if (box.width > 0) {
      // Wrapping happens in raster pixels before the horizontal stretch, so the limit is converted
      // back: a 300-pixel box stretched 1.5 times, at equal raster and drawn sizes, wraps at 200.
      // The 0.01 below keeps a value just under a whole number from losing a pixel.
      const float raster = box.width / box.xOverY * static_cast<float>(fit.style.pixelSize) /
                           std::max(drawnEm, 1e-6f);
      fit.style.wrapWidth = std::max(1, static_cast<int>(std::floor(raster + 0.01f)));
    }
    fit.laidOut = measure.measure(t.text, fit.style);
    return fit;
  };
  auto fits = [&](const TextFit& f) {
    // Half a pixel of slack absorbs the rounding of whole-pixel layouts.
    return (box.width <= 0 || f.width() * box.xOverY <= box.width + 0.5f) &&
           (box.height <= 0 || f.height() <= box.height + 0.5f);
  };
  TextFit authored = at(textPixelSize(box.em), box.em);
  if (fits(authored) || (box.width <= 0 && box.height <= 0)) return authored;
  // The largest whole size that fits, between the least one allowed and the authored one.
  int lo = std::max(TextRenderer::kMinPixelSize, static_cast<int>(std::ceil(box.minimum - 0.01f)));
  int hi = static_cast<int>(std::floor(box.em));
  if (hi >= box.em) --hi;  // a whole authored size was tried above
  // No smaller whole size is allowed, so the authored one is returned although it overflows;
  // placeText still narrows it to the width.
  if (hi < lo) return authored;
  TextFit best = at(lo, static_cast<float>(lo));
  // Even the least size overflows, and the search below needs a starting size that fits.
  if (!fits(best)) return best;
  // Throughout the loop `best` is the layout at `lo` and fits, and every size above `hi` is ruled
  // out, taking it that a size above one that overflows does too.
  while (lo < hi) {
    // Rounded up so the range always shrinks: with lo 10 and hi 11, rounding down would try 10
    // again without end.
    const int mid = (lo + hi + 1) / 2;
    TextFit f = at(mid, static_cast<float>(mid));
    if (fits(f)) {
      lo = mid;
      best = std::move(f);
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

ScreenRect TextPlacement::rect() const {
  // The turn is about the anchor, not the block's centre: a left-aligned text swings from the
  // middle of its left edge.
  return turnedBox(left, top, w, h, anchorX, anchorY, angle);
}

TextPlacement placeText(const TextMesh& t, const View& view, const TextFit& fit, float zoom) {
  const Object& o = t.gameObject();
  const Vec3 sc = o.lossyScale();
  const float em = textEm(t, view);
  TextPlacement p;
  p.visible = !t.text.empty() && t.color.a > 0.0f && em >= 1.0f;
  float dw = fit.width() * zoom * (std::fabs(sc.x) / std::max(1e-6f, std::fabs(sc.y)));
  float dh = fit.height() * zoom;
  p.drawnEm = fit.drawnEm * zoom;
  if (t.maxWidth > 0) {
    const float limit = t.maxWidth * std::fabs(sc.x) * view.pixelsPerUnit;
    if (dw > limit) {
      // Height and em shrink with the width, so the letters keep their shape. The width must
      // change last, as the ratio is taken from it.
      dh *= limit / dw;
      p.drawnEm *= limit / dw;
      dw = limit;
    }
  }
  const Vec2 a = view.toOutput(o.position());
  p.anchorX = a.x;
  p.anchorY = a.y;
  p.left = t.alignment == TextAlign::Left
               ? a.x
               : (t.alignment == TextAlign::Right ? a.x - dw : a.x - dw * 0.5f);
  // Alignment moves the block sideways only; it is always centred vertically on the anchor.
  p.top = a.y - dh * 0.5f;
  p.w = dw;
  p.h = dh;
  p.angle = o.rotation();
  return p;
}

TextBlock fittedBlock(const TextMesh& t, TextRenderer& measure) {
  const World& world = t.gameObject().world();
  std::optional<View> view = View::of(world, world.screenWidth(), world.screenHeight());
  if (!view) {
    // No camera yet: the scale of a 1080-pixel-wide phone.
    view = View{};
    // That is 192 pixels per unit.
    view->pixelsPerUnit = 1080.0f / 5.625f;
  }
  // Passing the text's own vertical scale as the zoom cancels it, so the result is in units before
  // that scale: at scale 2 the em is still characterSize unless the fit shrinks it.
  const float zoom = std::max(std::fabs(t.gameObject().lossyScale().y), 1e-6f);
  const TextBox box = TextBox::of(t, *view, zoom);
  TextFit fit = fitText(t, box, measure);
  float w = fit.width() * box.xOverY, h = fit.height(), em = fit.drawnEm;
  // The same narrowing as in placeText, so the reported block agrees with the drawn one.
  if (box.width > 0 && w > box.width) {
    h *= box.width / w;
    em *= box.width / w;
    w = box.width;
  }
  const float unit = view->pixelsPerUnit;
  return {{w / unit, h / unit}, em / unit};
}

std::optional<ScreenRect> drawnRect(const Renderer& r, const View& view, TextRenderer& text) {
  if (auto* s = dynamic_cast<const SpriteRenderer*>(&r)) {
    const SpritePlacement p = placeSprite(*s, view);
    if (!p.visible || !ArtKit::has(s->sprite)) return std::nullopt;
    return p.rect();
  }
  if (auto* t = dynamic_cast<const TextMesh*>(&r)) {
    const float em = textEm(*t, view);
    // Tested before fitting, so a text that is not drawn costs no measuring.
    if (t->text.empty() || t->color.a <= 0.0f || em < 1.0f) return std::nullopt;
    return placeText(*t, view, fitText(*t, TextBox::of(*t, view), text)).rect();
  }
  return std::nullopt;
}

std::vector<Drawn> drawnRects(const World& world, int outW, int outH, TextRenderer& text) {
  std::vector<Drawn> out;
  const std::optional<View> view = View::of(world, outW, outH);
  if (!view) return out;
  for (const Renderer* r : drawOrder(world)) {
    // Renderers that draw nothing are left out, so positions here need not match those in
    // drawOrder; each entry carries its renderer.
    if (std::optional<ScreenRect> rect = drawnRect(*r, *view, text)) out.push_back({r, *rect});
  }
  return out;
}

}  // namespace pivora::sdl
