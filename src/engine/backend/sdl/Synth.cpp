// The synthesis of the installed clips: damped modes for a strike; wavetable voices, a wrapped
// note timeline and pre-rolled effects for a score, so that its loop is periodic over its
// length, made a block at a time as it plays.
#include "engine/backend/sdl/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace pivora::sdl {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kRate = Synth::kSampleRate;

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A deterministic generator (the PCG family's LCG step with an output shift); fixed seeds make
// every clip the same on every run.
struct Lcg {
  uint64_t state;
  uint32_t next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(state >> 33);
  }
  float uniform() { return static_cast<float>(next()) / 2147483648.0f; }  // [0, 1)
  int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

int16_t toSample(float v) {
  v = std::clamp(v, -32767.0f, 32767.0f);
  return static_cast<int16_t>(v >= 0.0f ? v + 0.5f : v - 0.5f);
}

PcmClip toClip(const std::vector<float>& left, const std::vector<float>& right, float peak) {
  float maxAbs = 1e-9f;
  for (size_t i = 0; i < left.size(); ++i)
    maxAbs = std::max({maxAbs, std::fabs(left[i]), std::fabs(right[i])});
  const float gain = peak / maxAbs * 32767.0f;
  PcmClip clip{kRate, Synth::kChannels, {}};
  clip.samples.resize(left.size() * 2);
  for (size_t i = 0; i < left.size(); ++i) {
    clip.samples[2 * i] = toSample(left[i] * gain);
    clip.samples[2 * i + 1] = toSample(right[i] * gain);
  }
  return clip;
}

PcmClip struck(const sound::Strike& strike) {
  const double seconds = strike.seconds, attack = strike.attackSeconds, fade = strike.fadeSeconds;
  const double bend = strike.bend, noise = strike.noise;
  const auto n = static_cast<size_t>(seconds * kRate);
  std::vector<float> mono(n, 0.0f);
  Lcg rng{strike.seed};
  float lowpassed = 0.0f;
  for (const sound::Mode& m : strike.modes) {
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
      const double t = static_cast<double>(i) / kRate;
      phase += kTwoPi * m.hz * (1.0 + bend * std::exp(-t / 0.008)) / kRate;
      mono[i] += static_cast<float>(m.amplitude * std::exp(-t / m.decaySeconds) * std::sin(phase));
    }
  }
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    lowpassed += 0.35f * ((rng.uniform() * 2.0f - 1.0f) - lowpassed);
    mono[i] += static_cast<float>(noise * std::exp(-t / 0.0025)) * lowpassed;
    double env = 1.0;
    if (t < attack) env = 0.5 - 0.5 * std::cos(kTwoPi * 0.5 * t / attack);
    const double untilEnd = seconds - t;
    if (untilEnd < fade)
      env *= 0.5 - 0.5 * std::cos(kTwoPi * 0.5 * std::max(0.0, untilEnd - 1.0 / kRate) / fade);
    mono[i] *= static_cast<float>(env);
  }
  return toClip(mono, mono, strike.peak);
}

// ---- Music ----
//
// The music is rendered at half the output rate and doubled by linear interpolation at the
// end: every voice stays below 6.3 kHz (the bell's sixth partial at C6), well inside the
// 11 kHz the inner rate carries, and the cost of start-up halves.

constexpr int kInnerRate = kRate / 2;

constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

// One period of a waveform, read without interpolation from a 32-bit phase accumulator (its top
// kTableBits bits). With 4096 points the phase error stays under 1/4096 of a period, a
// distortion near -56 dB, far below the soft pads and the reverb.
struct Wavetable {
  std::array<float, kTableSize> v{};
  explicit Wavetable(const std::vector<float>& harmonics) {
    for (int i = 0; i < kTableSize; ++i) {
      double s = 0.0;
      int h = 1;
      for (float a : harmonics) s += a * std::sin(kTwoPi * h++ * i / kTableSize);
      v[static_cast<size_t>(i)] = static_cast<float>(s);
    }
  }
  float at(uint32_t phase) const { return v[phase >> (32 - kTableBits)]; }
};

uint32_t phaseStep(double hz) { return static_cast<uint32_t>(hz / kInnerRate * 4294967296.0); }

float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Smoothstep attack, hold, smoothstep release, in samples.
struct Envelope {
  float attack, hold, release;
  float inverseAttack = 1.0f / attack, inverseRelease = 1.0f / release;
  size_t length() const { return static_cast<size_t>(hold + release); }
  float at(float t) const {
    float env = t < attack ? smooth(t * inverseAttack) : 1.0f;
    if (t > hold) env *= smooth(std::max(0.0f, 1.0f - (t - hold) * inverseRelease));
    return env;
  }
};

Envelope envelope(double attack, double hold, double release) {
  return {static_cast<float>(attack * kInnerRate), static_cast<float>(hold * kInnerRate),
          static_cast<float>(release * kInnerRate)};
}

// Where a note of `total` samples starting at `start` sounds inside the stretch [from, from + n)
// of the loop, taken modulo the loop's length (a tail that runs past the end comes in again at
// the start, which makes the whole loop periodic): calls span(offset into the note, index into
// the stretch, count) for each contiguous piece.
template <class Span>
void overlap(size_t length, size_t start, size_t total, size_t from, size_t n, Span span) {
  const size_t d = (from + length - start % length) % length;  // the note's offset at `from`
  auto piece = [&](size_t first, size_t last, size_t at) {     // note offsets [first, last)
    const size_t end = std::min(last, total);
    if (first < end) span(first, at, end - first);
  };
  if (d + n <= length) {
    piece(d, d + n, 0);
  } else {
    piece(d, length, 0);
    piece(0, d + n - length, length - d);
  }
}

struct BellNote {
  double hz, start, seconds;
  float amp;
};

// A score's voices and notes: any stretch of its loop is worked out from them.
struct Voices {
  size_t length;
  Wavetable pad, bass, bell;
  double chordSeconds;
  std::vector<sound::Chord> chords;
  std::vector<BellNote> bells;

  explicit Voices(const sound::Score& score)
      : length(static_cast<size_t>(score.seconds() * kInnerRate)),
        pad(score.pad),
        bass(score.bass),
        bell(score.bell),
        chordSeconds(score.barsPerChord * score.beatsPerBar * score.beatSeconds),
        chords(score.chords) {
    // The melody walks the scale by small steps; the first note of every bar lands on the
    // nearest note that suits the chord.
    const std::vector<int>& scale = score.scale;
    const double beat = score.beatSeconds;
    Lcg rng{score.seed};
    int index = score.firstNote;
    const int bars = static_cast<int>(score.chords.size()) * score.barsPerChord;
    for (int bar = 0; bar < bars; ++bar) {
      const sound::Chord& chord = score.chords[static_cast<size_t>(bar / score.barsPerChord)];
      const auto& rhythm = score.rhythms[static_cast<size_t>(
          score.barRhythms[static_cast<size_t>(bar) % score.barRhythms.size()])];
      for (const sound::NoteOn& note : rhythm) {
        if (note.start == 0.0) {
          int best = index, bestDistance = 99;
          for (int i = 0; i < static_cast<int>(scale.size()); ++i)
            for (int tone : chord.strong)
              if (scale[static_cast<size_t>(i)] == tone && std::abs(i - index) < bestDistance) {
                bestDistance = std::abs(i - index);
                best = i;
              }
          index = best;
        } else {
          const int step =
              score.steps[static_cast<size_t>(rng.below(static_cast<int>(score.steps.size())))];
          index = std::clamp(index + step, 0, static_cast<int>(scale.size()) - 1);
        }
        const double start =
            bar * static_cast<double>(score.beatsPerBar) * beat + note.start * beat;
        const double ring = std::min(note.length * beat + 1.4, 3.2);
        const float velocity = 0.13f + 0.03f * rng.uniform();
        bells.push_back({midiHz(scale[static_cast<size_t>(index)]), start, ring, velocity});
      }
    }
  }

  // Adds the dry voices of the stretch [from, from + n) into the three buffers.
  void render(size_t from, size_t n, float* left, float* right, float* melody) const {
    for (size_t c = 0; c < chords.size(); ++c)
      addChord(chords[c], static_cast<double>(c) * chordSeconds, from, n, left, right);
    for (const BellNote& b : bells) addBell(b, from, n, melody);
  }

  // One chord: four pad notes, alternately leaning left and right, and the low root. Each pad
  // note is two oscillators 8 cents apart, whose slow beating gives the pad its motion.
  void addChord(const sound::Chord& chord, double start, size_t from, size_t n, float* left,
                float* right) const {
    const Envelope padEnv = envelope(2.2, chordSeconds, 3.0),
                   bassEnv = envelope(0.25, chordSeconds - 0.5, 1.8);
    constexpr float kPadAmp = 0.055f, kBassAmp = 0.16f;
    std::array<uint32_t, 8> phase0{}, step{};
    for (size_t v = 0; v < 4; ++v) {
      const double hz = midiHz(chord.pad[v]);
      step[2 * v] = phaseStep(hz * 1.0025);
      step[2 * v + 1] = phaseStep(hz / 1.0025);
      phase0[2 * v + 1] = 0x40000000u * static_cast<uint32_t>(v + 1);
    }
    const uint32_t bassStep = phaseStep(midiHz(chord.bass));
    const size_t total = std::max(padEnv.length(), bassEnv.length());
    overlap(length, static_cast<size_t>(start * kInnerRate), total, from, n,
            [&](size_t first, size_t at, size_t count) {
              // A phase accumulator wraps modulo 2^32, so its value after i steps is exact.
              std::array<uint32_t, 8> phase{};
              for (size_t k = 0; k < 8; ++k)
                phase[k] = phase0[k] + step[k] * static_cast<uint32_t>(first);
              uint32_t bassPhase = bassStep * static_cast<uint32_t>(first);
              for (size_t j = 0; j < count; ++j) {
                const auto t = static_cast<float>(first + j);
                // Within each detuned pair one oscillator leans left and the other right
                // (0.62 : 0.38), the pairs alternately; the sum stays centred.
                float lean = 0.0f, centre = 0.0f;
                for (size_t k = 0; k < 8; k += 2) {
                  const float a = pad.at(phase[k]), b = pad.at(phase[k + 1]);
                  const float pair = a + b, diff = a - b;
                  centre += pair;
                  lean += (k % 4 == 0) ? diff : -diff;
                  phase[k] += step[k];
                  phase[k + 1] += step[k + 1];
                }
                const float pe = padEnv.at(t) * kPadAmp;
                const float low = bass.at(bassPhase) * bassEnv.at(t) * kBassAmp;
                bassPhase += bassStep;
                left[at + j] += pe * (0.5f * centre + 0.12f * lean) + low;
                right[at + j] += pe * (0.5f * centre - 0.12f * lean) + low;
              }
            });
  }

  // A bell-like melody note: 6 ms attack, exponential decay, faded out over its last 60 ms.
  void addBell(const BellNote& note, size_t from, size_t n, float* melody) const {
    const auto total = static_cast<size_t>(note.seconds * kInnerRate);
    const auto attackN = static_cast<size_t>(0.006 * kInnerRate),
               fadeN = static_cast<size_t>(0.060 * kInnerRate);
    const double decayPerSample = std::exp(-1.0 / (0.75 * kInnerRate));
    const uint32_t step = phaseStep(note.hz);
    overlap(length, static_cast<size_t>(note.start * kInnerRate), total, from, n,
            [&](size_t first, size_t at, size_t count) {
              uint32_t phase = step * static_cast<uint32_t>(first);
              float decay = static_cast<float>(note.amp * std::pow(decayPerSample, first));
              const auto perSample = static_cast<float>(decayPerSample);
              for (size_t j = 0; j < count; ++j) {
                const size_t i = first + j;
                float env = decay;
                if (i < attackN) env *= static_cast<float>(i) / static_cast<float>(attackN);
                if (i + fadeN > total)
                  env *= static_cast<float>(total - i) / static_cast<float>(fadeN);
                melody[at + j] += bell.at(phase) * env;
                phase += step;
                decay *= perSample;
              }
            });
  }
};

struct DelayLine {
  std::vector<float> buffer;
  size_t index = 0;
  explicit DelayLine(size_t n) : buffer(std::max<size_t>(n, 1), 0.0f) {}
  float read() const { return buffer[index]; }
  void write(float v) {
    buffer[index] = v;
    if (++index == buffer.size()) index = 0;
  }
};

// A damped feedback comb (Freeverb's building block).
struct Comb {
  DelayLine line;
  float feedback, damp, store = 0.0f;
  Comb(size_t n, float fb, float d) : line(n), feedback(fb), damp(d) {}
  float process(float in) {
    const float out = line.read();
    store = out * (1.0f - damp) + store * damp;
    line.write(in + store * feedback);
    return out;
  }
};

struct Allpass {
  DelayLine line;
  float process(float in) {
    const float delayed = line.read();
    const float out = delayed - 0.5f * in;
    line.write(in + 0.5f * delayed);
    return out;
  }
};

// The melody's ping-pong delay (three quarters of a beat) and a small reverb on everything:
// two combs and an allpass a side, Freeverb's delay times (its 44.1 kHz lengths halved).
struct Effects {
  explicit Effects(double beat)
      : pingL(static_cast<size_t>(0.75 * beat * kInnerRate)),
        pingR(static_cast<size_t>(0.75 * beat * kInnerRate)) {}
  DelayLine pingL, pingR;
  float pingDamp = 0.0f;
  Comb combL1{558, 0.80f, 0.35f}, combL2{638, 0.80f, 0.35f}, combR1{594, 0.80f, 0.35f},
      combR2{678, 0.80f, 0.35f};
  Allpass allL{DelayLine(278)}, allR{DelayLine(290)};

  void process(float dryL, float dryR, float melody, float& outL, float& outR) {
    const float echoL = pingL.read(), echoR = pingR.read();
    pingDamp += 0.55f * (echoR - pingDamp);  // darker with every repeat
    pingL.write(melody + 0.38f * pingDamp);
    pingR.write(0.38f * echoL);
    const float mixL = dryL + melody * 0.8f + echoL * 0.35f;
    const float mixR = dryR + melody * 0.8f + echoR * 0.35f;
    const float send = 0.2f * (mixL + mixR);
    const float wetL = allL.process(combL1.process(send) + combL2.process(send));
    const float wetR = allR.process(combR1.process(send) + combR2.process(send));
    outL = mixL + 0.45f * wetL;
    outR = mixR + 0.45f * wetR;
  }
};

constexpr size_t kBlock = 512;  // inner samples made at a time

// Renders the stretch [from, from + n) (n at most kBlock) of the voices through the effects,
// into `out` as left and right pairs when given; its largest magnitude.
float wet(const Voices& voices, Effects& effects, size_t from, size_t n, float* out) {
  std::array<float, kBlock> l{}, r{}, m{};
  voices.render(from % voices.length, n, l.data(), r.data(), m.data());
  float maxAbs = 0.0f;
  for (size_t j = 0; j < n; ++j) {
    float ol, orr;
    effects.process(l[j], r[j], m[j], ol, orr);
    maxAbs = std::max({maxAbs, std::fabs(ol), std::fabs(orr)});
    if (out) {
      out[2 * j] = ol;
      out[2 * j + 1] = orr;
    }
  }
  return maxAbs;
}

}  // namespace

struct Music::Prepared {
  Voices voices;
  Effects effects;  // as at the loop's start
  float gain = 1.0f;

  explicit Prepared(const sound::Score& score)
      : voices(score), effects(score.beatSeconds), peak_(score.peak) {}

  // Pre-rolls the effects over the loop's last seconds so that their state at the start equals
  // their state at the end (the echo and the reverb have faded below -70 dB in that time), then
  // measures the loop's peak from there; up to `blocks` blocks of that work a call. True once
  // the gain is known.
  bool advance(size_t blocks) {
    const size_t n = voices.length;
    const size_t preroll = std::min(n, static_cast<size_t>(7.0 * kInnerRate));
    for (; blocks > 0 && prerolled_ < preroll; --blocks) {
      const size_t step = std::min(kBlock, preroll - prerolled_);
      wet(voices, effects, n - preroll + prerolled_, step, nullptr);
      prerolled_ += step;
    }
    if (prerolled_ < preroll) return false;
    if (!pass_) pass_.emplace(effects);
    for (; blocks > 0 && measured_ < n; --blocks) {
      const size_t step = std::min(kBlock, n - measured_);
      maxAbs_ = std::max(maxAbs_, wet(voices, *pass_, measured_, step, nullptr));
      measured_ += step;
    }
    if (measured_ < n) return false;
    pass_.reset();
    gain = peak_ / maxAbs_ * 32767.0f;
    return true;
  }

 private:
  float peak_;
  size_t prerolled_ = 0, measured_ = 0;
  std::optional<Effects> pass_;  // the measuring pass's effects
  float maxAbs_ = 1e-9f;
};

MusicPreparation::MusicPreparation(std::string_view name) {
  const sound::Clip* clip = sound::Clips::find(name);
  const auto* score = clip ? std::get_if<sound::Score>(&clip->sound) : nullptr;
  if (score) prepared_ = std::make_unique<Music::Prepared>(*score);
}

MusicPreparation::~MusicPreparation() = default;
MusicPreparation::MusicPreparation(MusicPreparation&&) noexcept = default;
MusicPreparation& MusicPreparation::operator=(MusicPreparation&&) noexcept = default;

bool MusicPreparation::advance(size_t blocks) {
  if (music_ || !prepared_) return true;
  if (!prepared_->advance(blocks)) return false;
  music_ = std::make_shared<const Music>(std::move(prepared_));
  return true;
}

namespace {

// The loop as it plays: blocks of it through the effects, doubled to the output rate by linear
// interpolation (which never exceeds its end points, so the inner peak is the output's peak).
// The effects carry on from one time round to the next instead of starting again from their
// pre-rolled state: the same loop, to within the last bits.
class MusicStream final : public PcmStream {
 public:
  MusicStream(std::shared_ptr<const Music> music, const Music::Prepared& prepared, bool loop)
      : music_(std::move(music)), prepared_(prepared), effects_(prepared.effects), loop_(loop) {}

  size_t read(int16_t* out, size_t frames) override {
    const size_t length = prepared_.voices.length;
    size_t done = 0;
    while (done < frames) {
      if (!loop_ && made_ >= 2 * length) break;
      if (at_ == filled_) refill();
      // Each inner sample gives two output frames: itself, then the way to the next one.
      const float l = left_[at_], r = right_[at_];
      const bool second = made_ % 2 == 1;
      const float ol = second ? 0.5f * (l + left_[at_ + 1]) : l;
      const float orr = second ? 0.5f * (r + right_[at_ + 1]) : r;
      out[2 * done] = toSample(ol * prepared_.gain);
      out[2 * done + 1] = toSample(orr * prepared_.gain);
      if (second) ++at_;
      ++made_;
      ++done;
    }
    return done;
  }

 private:
  // The next block, with the sample after it made too (the last frame of the block leans on
  // it).
  void refill() {
    std::array<float, 2 * kBlock> block{};
    if (filled_ > 0) {
      left_[0] = left_[filled_];
      right_[0] = right_[filled_];
    } else {
      wet(prepared_.voices, effects_, next_, 1, block.data());
      left_[0] = block[0];
      right_[0] = block[1];
      next_ = 1;
    }
    wet(prepared_.voices, effects_, next_, kBlock, block.data());
    for (size_t j = 0; j < kBlock; ++j) {
      left_[j + 1] = block[2 * j];
      right_[j + 1] = block[2 * j + 1];
    }
    next_ = (next_ + kBlock) % prepared_.voices.length;
    filled_ = kBlock;
    at_ = 0;
  }

  std::shared_ptr<const Music> music_;  // keeps `prepared_` alive
  const Music::Prepared& prepared_;
  Effects effects_;
  bool loop_;
  std::array<float, kBlock + 1> left_{}, right_{};
  size_t filled_ = 0, at_ = 0;  // samples in the buffers after the first, and the one playing
  size_t next_ = 0;             // the loop's inner sample to make next
  size_t made_ = 0;             // output frames written
};

}  // namespace

Music::Music(std::unique_ptr<Prepared> prepared) : prepared_(std::move(prepared)) {}
Music::~Music() = default;

std::shared_ptr<const Music> Music::make(std::string_view name) {
  MusicPreparation preparation(name);
  while (!preparation.advance(SIZE_MAX)) {}
  return preparation.music();
}

std::unique_ptr<PcmStream> Music::play(std::shared_ptr<const Music> music, bool loop) {
  if (!music) return nullptr;
  const Prepared& prepared = *music->prepared_;
  return std::make_unique<MusicStream>(std::move(music), prepared, loop);
}

size_t Music::frames() const { return 2 * prepared_->voices.length; }

PcmClip Synth::make(std::string_view name) {
  const sound::Clip* clip = sound::Clips::find(name);
  if (!clip) return {};
  if (const auto* strike = std::get_if<sound::Strike>(&clip->sound)) return struck(*strike);
  std::shared_ptr<const Music> music = Music::make(name);
  const size_t frames = music->frames();
  std::unique_ptr<PcmStream> once = Music::play(std::move(music), false);
  PcmClip pcm{kRate, kChannels, std::vector<int16_t>(2 * frames)};
  pcm.samples.resize(2 * once->read(pcm.samples.data(), frames));
  return pcm;
}

bool Synth::streams(std::string_view name) {
  const sound::Clip* clip = sound::Clips::find(name);
  return clip && std::holds_alternative<sound::Score>(clip->sound);
}

bool Synth::has(std::string_view name) { return sound::Clips::find(name) != nullptr; }

std::vector<std::string> Synth::names() {
  std::vector<std::string> all;
  for (const sound::Clip& clip : sound::Clips::all()) all.emplace_back(clip.name);
  return all;
}

}  // namespace pivora::sdl
