// Fitting the logical screen into an output.
#include "engine/backend/sdl/Viewport.h"

#include <algorithm>
#include <cmath>

namespace pivora::sdl {

// Scales by the smaller of the two ratios so both sides fit, then halves what is left: 360x640 in
// 1000x640 gives w 360, x 320, y 0.
Viewport Viewport::fit(int outW, int outH, int logicalW, int logicalH) {
  Viewport v;
  double s = std::min(static_cast<double>(outW) / logicalW, static_cast<double>(outH) / logicalH);
  v.w = std::max(1, static_cast<int>(std::lround(logicalW * s)));
  v.h = std::max(1, static_cast<int>(std::lround(logicalH * s)));
  v.x = (outW - v.w) / 2;
  v.y = (outH - v.h) / 2;
  return v;
}

}  // namespace pivora::sdl
