// xoshiro-style generator: fast, portable, same sequence on every platform for one seed.
#include "engine/Random.h"

namespace pivora {
namespace {
uint64_t state[2] = {0x9E3779B97F4A7C15ull, 0xD1B54A32D192ED03ull};

uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t next() {
  uint64_t s0 = state[0], s1 = state[1];
  uint64_t result = s0 + s1;
  s1 ^= s0;
  state[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
  state[1] = (s1 << 37) | (s1 >> 27);
  return result;
}
}  // namespace

void Random::seed(uint64_t seed) {
  state[0] = splitmix(seed);
  state[1] = splitmix(seed);
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(next() % span));
}

float Random::range(float min, float max) {
  // 24 random bits over 2^24 - 1 steps so that both ends can come up.
  float u = static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
  return min + (max - min) * u;
}

}  // namespace pivora
