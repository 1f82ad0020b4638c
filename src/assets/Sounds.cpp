// The game's sounds: the disc's knock, the button's click, the solved level's chime (and a new
// best's) and the music's score.
#include <array>

#include "assets/ArtAndSound.h"

namespace pivora::content {
namespace {

using sound::Chord;
using sound::Clip;
using sound::NoteOn;
using sound::Score;
using sound::Strike;

// A small wooden block: low body mode and three stiffer, faster-dying upper modes.
const Strike kDisc{
    0.110,
    {{520.0, 1.0, 0.030}, {1330.0, 0.45, 0.018}, {2450.0, 0.22, 0.010}, {3900.0, 0.10, 0.006}},
    0.0015,
    0.015,
    0.06,
    0.25,
    0x5eed0001,
    0.70f};

const Strike kButton{
    0.050,      {{1650.0, 1.0, 0.008}, {3300.0, 0.30, 0.004}, {820.0, 0.35, 0.012}},
    0.0007,     0.010,
    0.03,       0.15,
    0x5eed0002, 0.50f};

// A small glass bell struck on a major chord (C6, E6, G6 and the octave), each note with the
// faint clang of a bell's inharmonic partial, ringing out over most of a second: the solved
// level's chime.
const Strike kChime{0.75,
                    {{1046.5, 1.0, 0.34},
                     {1318.5, 0.62, 0.30},
                     {1568.0, 0.52, 0.26},
                     {2093.0, 0.30, 0.20},
                     {2888.3, 0.10, 0.06},
                     {3639.1, 0.06, 0.05}},
                    0.002,
                    0.12,
                    0.01,
                    0.05,
                    0x5eed0004,
                    0.55f};

// The same bell struck a fifth higher (G6, B6, D7 and the octave) with more of its upper
// partials and a longer ring: the chime of a new best.
const Strike kChimeBest{0.95,
                        {{1568.0, 1.0, 0.40},
                         {1975.5, 0.66, 0.36},
                         {2349.3, 0.56, 0.32},
                         {3136.0, 0.40, 0.26},
                         {4327.6, 0.16, 0.08},
                         {5453.3, 0.10, 0.06}},
                        0.002,
                        0.14,
                        0.012,
                        0.06,
                        0x5eed0005,
                        0.58f};

// 60 beats a minute, 4 beats a bar, 2 bars a chord: C add9, A minor 7, F major 7, G 6 (all inside
// C major, so the C pentatonic melody fits all), pads voiced close for smooth motion between
// chords. Bars 4 and 8 close a phrase on a long note.
const Score kMusic{1.0,
                   4,
                   2,
                   {{48, {55, 60, 62, 64}, {72, 76, 79, 84}},
                    {45, {57, 60, 64, 67}, {69, 72, 76, 81}},
                    {41, {57, 60, 64, 65}, {69, 72, 81, 84}},
                    {43, {55, 59, 62, 64}, {67, 74, 79, 76}}},
                   {67, 69, 72, 74, 76, 79, 81, 84},  // G4..C6 of C major pentatonic
                   4,                                 // E5
                   {-2, -1, -1, 1, 1, 2},
                   {{{0.0, 1.5}, {1.5, 0.5}, {2.0, 2.0}},
                    {{0.0, 1.0}, {1.0, 1.0}, {2.0, 1.5}, {3.5, 0.5}},
                    {{0.0, 2.0}, {2.5, 0.5}, {3.0, 1.0}},
                    {{0.0, 3.0}}},
                   {0, 1, 0, 3, 2, 1, 2, 3},
                   0x5eed0003,
                   {1.0f, 0.42f, 0.20f, 0.10f, 0.05f, 0.02f},
                   {1.0f, 0.30f, 0.08f},
                   {1.0f, 0.12f, 0.06f, 0.18f, 0.0f, 0.04f},
                   0.45f};

const std::array<Clip, 5> kClips{{{"disc", kDisc},
                                  {"button", kButton},
                                  {"music", kMusic},
                                  {"chime", kChime},
                                  {"chime_best", kChimeBest}}};

}  // namespace

std::span<const sound::Clip> sounds() { return kClips; }

void installArtAndSound() {
  art::Shapes::install(shapes());
  sound::Clips::install(sounds());
}

}  // namespace pivora::content
