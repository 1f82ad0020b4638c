// A small software mixer: a fixed set of voices playing 16-bit stereo clips or streams at the
// output rate, once or looping, each at its own volume, summed with clipping.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backend/sdl/Synth.h"

namespace pivora::sdl {

// Not thread-safe: a player that mixes on its own thread (an audio callback) holds its lock
// around every call.
class Mixer {
 public:
  static constexpr int kVoices = 16;  // sounds heard at once; one more finds no voice

  // Starts the clip (interleaved stereo at Synth::kSampleRate; it must outlive its voice) on
  // a free voice. `owner` names the voice for stop() and setVolume(); null for a one-shot.
  // False when every voice is busy or the clip has another format or no samples.
  bool play(const PcmClip* clip, bool loop, float volume, const void* owner);
  // Plays the stream until it ends (never, for a looping one) or is stopped; the voice owns it.
  bool play(std::unique_ptr<PcmStream> stream, float volume, const void* owner);
  // Halts the voices that `owner` started.
  void stop(const void* owner);
  void setVolume(const void* owner, float volume);
  void stopAll();
  // Adds what every voice plays into `frames` fresh stereo frames of `out`.
  void mix(int16_t* out, size_t frames);
  int playing() const;

 private:
  struct Voice {
    const PcmClip* clip = nullptr;  // null with no stream: free
    std::unique_ptr<PcmStream> stream;
    size_t frame = 0;
    bool loop = false;
    int volume = 0;  // 0..kFullVolume
    const void* owner = nullptr;
  };
  static constexpr int kFullVolume = 256;
  static bool busy(const Voice& v) { return v.clip || v.stream; }
  Voice* freeVoice();
  std::array<Voice, kVoices> voices_{};
  std::vector<int32_t> sum_;
  std::vector<int16_t> streamed_;
};

}  // namespace pivora::sdl
