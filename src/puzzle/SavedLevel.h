// A level in progress as the store keeps it between runs, on plain values: which level, its grid,
// every disc's quarter colours and turns, the moves, whether the solver ran, and undo's turns.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/Board.h"

namespace pivora {

struct SavedLevel {
  struct DiscState {
    int32_t cell = 0;
    std::array<int32_t, 4> pieColor{};
    int32_t initialRotaion = 0;
    int32_t actualRotaion = 0;
    bool operator==(const DiscState&) const = default;
  };

  // The first word of every text this version writes; another version's text is not read.
  static constexpr const char* kTag = "pivora-level";
  static constexpr int32_t kVersion = 1;
  // The move count's domain, as the counter holds it: a count stops there (nine digits, the
  // daily record's too), and a kept level beyond it is not read.
  static constexpr int32_t kMaxMoves = 999999999;

  int32_t world = 0;
  int32_t level = 0;
  // The date of a level dealt for a day ("2027-01-02"); empty for a catalogue level.
  std::string date;
  int32_t rows = 0;
  int32_t columns = 0;
  int32_t moves = 0;
  bool solverRan = false;
  int32_t hintsUsed = 0;
  std::vector<DiscState> discs;  // by cell, ascending
  std::vector<int32_t> history;  // undo's cells, oldest first

  bool operator==(const SavedLevel&) const = default;

  // One line of words and numbers:
  //   pivora-level 1 world 0 level 5 grid 3 3 moves 12 solver 0
  //   discs 9 0:0123:12 1:2301:00 ... history 3 0 4 4
  // (on one line), each disc as cell:colours:dealt turns and turns now. A dated level has
  // "date 2027-01-02" after its level, and hints used "hints 2" after the solver's mark; each
  // is written only when there is one, so a catalogue level without hints reads as before.
  std::string encode() const;
  // The level a text holds; nothing, and why, when it is not one this version wrote.
  static std::optional<SavedLevel> decode(const std::string& text, std::string* reason);
  // Empty when it fits the level's grid: the same rows, columns and cells, a deal that the
  // solver can bring home (every facing pair alike with every disc unturned), undo's turns on
  // its discs and no more of them than moves, a move count of the counter's domain, and (the
  // solver not having run) turns that its deal and undo's history account for; otherwise what
  // does not fit.
  std::string misfit(const Board& level) const;
};

}  // namespace pivora
