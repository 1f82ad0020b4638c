// The level in play as one plain value: its grid, every disc's colours and turn, the moves, par,
// undo's history, the solver's mark and the hints used. No world and no runtime type: the
// gameplay controller owns one, the discs on the screen draw from it, and its rules are tested
// on their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/Board.h"
#include "puzzle/LevelRecords.h"
#include "puzzle/SavedLevel.h"

namespace pivora {

struct LevelState {
  // Who turned a disc: only the player's turns can be taken back.
  enum class Mover { Player, Solver };

  // Which level: a catalogue level (world and level, 0-based), or one dealt for a date
  // ("2027-01-02", the daily puzzle's), whose world and level mean nothing.
  int32_t world = 0;
  int32_t level = 0;
  std::string date;

  int32_t rows = 0;
  int32_t columns = 0;
  // The occupied cells, ascending; discs[i] lies on cells[i].
  std::vector<int32_t> cells;
  std::vector<Board::Disc> discs;

  // Quarter turns made, by the player and the solver alike (what the move counter shows).
  int32_t moves = 0;
  // The quarter turns that bring every disc home, as dealt.
  int32_t par = 0;
  MoveHistory history;
  // The solver has started on this level: it earns no best.
  bool solverRan = false;
  // Hints shown; a hint turns no disc and counts no move.
  int32_t hintsUsed = 0;
  // The judge found the level solved: nothing more is recorded and nothing can be undone.
  bool completed = false;

  // A grid of `rows` x `columns` with an uncoloured, unturned disc on each listed cell that lies
  // inside it (a repeat counts once), as Board lays a level out.
  static LevelState ofGrid(int32_t rows, int32_t columns, const std::vector<int32_t>& listed);
  // The grid as the rules see it, with this state's discs placed on it. It points into the
  // state: it serves while the state lives and its cells are not changed.
  Board board() const;

  // The disc on `cell`; nullptr when the cell is empty or outside the grid.
  Board::Disc* disc(int32_t cell);
  const Board::Disc* disc(int32_t cell) const;

  // Every disc turned `turns[i]` quarter turns from its colouring (the deal), the par that follows,
  // and a fresh start: no moves, no history. `turns` has one entry a disc.
  void deal(const std::vector<int32_t>& turns);
  // The par of the discs as they are dealt now.
  int32_t dealtPar() const;
  bool solved() const;

  // One quarter turn of the disc on `cell`, counted as a move; a player's turn goes into the
  // history (not once the level is completed). False when there is no disc there.
  bool turn(int32_t cell, Mover by);
  // Something to take back: a player's turn, and the level not completed.
  bool canUndo() const { return !completed && !history.empty(); }
  // Takes the player's last turn back: that disc a quarter turn back and one move less (never
  // below 0). The cell it turned back, or nothing when there was nothing to undo.
  std::optional<int32_t> undo();

  // The state as the store keeps it between runs.
  SavedLevel kept() const;
  // The one place a kept level becomes the state: it must be of this level (world, level and
  // date) and fit this grid. On success the colours, turns, moves, par, history, solver's mark
  // and hints are the kept ones; otherwise the state is unchanged and `reason` says why
  // (`otherLevel` tells a kept level of another level from one that does not fit).
  bool restore(const SavedLevel& saved, std::string* reason, bool* otherLevel = nullptr);
};

}  // namespace pivora
