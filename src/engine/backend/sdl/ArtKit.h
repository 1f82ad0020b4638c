// The art kit: every picture of the game drawn in code as anti-aliased white-on-alpha masks,
// cached per shape name and pixel size.
#pragma once

#include "engine/backend/sdl/LogSink.h"
#include "engine/backend/sdl/Surface.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace pivora::sdl {

// Width to height of a shape as authored.
struct Aspect {
  float width = 1.0f;
  float height = 1.0f;
};

// Shapes (the names are the API):
//   disc, dot                 full circle
//   wedge                     quarter of a disc facing up (the 90 degrees either side of "up"
//                             split along the diagonals), drawn on the disc's whole square so that
//                             the renderer turns it about the square's centre; its straight edges
//                             reach one pixel past the diagonals so that four of them, turned by
//                             0/90/180/270 degrees, cover the disc without a seam
//   wedge_gap                 the same quarter with a thin gap along the diagonals
//   button (3:1), button_square (1:1), panel (4:5), backdrop    rounded faces / plain square
//   shadow (= button_shadow), button_shadow, button_square_shadow, panel_shadow, disc_shadow
//                             the same outlines with a soft edge
//   lock, star, star_empty, tick
//   icon_pause, icon_restart, icon_solve, icon_sound_on, icon_sound_off, icon_music_on,
//   icon_music_off, icon_night, icon_back, icon_home, icon_next, icon_share, icon_info,
//   icon_rate, icon_mail, icon_language, icon_theme, icon_exit
//
// Pixels are white; alpha is the coverage (see Surface.h). Not thread-safe: one kit per thread.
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

  // The shape laid out in a frame of exactly width x height pixels: faces and the backdrop fill
  // the frame with corners of their own radius; every other shape is centred at its natural
  // aspect, as large as fits.
  SDL_Surface* surface(std::string_view name, int width, int height);

  // A fresh surface, not cached, owned by the caller.
  static SurfacePtr draw(std::string_view name, int width, int height);

  static bool has(std::string_view name);
  static Aspect naturalAspect(std::string_view name);  // 1:1 for an unknown name
  static std::vector<std::string> names();             // every shape, faces first, icons last

  size_t cachedCount() const { return cache_.size(); }
  void clearCache();  // every surface handed out before is freed

  static constexpr int kMaxPixelSize = 4096;

 private:
  LogSink errors_;
  std::map<std::tuple<std::string, int, int>, SurfacePtr, std::less<>> cache_;
  std::set<std::string, std::less<>> reportedUnknown_;
};

}  // namespace pivora::sdl
