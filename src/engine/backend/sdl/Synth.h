// Sounds made in code at start-up from the installed clips, as 16-bit stereo PCM ready for
// SDL2_mixer (Mix_QuickLoad_RAW) or any other player.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sounds.h"

namespace pivora::sdl {

struct PcmClip {
  int sampleRate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved, left first

  size_t frames() const {
    return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
  }
  double seconds() const {
    return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0;
  }
};

// The installed clips (engine/Sounds.h) as PCM, every call the same samples (deterministic).
// A score's loop is periodic: its last sample runs on into its first without a click.
// Rendering the game's music costs about 30 ms of one core in a Release build
// (bench/bench_synth.cpp).
class Synth {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  // An empty clip (no samples, rate and channels 0) for an unknown name.
  static PcmClip make(std::string_view name);
  static bool has(std::string_view name);
  static std::vector<std::string> names();  // every installed clip, in table order
};

}  // namespace pivora::sdl
