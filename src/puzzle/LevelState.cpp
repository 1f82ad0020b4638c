// The level in play on plain values: turns, undo, the deal and the kept level in and out.
#include "puzzle/LevelState.h"

#include <algorithm>

namespace pivora {

namespace {

// Holds a level as two parallel lists, discs[i] lying on cells[i], and leaves the rules to Board.
// ofGrid() lays out the cells, then deal() starts afresh or restore() resumes a kept level. From
// there turn() and undo() change a disc, the move count and the history together, and kept()
// copies the result out in the same cell order that restore() reads back.
std::string levelName(int32_t world, int32_t level, const std::string& date) {
  return date.empty() ? "world " + std::to_string(world) + " level " + std::to_string(level)
                      : "the level of " + date;
}

}  // namespace

LevelState LevelState::ofGrid(int32_t rows, int32_t columns, const std::vector<int32_t>& listed) {
  const Board grid(rows, columns, listed);
  LevelState s;
  s.rows = grid.rows();
  s.columns = grid.columns();
  // Taken from the Board, not from `listed`, because disc() searches by halves and needs the cells
  // ascending and without repeats.
  s.cells.assign(grid.cells().begin(), grid.cells().end());
  s.discs.resize(s.cells.size());
  return s;
}

Board LevelState::board() const {
  Board b(rows, columns, cells);
  // The board only reads the discs it is given.
  for (size_t i = 0; i < cells.size(); ++i) b.place(cells[i], const_cast<Board::Disc&>(discs[i]));
  return b;
}

// lower_bound gives the first cell not below the one asked for, so a hit must still be compared:
// with cells 1, 4, 6, asking for 5 lands on 6 and gives nullptr, and asking for 7 runs off the
// end.
Board::Disc* LevelState::disc(int32_t cell) {
  const auto it = std::lower_bound(cells.begin(), cells.end(), cell);
  if (it == cells.end() || *it != cell) return nullptr;
  return &discs[static_cast<size_t>(it - cells.begin())];
}

const Board::Disc* LevelState::disc(int32_t cell) const {
  return const_cast<LevelState*>(this)->disc(cell);
}

void LevelState::deal(const std::vector<int32_t>& turns) {
  for (size_t i = 0; i < discs.size() && i < turns.size(); ++i) Board::deal(discs[i], turns[i]);
  // Follows the loop because par is worked out from the discs as just dealt.
  par = dealtPar();
  moves = 0;
  history = {};
  solverRan = false;
  hintsUsed = 0;
  completed = false;
}

int32_t LevelState::dealtPar() const {
  std::vector<const Board::Disc*> all;
  all.reserve(discs.size());
  for (const Board::Disc& d : discs) all.push_back(&d);
  return Board::par(all);
}

bool LevelState::solved() const { return board().solved(); }

bool LevelState::turn(int32_t cell, Mover by) {
  Board::Disc* d = disc(cell);
  if (!d) return false;
  Board::turn(*d);
  // Held to the counter's domain, whatever a kept level brought.
  if (moves < SavedLevel::kMaxMoves) ++moves;
  // A solver's turn raises the count above but stays out of the history, so undo() never takes one
  // back.
  if (by == Mover::Player && !completed) history.record(cell);
  return true;
}

std::optional<int32_t> LevelState::undo() {
  if (!canUndo()) return std::nullopt;
  const std::optional<int32_t> cell = history.takeLast();
  if (Board::Disc* d = cell ? disc(*cell) : nullptr) Board::turnBack(*d);
  if (moves > 0) --moves;
  return cell;
}

SavedLevel LevelState::kept() const {
  SavedLevel s;
  s.world = world;
  s.level = level;
  s.date = date;
  s.rows = rows;
  s.columns = columns;
  s.moves = std::max(moves, 0);
  s.solverRan = solverRan;
  s.hintsUsed = hintsUsed;
  for (size_t i = 0; i < cells.size(); ++i)
    s.discs.push_back(
        {cells[i], discs[i].pieColor, discs[i].initialRotaion, discs[i].actualRotaion});
  s.history = history.cells();
  return s;
}

bool LevelState::restore(const SavedLevel& saved, std::string* reason, bool* otherLevel) {
  auto fail = [&](const std::string& why, bool other) {
    if (reason) *reason = why;
    if (otherLevel) *otherLevel = other;
    return false;
  };
  // Identity is checked before fit, so a level with another grid is reported as another level and
  // not as a misfit. Both checks come before the first write, which leaves the state untouched on
  // failure.
  if (saved.world != world || saved.level != level || saved.date != date)
    return fail("it is " + levelName(saved.world, saved.level, saved.date), true);
  const std::string misfit = saved.misfit(Board(rows, columns, cells));
  if (!misfit.empty()) return fail(misfit, false);
  // misfit() has checked one kept disc for each of this grid's cells, in the same order.
  for (size_t i = 0; i < discs.size(); ++i) {
    const SavedLevel::DiscState& k = saved.discs[i];
    Board::Disc& d = discs[i];
    d.pieColor = k.pieColor;
    d.discFilled = true;
    // The order matters: the dealt turn goes in first, the turn reached in play over it, and
    // updatePieIndex() last so that it works from the final values.
    Board::deal(d, k.initialRotaion);
    d.actualRotaion = k.actualRotaion;
    Board::updatePieIndex(d);
  }
  // kept() writes no par, so it is worked out again from the restored discs.
  par = dealtPar();
  moves = saved.moves;
  history.assign(saved.history);
  solverRan = saved.solverRan;
  hintsUsed = saved.hintsUsed;
  completed = false;
  return true;
}

}  // namespace pivora
