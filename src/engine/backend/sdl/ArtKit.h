// The art kit: the installed shapes drawn as anti-aliased white-on-alpha masks, cached per
// shape name and pixel size.
#pragma once

#include "engine/Art.h"
#include "engine/backend/sdl/LogSink.h"
#include "engine/backend/sdl/Surface.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace pivora::sdl {

using Aspect = art::Aspect;

// The installed shapes (engine/Art.h), by name, as masks: pixels white, alpha the coverage (see
// Surface.h). Not thread-safe: one kit per thread.
// One mask drawn a band of rows at a time, so that a picture the size of the screen can be made
// in the spare time of several frames. The finished surface is the one ArtKit::draw makes.
class PartialMask {
 public:
  // Nothing drawn yet; an unknown name or a size outside 1..4096 gives no surface (done at once).
  PartialMask(std::string_view name, int width, int height);
  // Draws the next band of rows; true once the mask is whole.
  bool drawSome();
  bool done() const { return !surface_ || nextRow_ >= surface_->h; }
  SDL_Surface* surface() const { return surface_.get(); }
  // The whole mask, handed over (null when it could not be made).
  SurfacePtr take() { return std::move(surface_); }
  // Rows in a band: one row of the rasterizer's blocks, a fraction of a millisecond even across
  // a screen-wide panel on a slow phone.
  static constexpr int kRowsAtOnce = 8;

 private:
  const art::Shape* def_;
  SurfacePtr surface_;
  int nextRow_ = 0;
};

class ArtKit {
 public:
  explicit ArtKit(LogSink errors = stderrLogSink());
  ArtKit(const ArtKit&) = delete;
  ArtKit& operator=(const ArtKit&) = delete;
  ArtKit(ArtKit&&) = default;
  ArtKit& operator=(ArtKit&&) = default;
  ~ArtKit();

  // The shape at its natural aspect, `pixelSize` pixels high (width from the aspect).
  // Non-owning: the kit keeps the surface until it is destroyed. Null for an unknown name
  // (with one error line per name) or a size outside 1..4096.
  SDL_Surface* surface(std::string_view name, int pixelSize);

  // The shape laid out in a frame of exactly width x height pixels: a shape that fills its frame
  // keeps corners of its own radius; every other shape is centred at its natural aspect, as large
  // as fits.
  SDL_Surface* surface(std::string_view name, int width, int height);

  // A fresh surface, not cached, owned by the caller.
  static SurfacePtr draw(std::string_view name, int width, int height);

  static bool has(std::string_view name);
  static Aspect naturalAspect(std::string_view name);  // 1:1 for an unknown name
  static std::vector<std::string> names();             // every installed shape, in table order

  size_t cachedCount() const { return cache_.size(); }
  void clearCache();  // every surface handed out before is freed

  static constexpr int kMaxPixelSize = 4096;

 private:
  LogSink errors_;
  std::map<std::tuple<std::string, int, int>, SurfacePtr, std::less<>> cache_;
  std::set<std::string, std::less<>> reportedUnknown_;
};

}  // namespace pivora::sdl
