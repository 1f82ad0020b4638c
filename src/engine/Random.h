// The one random generator of the game: integer and float ranges, seedable for tests.
#pragma once

#include <cstdint>

namespace pivora {

class Random {
 public:
  // Uniform integer in [min, max); returns min when the range is empty.
  static int range(int min, int max);
  // Uniform float in [min, max], both ends included.
  static float range(float min, float max);
  static void seed(uint64_t seed);
};

}  // namespace pivora
