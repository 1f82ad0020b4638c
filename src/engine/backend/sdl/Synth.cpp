// The synthesis: damped modes for the effects; wavetable voices, a wrapped note timeline and
// pre-rolled effects for a music loop that is periodic over its length, made a block at a time
// as it plays.
#include "engine/backend/sdl/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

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

struct Mode {
  double hz;
  double amplitude;
  double decaySeconds;  // time constant of the exponential decay
};

// A struck object: damped sine modes with a brief upward pitch bend at the strike, a short
// noise transient, a raised-cosine attack and a cosine fade to exact silence at the end.
PcmClip struck(double seconds, const std::vector<Mode>& modes, double attack, double fade,
               double bend, double noise, uint64_t seed, float peak) {
  const auto n = static_cast<size_t>(seconds * kRate);
  std::vector<float> mono(n, 0.0f);
  Lcg rng{seed};
  float lowpassed = 0.0f;
  for (const Mode& m : modes) {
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
  return toClip(mono, mono, peak);
}

PcmClip makeDisc() {
  // A small wooden block: low body mode and three stiffer, faster-dying upper modes.
  return struck(
      0.110,
      {{520.0, 1.0, 0.030}, {1330.0, 0.45, 0.018}, {2450.0, 0.22, 0.010}, {3900.0, 0.10, 0.006}},
      0.0015, 0.015, 0.06, 0.25, 0x5eed0001, 0.70f);
}

PcmClip makeButton() {
  return struck(0.050, {{1650.0, 1.0, 0.008}, {3300.0, 0.30, 0.004}, {820.0, 0.35, 0.012}}, 0.0007,
                0.010, 0.03, 0.15, 0x5eed0002, 0.50f);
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
  explicit Wavetable(std::initializer_list<float> harmonics) {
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

// The music's score, in seconds: 60 beats a minute, 4 beats a bar, 2 bars a chord.
constexpr double kBeat = 1.0;
constexpr double kChordSeconds = 8.0 * kBeat;
constexpr int kChordCount = 4;

struct Chord {
  int bass;
  std::array<int, 4> pad;     // MIDI notes, voiced close for smooth motion between chords
  std::array<int, 4> strong;  // melody notes that sit well on a strong beat
};
// C add9, A minor 7, F major 7, G 6 (all inside C major, so the C pentatonic melody fits all).
constexpr std::array<Chord, kChordCount> kChords = {{
    {48, {55, 60, 62, 64}, {72, 76, 79, 84}},
    {45, {57, 60, 64, 67}, {69, 72, 76, 81}},
    {41, {57, 60, 64, 65}, {69, 72, 81, 84}},
    {43, {55, 59, 62, 64}, {67, 74, 79, 76}},
}};
constexpr std::array<int, 8> kPentatonic = {67, 69, 72, 74,
                                            76, 79, 81, 84};  // G4..C6 of C major pentatonic

struct NoteOn {
  double start;
  double length;
};
// Rhythms of the eight bars (beat offsets and lengths); bars 4 and 8 close a phrase on a long note.
const std::array<std::vector<NoteOn>, 4> kRhythms = {{
    {{0.0, 1.5}, {1.5, 0.5}, {2.0, 2.0}},
    {{0.0, 1.0}, {1.0, 1.0}, {2.0, 1.5}, {3.5, 0.5}},
    {{0.0, 2.0}, {2.5, 0.5}, {3.0, 1.0}},
    {{0.0, 3.0}},
}};
constexpr std::array<int, 8> kBarRhythm = {0, 1, 0, 3, 2, 1, 2, 3};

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

// The loop's voices and notes, made once: any stretch of the loop is worked out from them.
struct Score {
  size_t length = static_cast<size_t>(Synth::kMusicSeconds * kInnerRate);
  Wavetable pad{1.0f, 0.42f, 0.20f, 0.10f, 0.05f, 0.02f};
  Wavetable bass{1.0f, 0.30f, 0.08f};
  Wavetable bell{1.0f, 0.12f, 0.06f, 0.18f, 0.0f, 0.04f};
  std::vector<BellNote> bells;

  Score() {
    // The melody walks the pentatonic scale by small steps; the first note of every bar lands
    // on the nearest note that suits the chord.
    Lcg rng{0x5eed0003};
    int index = 4;  // E5
    for (int bar = 0; bar < 8; ++bar) {
      const Chord& chord = kChords[static_cast<size_t>(bar / 2)];
      for (const NoteOn& note :
           kRhythms[static_cast<size_t>(kBarRhythm[static_cast<size_t>(bar)])]) {
        if (note.start == 0.0) {
          int best = index, bestDistance = 99;
          for (int i = 0; i < static_cast<int>(kPentatonic.size()); ++i)
            for (int tone : chord.strong)
              if (kPentatonic[static_cast<size_t>(i)] == tone &&
                  std::abs(i - index) < bestDistance) {
                bestDistance = std::abs(i - index);
                best = i;
              }
          index = best;
        } else {
          static constexpr int kSteps[] = {-2, -1, -1, 1, 1, 2};
          index =
              std::clamp(index + kSteps[rng.below(6)], 0, static_cast<int>(kPentatonic.size()) - 1);
        }
        const double start = bar * 4.0 * kBeat + note.start * kBeat;
        const double ring = std::min(note.length * kBeat + 1.4, 3.2);
        const float velocity = 0.13f + 0.03f * rng.uniform();
        bells.push_back({midiHz(kPentatonic[static_cast<size_t>(index)]), start, ring, velocity});
      }
    }
  }

  // Adds the dry voices of the stretch [from, from + n) into the three buffers.
  void render(size_t from, size_t n, float* left, float* right, float* melody) const {
    for (int c = 0; c < kChordCount; ++c)
      addChord(kChords[static_cast<size_t>(c)], c * kChordSeconds, from, n, left, right);
    for (const BellNote& b : bells) addBell(b, from, n, melody);
  }

  // One chord: four pad notes, alternately leaning left and right, and the low root. Each pad
  // note is two oscillators 8 cents apart, whose slow beating gives the pad its motion.
  void addChord(const Chord& chord, double start, size_t from, size_t n, float* left,
                float* right) const {
    const Envelope padEnv = envelope(2.2, kChordSeconds, 3.0),
                   bassEnv = envelope(0.25, kChordSeconds - 0.5, 1.8);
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
  DelayLine pingL{static_cast<size_t>(0.75 * kBeat * kInnerRate)},
      pingR{static_cast<size_t>(0.75 * kBeat * kInnerRate)};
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

// The music as it plays: the score's stretches a block at a time through the effects, doubled
// to the output rate by linear interpolation (interpolation never exceeds its end points, so
// the inner peak is the output's peak).
class MusicStream final : public PcmStream {
 public:
  static constexpr size_t kBlock = 512;  // inner samples made at a time

  // What every stream starts from: the effects pre-rolled over the loop's last seconds, so
  // that their state at the start equals their state at the end (the echo and the reverb have
  // faded below -70 dB in that time), and the gain that brings the loop's peak to 0.45 of
  // full scale, found by one pass over the loop.
  struct Start {
    Score score;
    Effects effects;
    float gain = 1.0f;
    Start() {
      const auto preroll = static_cast<size_t>(7.0 * kInnerRate);
      MusicStream warm(*this, false);
      for (size_t done = 0; done < preroll; done += kBlock)
        warm.runEffects(score.length - preroll + done, std::min(kBlock, preroll - done), nullptr);
      effects = warm.effects_;
      MusicStream pass(*this, false);
      float maxAbs = 1e-9f;
      for (size_t at = 0; at < score.length; at += kBlock)
        maxAbs =
            std::max(maxAbs, pass.runEffects(at, std::min(kBlock, score.length - at), nullptr));
      gain = 0.45f / maxAbs * 32767.0f;
    }
  };
  static const Start& start() {
    static const Start made;  // the first stream makes it, on whichever thread asks first
    return made;
  }

  MusicStream(const Start& start, bool loop)
      : start_(start), effects_(start.effects), loop_(loop) {}

  size_t read(int16_t* out, size_t frames) override {
    const size_t length = start_.score.length;
    size_t done = 0;
    while (done < frames) {
      if (!loop_ && made_ >= 2 * length) break;
      if (at_ == filled_) refill();
      // Each inner sample gives two output frames: itself, then the way to the next one.
      const float l = left_[at_], r = right_[at_];
      const float nl = left_[at_ + 1], nr = right_[at_ + 1];
      const bool second = made_ % 2 == 1;
      out[2 * done] = toSample((second ? 0.5f * (l + nl) : l) * start_.gain);
      out[2 * done + 1] = toSample((second ? 0.5f * (r + nr) : r) * start_.gain);
      if (second) ++at_;
      ++made_;
      ++done;
    }
    return done;
  }

 private:
  // Renders the stretch [from, from + n) through the effects into the buffers (when given)
  // and returns its largest magnitude.
  float runEffects(size_t from, size_t n, float* out) {
    std::array<float, kBlock> l{}, r{}, m{};
    start_.score.render(from % start_.score.length, n, l.data(), r.data(), m.data());
    float maxAbs = 0.0f;
    for (size_t j = 0; j < n; ++j) {
      float ol, orr;
      effects_.process(l[j], r[j], m[j], ol, orr);
      maxAbs = std::max({maxAbs, std::fabs(ol), std::fabs(orr)});
      if (out) {
        out[2 * j] = ol;
        out[2 * j + 1] = orr;
      }
    }
    return maxAbs;
  }

  // The next block, with the sample after it kept too (the last output frame leans on it).
  void refill() {
    std::array<float, 2 * kBlock> wet{};
    if (filled_ > 0) {
      left_[0] = left_[filled_];
      right_[0] = right_[filled_];
    } else {
      runEffects(next_, 1, wet.data());
      left_[0] = wet[0];
      right_[0] = wet[1];
      next_ = 1;
    }
    runEffects(next_, kBlock, wet.data());
    for (size_t j = 0; j < kBlock; ++j) {
      left_[j + 1] = wet[2 * j];
      right_[j + 1] = wet[2 * j + 1];
    }
    next_ = (next_ + kBlock) % start_.score.length;
    filled_ = kBlock;
    at_ = 0;
  }

  const Start& start_;
  Effects effects_;
  bool loop_;
  std::array<float, kBlock + 1> left_{}, right_{};
  size_t filled_ = 0, at_ = 0;  // samples in the buffers beyond the first, and the one playing
  size_t next_ = 0;             // the loop's inner sample to render next
  size_t made_ = 0;             // output frames written so far
};

PcmClip makeMusic() {
  MusicStream stream(MusicStream::start(), false);
  PcmClip clip{kRate, Synth::kChannels, {}};
  clip.samples.resize(2 * 2 * MusicStream::start().score.length);
  clip.samples.resize(2 * stream.read(clip.samples.data(), clip.samples.size() / 2));
  return clip;
}

constexpr std::string_view kNames[] = {"disc", "button", "music"};

}  // namespace

std::unique_ptr<PcmStream> Synth::stream(std::string_view name, bool loop) {
  if (name == "music") return std::make_unique<MusicStream>(MusicStream::start(), loop);
  return nullptr;
}

bool Synth::streams(std::string_view name) { return name == "music"; }

PcmClip Synth::make(std::string_view name) {
  if (name == "disc") return makeDisc();
  if (name == "button") return makeButton();
  if (name == "music") return makeMusic();
  return {};
}

bool Synth::has(std::string_view name) {
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

std::vector<std::string> Synth::names() { return {std::begin(kNames), std::end(kNames)}; }

}  // namespace pivora::sdl
