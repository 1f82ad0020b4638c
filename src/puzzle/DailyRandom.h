// The daily puzzle's own pseudo-random numbers: a fixed function of 64-bit integers, so that a
// date gives the same puzzle on every machine, compiler and build. The standard library's
// distributions are implementation-defined and the game's Random is seeded per run, so neither
// serves; nothing here uses floating point or a platform-sized integer.
#pragma once

#include <cstdint>

namespace pivora {

class DailyRandom {
 public:
  explicit DailyRandom(uint64_t seed) : state_(seed) {}
  // The generator of a day's puzzle: each day its own stream, apart from its neighbours'.
  static DailyRandom forDay(int32_t dayNumber);

  // The next 64 bits (the state steps by an odd constant and is scrambled by two
  // multiply-xorshift rounds, which spreads every input bit over the whole output).
  uint64_t next();
  // Uniform in 0 .. bound - 1, by rejection of the uneven top of the range; 0 when bound is 0.
  uint32_t below(uint32_t bound);

 private:
  uint64_t state_;
};

}  // namespace pivora
