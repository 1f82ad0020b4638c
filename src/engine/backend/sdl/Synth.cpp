// The synthesis of the installed clips: damped modes for a strike; wavetable voices, a wrapped
// note timeline and pre-rolled effects for a score, so that its loop is periodic over its length.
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

// Sound is added at (start + i) modulo the loop's length: a tail that runs past the end comes
// in again at the start, which makes the whole loop periodic.
struct Loop {
  size_t length;
  std::vector<float> left, right, melody;

  explicit Loop(size_t n) : length(n), left(n, 0.0f), right(n, 0.0f), melody(n, 0.0f) {}

  // One chord: four pad notes, alternately leaning left and right, and the low root. Each pad
  // note is two oscillators 8 cents apart, whose slow beating gives the pad its motion.
  void addChord(const Wavetable& pad, const Wavetable& bass, const sound::Chord& chord,
                double start, double chordSeconds) {
    const Envelope padEnv = envelope(2.2, chordSeconds, 3.0),
                   bassEnv = envelope(0.25, chordSeconds - 0.5, 1.8);
    constexpr float kPadAmp = 0.055f, kBassAmp = 0.16f;
    std::array<uint32_t, 8> phase{}, step{};
    for (size_t v = 0; v < 4; ++v) {
      const double hz = midiHz(chord.pad[v]);
      step[2 * v] = phaseStep(hz * 1.0025);
      step[2 * v + 1] = phaseStep(hz / 1.0025);
      phase[2 * v + 1] = 0x40000000u * static_cast<uint32_t>(v + 1);
    }
    const uint32_t bassStep = phaseStep(midiHz(chord.bass));
    uint32_t bassPhase = 0;
    const size_t total = std::max(padEnv.length(), bassEnv.length());
    size_t at = static_cast<size_t>(start * kInnerRate) % length;
    for (size_t i = 0; i < total; ++i) {
      const auto t = static_cast<float>(i);
      // Within each detuned pair one oscillator leans left and the other right (0.62 : 0.38),
      // the pairs alternately; the sum stays centred.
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
      left[at] += pe * (0.5f * centre + 0.12f * lean) + low;
      right[at] += pe * (0.5f * centre - 0.12f * lean) + low;
      if (++at == length) at = 0;
    }
  }

  // A bell-like melody note: 6 ms attack, exponential decay, faded out over its last 60 ms.
  void addBell(const Wavetable& table, double hz, double start, double seconds, float amp) {
    const auto total = static_cast<size_t>(seconds * kInnerRate);
    const auto attackN = static_cast<size_t>(0.006 * kInnerRate),
               fadeN = static_cast<size_t>(0.060 * kInnerRate);
    const auto decayPerSample = static_cast<float>(std::exp(-1.0 / (0.75 * kInnerRate)));
    const uint32_t step = phaseStep(hz);
    uint32_t phase = 0;
    float decay = amp;
    size_t at = static_cast<size_t>(start * kInnerRate) % length;
    for (size_t i = 0; i < total; ++i) {
      float env = decay;
      if (i < attackN) env *= static_cast<float>(i) / static_cast<float>(attackN);
      if (i + fadeN > total) env *= static_cast<float>(total - i) / static_cast<float>(fadeN);
      melody[at] += table.at(phase) * env;
      phase += step;
      decay *= decayPerSample;
      if (++at == length) at = 0;
    }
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

// The clip at the output rate: the inner samples doubled by linear interpolation, the last one
// interpolating towards the first so that the loop stays periodic. Interpolation never
// exceeds its end points, so the inner peak is the output's peak.
PcmClip doubledClip(const std::vector<float>& left, const std::vector<float>& right, float peak) {
  float maxAbs = 1e-9f;
  for (size_t i = 0; i < left.size(); ++i)
    maxAbs = std::max({maxAbs, std::fabs(left[i]), std::fabs(right[i])});
  const float gain = peak / maxAbs * 32767.0f;
  PcmClip clip{kRate, Synth::kChannels, {}};
  const size_t n = left.size();
  clip.samples.resize(n * 4);
  int16_t* out = clip.samples.data();
  for (size_t i = 0; i < n; ++i) {
    const size_t next = i + 1 < n ? i + 1 : 0;
    out[4 * i + 0] = toSample(left[i] * gain);
    out[4 * i + 1] = toSample(right[i] * gain);
    out[4 * i + 2] = toSample(0.5f * (left[i] + left[next]) * gain);
    out[4 * i + 3] = toSample(0.5f * (right[i] + right[next]) * gain);
  }
  return clip;
}

PcmClip music(const sound::Score& score) {
  const auto n = static_cast<size_t>(score.seconds() * kInnerRate);
  Loop loop(n);
  const Wavetable pad{score.pad};
  const Wavetable bass{score.bass};
  const Wavetable bell{score.bell};
  const double beat = score.beatSeconds;
  const double chordSeconds = score.barsPerChord * score.beatsPerBar * beat;

  const int chordCount = static_cast<int>(score.chords.size());
  for (int c = 0; c < chordCount; ++c)
    loop.addChord(pad, bass, score.chords[static_cast<size_t>(c)], c * chordSeconds, chordSeconds);

  // The melody walks the scale by small steps; the first note of every bar lands on the nearest
  // note that suits the chord.
  const std::vector<int>& scale = score.scale;
  Lcg rng{score.seed};
  int index = score.firstNote;
  const int bars = chordCount * score.barsPerChord;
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
      const double start = bar * static_cast<double>(score.beatsPerBar) * beat + note.start * beat;
      const double ring = std::min(note.length * beat + 1.4, 3.2);
      const float velocity = 0.13f + 0.03f * rng.uniform();
      loop.addBell(bell, midiHz(scale[static_cast<size_t>(index)]), start, ring, velocity);
    }
  }

  // Pre-roll the effects over the loop's last seconds so that their state at the start equals
  // their state at the end (the echo and the reverb have faded below -70 dB in that time).
  Effects fx(beat);
  const auto preroll = static_cast<size_t>(7.0 * kInnerRate);
  float l, r;
  for (size_t i = n - preroll; i < n; ++i)
    fx.process(loop.left[i], loop.right[i], loop.melody[i], l, r);
  for (size_t i = 0; i < n; ++i)
    fx.process(loop.left[i], loop.right[i], loop.melody[i], loop.left[i], loop.right[i]);
  return doubledClip(loop.left, loop.right, score.peak);
}

}  // namespace

PcmClip Synth::make(std::string_view name) {
  const sound::Clip* clip = sound::Clips::find(name);
  if (!clip) return {};
  if (const auto* strike = std::get_if<sound::Strike>(&clip->sound)) return struck(*strike);
  return music(std::get<sound::Score>(clip->sound));
}

bool Synth::has(std::string_view name) { return sound::Clips::find(name) != nullptr; }

std::vector<std::string> Synth::names() {
  std::vector<std::string> all;
  for (const sound::Clip& clip : sound::Clips::all()) all.emplace_back(clip.name);
  return all;
}

}  // namespace pivora::sdl
