// Sounds made in code at start-up: the disc turn, the button click and the looping music,
// as 16-bit stereo PCM ready for the Mixer or any other player.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// A sound made as it is played, a block at a time, instead of held whole.
class PcmStream {
 public:
  virtual ~PcmStream() = default;
  // Writes up to `frames` interleaved stereo frames at Synth::kSampleRate and says how many:
  // fewer only where a sound that does not loop ends.
  virtual size_t read(int16_t* out, size_t frames) = 0;
};

// The clips, every call the same samples (deterministic):
//   "disc"    a soft wooden knock of 110 ms: 1.5 ms attack, damped modes, faded to silence
//   "button"  a soft click of 50 ms
//   "music"   a calm 32 s loop (60 beats a minute, C - Am - F - G, two bars each): warm pads,
//             a low root, a pentatonic bell melody, a ping-pong delay and a small reverb; the
//             loop is periodic, so its last sample runs on into its first without a click
// The music is best played as a stream (stream()): the whole loop is 5.6 MB of samples, and
// making it at once needs half as much again. The first stream costs one pass over the loop
// (tens of milliseconds of one core, bench/bench_synth.cpp) for its loudness; then each block
// is made as it is played.
class Synth {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  static constexpr double kMusicSeconds = 32.0;

  // An empty clip (no samples, rate and channels 0) for an unknown name.
  static PcmClip make(std::string_view name);
  // The sound as a stream, playing once or looping without end; null for a name that is not
  // made as it plays (streams() says which are). Streams of a name give the same samples.
  static std::unique_ptr<PcmStream> stream(std::string_view name, bool loop);
  static bool streams(std::string_view name);
  static bool has(std::string_view name);
  static std::vector<std::string> names();
};

}  // namespace pivora::sdl
