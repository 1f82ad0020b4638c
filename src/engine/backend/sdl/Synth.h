// Sounds made in code from the installed clips, as 16-bit stereo PCM ready for the Mixer or
// any other player: struck clips whole at start-up, music a block at a time as it plays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// A sound made as it is played, a block at a time, instead of held whole.
class PcmStream {
 public:
  virtual ~PcmStream() = default;
  // Writes up to `frames` interleaved stereo frames at Synth::kSampleRate and says how many:
  // fewer only where a sound that does not loop ends.
  virtual size_t read(int16_t* out, size_t frames) = 0;
};

// A score made ready to play (engine/Sounds.h): its voices and notes, the effects pre-rolled
// over the loop's last seconds and the gain that brings its peak where the score asks, found
// by one pass over the loop (tens of milliseconds of one core, bench/bench_synth.cpp). Any
// number of streams play from it, each a few hundred kilobytes at most, where the whole loop
// of the game's music would be 5.6 MB (and half as much again while it was made).
class Music {
 public:
  // Null unless `name` is an installed score.
  static std::shared_ptr<const Music> make(std::string_view name);
  // The loop from its start, once or without end; the stream keeps the music alive.
  static std::unique_ptr<PcmStream> play(std::shared_ptr<const Music> music, bool loop);
  size_t frames() const;  // one loop at the output rate

  struct Prepared;
  explicit Music(std::unique_ptr<Prepared> prepared);
  ~Music();

 private:
  std::unique_ptr<Prepared> prepared_;
};

// A score made ready a slice at a time, for a player that must not hold up a frame with it:
// the work of Music::make in steps of a few blocks (about fifteen microseconds each here).
class MusicPreparation {
 public:
  // Nothing to do, and no music, unless `name` is an installed score.
  explicit MusicPreparation(std::string_view name);
  ~MusicPreparation();
  MusicPreparation(MusicPreparation&&) noexcept;
  MusicPreparation& operator=(MusicPreparation&&) noexcept;
  // Does up to `blocks` blocks of what remains; true once the music is ready.
  bool advance(size_t blocks);
  // The music once advance() said it is ready; null before, and for a name that is no score.
  std::shared_ptr<const Music> music() const { return music_; }

 private:
  std::unique_ptr<Music::Prepared> prepared_;
  std::shared_ptr<const Music> music_;
};

// The installed clips (engine/Sounds.h) as PCM, every call the same samples (deterministic).
// A score's loop is periodic: its last sample runs on into its first without a click. A
// score is better played as a stream (Music); make() renders its whole loop.
class Synth {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  // An empty clip (no samples, rate and channels 0) for an unknown name.
  static PcmClip make(std::string_view name);
  // Whether the name is a score, which plays as a stream.
  static bool streams(std::string_view name);
  static bool has(std::string_view name);
  static std::vector<std::string> names();  // every installed clip, in table order
};

}  // namespace pivora::sdl
