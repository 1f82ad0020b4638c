// The moment a level is solved: the board lights up in a wave from its middle out, each disc
// flashing bright inside a ring of its colour, to a chime, in the beat while the level-complete
// popup slides in over it (it covers the board a tenth of a second in, so the rings are drawn
// over it). Only the light changes, never a size: the flash costs no picture of its own.
#pragma once

namespace pivora::content {

struct Celebration {
  const char* chime;  // the clip it sounds
  float depth;        // where the discs' light is drawn: in front of a popup's backdrop,
                      // behind its panel
  float ringDepth;    // the rings': in front of the popup, since it covers the board at once
  double wave;        // from the first disc to light to the last, outward, in seconds
  double seconds;     // each disc's light, from bright to gone
  float ring;         // a ring's size, this many times its disc's
  float ringAlpha;    // the ring's light at its start; it is drawn in its disc's colours
};

const Celebration& celebration();

}  // namespace pivora::content
