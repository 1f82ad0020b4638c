// Sounds as data: struck clips (a short knock or click) and looping music written as a score.
// The game installs its sounds once at start; the backends synthesize whatever is installed and
// know no clip by name.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Installed.h"

namespace pivora::sound {

// One damped sine mode of a struck object.
struct Mode {
  double hz;
  double amplitude;
  double decaySeconds;  // time constant of the exponential decay
};

// A struck object: damped modes with a brief upward pitch bend at the strike, a short noise
// transient, a raised-cosine attack and a cosine fade to exact silence at the end.
struct Strike {
  double seconds;
  std::vector<Mode> modes;
  double attackSeconds;
  double fadeSeconds;
  double bend;   // the strike's pitch raised by this fraction, falling back at once
  double noise;  // loudness of the noise transient
  uint64_t seed;
  float peak;  // the loudest sample, as a fraction of full scale
};

// One chord of the music: a low root, four pad notes and the melody notes that suit it on a
// strong beat. Notes are MIDI numbers.
struct Chord {
  int bass;
  std::array<int, 4> pad;
  std::array<int, 4> strong;
};

// A melody note's start and length within its bar, in beats.
struct NoteOn {
  double start;
  double length;
};

// A music loop: chords one after another, each held `barsPerChord` bars, and a bell melody
// that walks `scale` by `steps` drawn at random, landing on a strong note of its chord at the
// start of every bar. The loop's length is that of its chords.
struct Score {
  double beatSeconds;
  int beatsPerBar;
  int barsPerChord;
  std::vector<Chord> chords;
  std::vector<int> scale;  // the melody's notes, low to high
  int firstNote;           // where the melody starts, an index into `scale`
  std::vector<int> steps;  // the melody's moves within a bar, in places of the scale
  std::vector<std::vector<NoteOn>> rhythms;
  std::vector<int> barRhythms;  // the rhythm of each bar of the loop, an index into `rhythms`
  uint64_t seed;
  // The three voices' timbres: amplitudes of the harmonics 1, 2, 3, ...
  std::vector<float> pad, bass, bell;
  float peak;

  double seconds() const {
    return static_cast<double>(chords.size()) * barsPerChord * beatsPerBar * beatSeconds;
  }
};

struct Clip {
  std::string_view name;
  std::variant<Strike, Score> sound;
};

// The clips played from now on: Clips::install(table), Clips::find(name), Clips::all().
using Clips = Installed<Clip>;

}  // namespace pivora::sound
