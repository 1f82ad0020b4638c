// Where the logical 9:16 screen sits inside an output of another shape.
#pragma once

namespace pivora::sdl {

// Letterboxed and centred: as large as fits, the rest of the output left to the background.
struct Viewport {
  int x = 0, y = 0, w = 0, h = 0;
  static Viewport fit(int outW, int outH, int logicalW, int logicalH);
};

}  // namespace pivora::sdl
