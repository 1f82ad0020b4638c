// Rasterizing the installed shapes into masks, and the cache of what was drawn.
#include "engine/backend/sdl/ArtKit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pivora::sdl {
namespace {

using sdf::Pt;
using namespace sdf;

using art::Edge;
using art::Fit;
using art::Shape;

// A shadow's soft edge fades in over this much of the shorter side, never less than a pixel and
// a half.
constexpr float kShadowFeather = 0.08f;
// Named shapes become alpha masks by sampling a distance function at pixel centres. surface()
// looks in the cache first, then checks the name and size, draws and stores; draw() does the same
// work without the cache and hands over ownership. Shapes are measured in units where the shorter
// side of the frame is 1, and rasterize converts between those units and pixels. Failures come
// back as null, and surface() also reports them through the log sink.
constexpr float kMinShadowFeatherPx = 1.5f;

// The rasterizer's blocks are this many pixels a side; a band drawn apart starts on a block row.
constexpr int kBlock = 8;
static_assert(PartialMask::kRowsAtOnce % kBlock == 0);

Uint8 toByte(float alpha) {
  // Rounded by hand: lround is a library call per pixel, and the value is never negative.
  const float a = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
  return static_cast<Uint8>(a * 255.0f + 0.5f);
}

// Rasterizes in blocks: the distance at a block's centre bounds how far the nearest edge can be
// (Sdf.h), so blocks wholly inside or outside are filled without evaluating every pixel. Only the
// block rows that start in [fromRow, toRow); each pixel depends on nothing else, so a mask drawn
// a band at a time is the mask drawn at once.
void rasterizeRows(const Shape& def, SDL_Surface* target, int fromRow, int toRow) {
  const int w = target->w, h = target->h;
  float scale;  // pixels per unit
  Pt offset{0.0f, 0.0f};
  Pt frame;
  if (def.fit == Fit::Fill) {
    scale = static_cast<float>(std::min(w, h));
    frame = {static_cast<float>(w) / scale, static_cast<float>(h) / scale};
  } else {
    const float shorter = std::min(def.aspect.width, def.aspect.height);
    frame = {def.aspect.width / shorter, def.aspect.height / shorter};
    scale = std::min(static_cast<float>(w) / frame.x, static_cast<float>(h) / frame.y);
    offset = {0.5f * (static_cast<float>(w) - frame.x * scale),
              0.5f * (static_cast<float>(h) - frame.y * scale)};
  }
  const float pixel = 1.0f / scale;
  const float featherPx = std::max(kShadowFeather * scale, kMinShadowFeatherPx);
  auto alphaAt = [&](float d) {
    return def.edge == Edge::Crisp ? coverage(d * scale) : softCoverage(d, featherPx * pixel);
  };
  auto distanceAt = [&](float px, float py) {
    return def.distance({(px - offset.x) * pixel, (py - offset.y) * pixel}, frame, pixel);
  };

  const float blockReachPx = 0.5f * kBlock * 1.41422f + 0.5f;
  const float insideReachPx = blockReachPx + (def.edge == Edge::Soft ? featherPx : 0.0f);
  auto* pixels = static_cast<Uint8*>(target->pixels);
  for (int by = fromRow; by < std::min(h, toRow); by += kBlock) {
    for (int bx = 0; bx < w; bx += kBlock) {
      const int ex = std::min(bx + kBlock, w), ey = std::min(by + kBlock, h);
      const float dCentre =
          distanceAt(0.5f * static_cast<float>(bx + ex), 0.5f * static_cast<float>(by + ey)) *
          scale;
      if (dCentre > blockReachPx) continue;  // wholly outside: stays transparent
      const bool solid = dCentre < -insideReachPx;
      for (int y = by; y < ey; ++y) {
        Uint8* row = pixels + static_cast<size_t>(y) * target->pitch;
        for (int x = bx; x < ex; ++x) {
          row[4 * x + 3] = solid ? Uint8{255}
                                 : toByte(alphaAt(distanceAt(static_cast<float>(x) + 0.5f,
                                                             static_cast<float>(y) + 0.5f)));
        }
      }
    }
  }
}

}  // namespace

ArtKit::ArtKit(LogSink errors) : errors_(std::move(errors)) {}

ArtKit::~ArtKit() = default;

SDL_Surface* ArtKit::surface(std::string_view name, int pixelSize) {
  const Aspect aspect = naturalAspect(name);
  // A 3:2 shape at 100 pixels high is 150 wide. A wide shape can exceed the size limit by its
  // width alone: 2:1 at 3000 high asks for 6000 and gets null.
  const int width =
      static_cast<int>(std::lround(static_cast<float>(pixelSize) * aspect.width / aspect.height));
  return surface(name, width, pixelSize);
}

SDL_Surface* ArtKit::surface(std::string_view name, int width, int height) {
  // The key borrows the name; the map's std::less<> compares it with stored strings, so a cache
  // hit allocates nothing.
  const auto key = std::make_tuple(name, width, height);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();
  if (!has(name)) {
    // insert reports true only for a name not seen before, which limits the message to once per
    // name. Size errors have no such memory and are logged on each call.
    if (reportedUnknown_.insert(std::string(name)).second && errors_)
      errors_("ArtKit: no shape named \"" + std::string(name) + "\"");
    return nullptr;
  }
  if (width < 1 || height < 1 || width > kMaxPixelSize || height > kMaxPixelSize) {
    if (errors_)
      errors_("ArtKit: size " + std::to_string(width) + "x" + std::to_string(height) + " of \"" +
              std::string(name) + "\" is outside 1.." + std::to_string(kMaxPixelSize));
    return nullptr;
  }
  SurfacePtr drawn = draw(name, width, height);
  if (!drawn) {
    if (errors_)
      errors_("ArtKit: cannot allocate \"" + std::string(name) + "\": " + SDL_GetError());
    return nullptr;
  }
  // The pointer is taken before the move, which leaves drawn empty. The stored key owns a copy of
  // the name, because the caller's view may not outlive the call.
  SDL_Surface* raw = drawn.get();
  cache_.emplace(std::make_tuple(std::string(name), width, height), std::move(drawn));
  return raw;
}

SurfacePtr ArtKit::draw(std::string_view name, int width, int height) {
  const Shape* def = art::Shapes::find(name);
  if (!def || width < 1 || height < 1 || width > kMaxPixelSize || height > kMaxPixelSize) return {};
  SurfacePtr target = makeMaskSurface(width, height);
  if (!target) return target;
  rasterizeRows(*def, target.get(), 0, height);
  return target;
}

PartialMask::PartialMask(std::string_view name, int width, int height)
    : def_(art::Shapes::find(name)) {
  if (def_ && width >= 1 && height >= 1 && width <= ArtKit::kMaxPixelSize &&
      height <= ArtKit::kMaxPixelSize)
    surface_ = makeBlankMaskSurface(width, height);
}

bool PartialMask::drawSome() {
  if (!surface_) return true;
  if (nextRow_ < surface_->h) {
    whitenMaskRows(surface_.get(), nextRow_, nextRow_ + kRowsAtOnce);
    rasterizeRows(*def_, surface_.get(), nextRow_, nextRow_ + kRowsAtOnce);
    nextRow_ += kRowsAtOnce;
  }
  return done();
}

bool ArtKit::has(std::string_view name) { return art::Shapes::find(name) != nullptr; }

Aspect ArtKit::naturalAspect(std::string_view name) {
  const Shape* def = art::Shapes::find(name);
  return def ? def->aspect : Aspect{};
}

std::vector<std::string> ArtKit::names() {
  std::vector<std::string> all;
  for (const Shape& def : art::Shapes::all()) all.emplace_back(def.name);
  return all;
}

// reportedUnknown_ is left alone, so a name already reported stays silent after clearing.
void ArtKit::clearCache() { cache_.clear(); }

}  // namespace pivora::sdl
