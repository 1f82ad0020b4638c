// The moment a level is solved: the board keeps its light as the level-complete popup's backdrop
// falls over it, each disc flashing in a wave from the grid's middle out with a ring of its colour
// widening from it and sparkles flying out at the board's sides, to a chime (a brighter one for a
// new best); all of it above the backdrop and beneath the popup's panel, so it plays on the board
// and round the panel as it slides in, and is over as the panel settles.
#pragma once

namespace pivora::content {

struct Celebration {
  const char* chime;      // the clip it sounds
  const char* bestChime;  // the clip of a solve in fewer moves than the level's best
  float depth;            // where the discs' light is drawn: in front of the popup's backdrop,
  float ringDepth;        // and behind its panel (the rings a little behind the discs' light)
  double wave;            // from the first disc to flash to the last, outward, in seconds
  double seconds;         // the whole moment, from the solve to the last light gone
  double flashSeconds;    // one disc's flash, from bright to gone
  float flash;            // the flash's white at its brightest, over the disc's colours
  float pop;              // the disc's light grows to this many times its size as it flashes
  float ring;             // a ring's size at its end, this many times its disc's
  float ringAlpha;        // the ring's light at its start; it is drawn in its disc's colours
  int sparkles;           // small stars in the pie colours flying out at the board's two sides
  float sparkleSize;      // a sparkle's size as it sets out, world units
  float sparkleReach;     // how far past the board's side a sparkle flies, world units
  float sparkleSpread;    // the most a sparkle's path leans from the horizontal, degrees
};

const Celebration& celebration();

}  // namespace pivora::content
