// The daily puzzle: a pure function of the date, made on the device. The same date gives the
// same puzzle, disc for disc, on every machine, compiler and build: its only source of chance is
// DailyRandom seeded by the day, and every decision is taken on integers.
//
// A date's puzzle takes the grid of one of the shipped levels, chosen from its weekday's part of
// the levels' own schedule (Monday the smallest grids, Sunday the largest); colours it solved by
// the game's colour rules (every shared side one colour, drawn by whichever of its two discs is
// coloured first; every outer side its own); deals each disc a random turn; and keeps it only
// when the exact solver finds exactly one solution that deduction alone reaches (so the player
// never has to guess) and its difficulty, the rounds of deduction and the taps it needs, lies in
// its weekday's band. A colouring that leaves the solution open is repaired, a side of a disc
// still open at a time; one the repairs do not settle, or out of its band, is drawn again.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/LevelState.h"

namespace pivora {

struct DailyBand {
  // The shipped levels whose grids the day takes: catalogue entries world * 100 + level.
  int32_t firstEntry = 0;
  int32_t lastEntry = 0;
  // The depth of deduction (the solver's rounds) and the taps from the deal to the solution.
  int32_t minRounds = 0;
  int32_t maxRounds = 0;
  int32_t minTaps = 0;
  int32_t maxTaps = 0;
};

struct DailyPuzzle {
  int32_t day = 0;    // engine/Calendar's day number
  int weekday = 0;    // 0 Monday .. 6 Sunday: the band, and the difficulty shown (1 to 7)
  int32_t entry = 0;  // the catalogue entry whose grid it is laid on
  // The level dealt: the grid, each disc's colours (solved unturned, at the turn of the solution
  // nearest the deal) and turn, the date, and par, the turns home, as the game counts it for
  // every level; here it is the fewest taps too.
  LevelState state;
  // Its difficulty: the depth of deduction (the solver's rounds) and the fewest taps.
  int32_t rounds = 0;
  int32_t taps = 0;
  // How the making went, for the benchmark and the tests: colourings drawn, sides repaired and
  // deals drawn over all of them, and whether the day had to take its best try outside the band
  // (no day of 2027-2036 does).
  int32_t draws = 0;
  int32_t repairs = 0;
  int32_t deals = 0;
  bool outsideBand = false;

  // The weekday's band: Monday 0 the gentlest, Sunday 6 the hardest.
  static const DailyBand& band(int weekday);
  static DailyPuzzle of(int32_t day);

  // The puzzle in one line, every disc's cell, colours and turn: what two builds compare.
  //   2027-03-10 entry 57 grid 8 5 par 41 taps 39 rounds 5 discs 0:0123:2 1:...
  std::string text() const;
};

}  // namespace pivora
