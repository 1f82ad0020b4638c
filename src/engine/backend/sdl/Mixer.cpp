// Voices summed in 32 bits and clipped once, at the end.
#include "engine/backend/sdl/Mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pivora::sdl {
namespace {
// Turns a volume into a whole-number factor: 0.5 of 256 gives 128, and anything above 1 stays at
// 256.
int scaled(float volume, int full) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * static_cast<float>(full)));
}
}  // namespace

Mixer::Voice* Mixer::freeVoice() {
  for (Voice& v : voices_)
    if (!busy(v)) return &v;
  return nullptr;
}

bool Mixer::play(const PcmClip* clip, bool loop, float volume, const void* owner) {
  // The empty-clip test also protects mix(): a looping clip of length 0 would never advance there
  // and the loop would not end.
  if (!clip || clip->channels != 2 || clip->sampleRate != Synth::kSampleRate || clip->frames() == 0)
    return false;
  Voice* v = freeVoice();
  if (!v) return false;
  *v = Voice{clip, nullptr, 0, loop, scaled(volume, kFullVolume), owner};
  return true;
}

// On failure the stream is destroyed along with the parameter, so the caller cannot try again with
// it.
bool Mixer::play(std::unique_ptr<PcmStream> stream, float volume, const void* owner) {
  Voice* v = stream ? freeVoice() : nullptr;
  if (!v) return false;
  *v = Voice{nullptr, std::move(stream), 0, true, scaled(volume, kFullVolume), owner};
  return true;
}

void Mixer::stop(const void* owner) {
  // Null marks one-shots and free voices alike; without this return a null owner would match them
  // all.
  if (!owner) return;
  for (Voice& v : voices_)
    if (v.owner == owner) v = Voice{};
}

void Mixer::setVolume(const void* owner, float volume) {
  if (!owner) return;
  for (Voice& v : voices_)
    if (v.owner == owner) v.volume = scaled(volume, kFullVolume);
}

void Mixer::stopAll() {
  for (Voice& v : voices_) v = Voice{};
}

int Mixer::playing() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), busy));
}

void Mixer::mix(int16_t* out, size_t frames) {
  // A device asks for the same small block every time: the sum buffer grows once.
  std::vector<int32_t>& sum = sum_;
  // Sets every sample to zero but keeps the capacity from earlier blocks.
  sum.assign(frames * 2, 0);
  for (Voice& v : voices_) {
    if (v.stream) {
      streamed_.resize(frames * 2);
      const size_t got = v.stream->read(streamed_.data(), frames);
      // Sixteen voices at full scale and volume reach 16 * 32768 * 256, about 134 million, well
      // within 32 bits.
      for (size_t i = 0; i < 2 * got; ++i) sum[i] += streamed_[i] * v.volume;
      // A short read means the stream has ended; resetting the voice destroys it and frees the
      // slot.
      if (got < frames) v = Voice{};
      continue;
    }
    if (!v.clip) continue;
    const int16_t* s = v.clip->samples.data();
    const size_t length = v.clip->frames();
    size_t done = 0;
    while (done < frames && v.clip) {
      // Copies up to the clip's end or the block's, whichever is nearer. At frame 90 of a looping
      // 100-frame clip, a 64-frame block takes 10 frames, wraps, then takes 54.
      const size_t run = std::min(frames - done, length - v.frame);
      const int16_t* from = s + 2 * v.frame;
      int32_t* to = sum.data() + 2 * done;
      for (size_t i = 0; i < 2 * run; ++i) to[i] += from[i] * v.volume;
      done += run;
      v.frame += run;
      if (v.frame == length) {
        if (v.loop)
          v.frame = 0;
        else
          v = Voice{};
      }
    }
  }
  for (size_t i = 0; i < frames * 2; ++i)
    out[i] = static_cast<int16_t>(std::clamp(sum[i] / kFullVolume, -32768, 32767));
}

}  // namespace pivora::sdl
