// The daily puzzle's own pseudo-random numbers.
#include "puzzle/DailyRandom.h"

namespace pivora {
namespace {

constexpr uint64_t kStep = 0x9E3779B97F4A7C15ull;  // 2^64 / golden ratio, odd

uint64_t scramble(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

DailyRandom DailyRandom::forDay(int32_t dayNumber) {
  // The day through the scrambler once more, under a constant of the game's own, so that
  // consecutive days start far apart rather than one step of the same sequence apart.
  const uint64_t day = static_cast<uint64_t>(static_cast<int64_t>(dayNumber));
  return DailyRandom(scramble(day ^ 0x5049564F52414441ull));
}

uint64_t DailyRandom::next() {
  state_ += kStep;
  return scramble(state_);
}

uint32_t DailyRandom::below(uint32_t bound) {
  if (bound == 0) return 0;
  // 2^32 mod bound values at the bottom would come up once more than the rest.
  const uint32_t uneven = static_cast<uint32_t>(-bound) % bound;
  for (;;) {
    const uint32_t draw = static_cast<uint32_t>(next() >> 32);
    if (draw >= uneven) return draw % bound;
  }
}

}  // namespace pivora
