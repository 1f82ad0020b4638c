// Sounds made in code at start-up: the disc turn, the button click and the looping music,
// as 16-bit stereo PCM ready for the Mixer or any other player.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The clips, every call the same samples (deterministic):
//   "disc"    a soft wooden knock of 110 ms: 1.5 ms attack, damped modes, faded to silence
//   "button"  a soft click of 50 ms
//   "music"   a calm 32 s loop (60 beats a minute, C - Am - F - G, two bars each): warm pads,
//             a low root, a pentatonic bell melody, a ping-pong delay and a small reverb; the
//             loop is periodic, so its last sample runs on into its first without a click
// Rendering the music costs about 30 ms of one core in a Release build (bench/bench_synth.cpp).
class Synth {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  static constexpr double kMusicSeconds = 32.0;

  // An empty clip (no samples, rate and channels 0) for an unknown name.
  static PcmClip make(std::string_view name);
  static bool has(std::string_view name);
  static std::vector<std::string> names();
};

}  // namespace pivora::sdl
