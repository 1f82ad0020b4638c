// The rules on one disc, the star targets, and the neighbouring cells of a level's grid.
#include "puzzle/Board.h"

#include <cmath>

namespace pivora {

// Turns discs, tests them against their neighbours, rates a move count in stars and finds
// neighbouring cells on a grid. pieIndex is derived from actualRotaion, so turn, turnBack and deal
// rebuild it after changing the count; solved reads only pieIndex and the colours. The grid's
// solved and par gather the placed discs and pass them to the static versions.
void Board::updatePieIndex(Disc& disc) {
  for (int d = 0; d < kSides; ++d)
    disc.pieIndex[static_cast<size_t>(d)] = (d + disc.actualRotaion) % 4;
}

void Board::turn(Disc& disc) {
  disc.actualRotaion = (disc.actualRotaion + 1) % 4;
  updatePieIndex(disc);
}

void Board::turnBack(Disc& disc) {
  // Adds 3 instead of taking 1 away, so that 0 becomes 3 and not -1.
  disc.actualRotaion = (disc.actualRotaion + 3) % 4;
  updatePieIndex(disc);
}

// The outer remainder turns the 4 of an unturned disc into 0.
int32_t Board::turnsHome(const Disc& disc) { return (4 - disc.actualRotaion) % 4; }

bool Board::solved(const Disc& disc, const Neighbours& neighbours) {
  for (int d = 0; d < kSides; ++d) {
    const Disc* other = neighbours[static_cast<size_t>(d)];
    if (!other) continue;
    const int32_t mine = disc.pieColor[static_cast<size_t>(disc.pieIndex[static_cast<size_t>(d)])];
    const int32_t theirs =
        other->pieColor[static_cast<size_t>(other->pieIndex[static_cast<size_t>(opposite(d))])];
    if (mine != theirs) return false;
  }
  return true;
}

void Board::deal(Disc& disc, int32_t turns) {
  // turns must be 0..3: it is stored as given, and a negative one would give negative quarter
  // indices.
  disc.actualRotaion = turns;
  disc.initialRotaion = turns;
  updatePieIndex(disc);
}

int32_t Board::par(std::span<const Disc* const> discs) {
  int32_t total = 0;
  // Counts from the deal, so par stays the same while the player turns discs.
  for (const Disc* disc : discs) total += (4 - disc->initialRotaion) % 4;
  return total;
}

// Par 5 gives targets of 5, 8 and 10 moves; par 3 gives 3, 4 and 6, as 4.5 goes to the even 4.
int Board::movesForStars(int32_t par, int starCount) {
  switch (starCount) {
    case 3: return par;
    // Single-precision product, exact halves to the even neighbour (the default rounding mode).
    case 2: return static_cast<int>(std::lrint(static_cast<float>(par) * 1.5f));
    case 1: return par * 2;
    default: return 0;
  }
}

int Board::starsFor(int32_t par, int32_t moves) {
  for (int stars = 3; stars >= 1; --stars) {
    if (moves <= movesForStars(par, stars)) return stars;
  }
  return 0;
}

Board::Board(int rows, int columns, const std::vector<int32_t>& listed)
    : rows_(rows > 0 ? rows : 0), columns_(columns > 0 ? columns : 0) {
  const size_t size = static_cast<size_t>(rows_) * static_cast<size_t>(columns_);
  taken_.assign(size, false);
  for (int32_t cell : listed) {
    if (cell >= 0 && static_cast<size_t>(cell) < size) taken_[static_cast<size_t>(cell)] = true;
  }
  // Walking the flags puts cells_ in ascending order, whatever the order of the list.
  for (size_t cell = 0; cell < size; ++cell)
    if (taken_[cell]) cells_.push_back(static_cast<int>(cell));
  discs_.assign(size, nullptr);
}

bool Board::occupied(int cell) const {
  return cell >= 0 && static_cast<size_t>(cell) < taken_.size() &&
         taken_[static_cast<size_t>(cell)];
}

int Board::neighbour(int cell, int direction) const {
  if (columns_ == 0 || !occupied(cell)) return -1;
  const int row = cell / columns_ + rowStep(direction);
  const int column = cell % columns_ + columnStep(direction);
  // The column needs its own test: right of cell 3 in a grid 4 wide is column 4, which would
  // otherwise pass as cell 4, the start of the next row.
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return -1;
  const int next = row * columns_ + column;
  return occupied(next) ? next : -1;
}

void Board::place(int cell, Disc& disc) {
  // Keeps a pointer, so the disc must outlive its use here; an unoccupied cell is ignored.
  if (occupied(cell)) discs_[static_cast<size_t>(cell)] = &disc;
}

const Board::Disc* Board::disc(int cell) const {
  return occupied(cell) ? discs_[static_cast<size_t>(cell)] : nullptr;
}

Board::Neighbours Board::neighbours(int cell) const {
  Neighbours out{};
  for (int d = 0; d < kSides; ++d) {
    const int next = neighbour(cell, d);
    out[static_cast<size_t>(d)] = next >= 0 ? discs_[static_cast<size_t>(next)] : nullptr;
  }
  return out;
}

bool Board::solved() const {
  for (int cell : cells_) {
    const Disc* disc = discs_[static_cast<size_t>(cell)];
    if (disc && !solved(*disc, neighbours(cell))) return false;
  }
  return true;
}

int32_t Board::par() const {
  std::vector<const Disc*> placed;
  for (int cell : cells_)
    if (const Disc* disc = discs_[static_cast<size_t>(cell)]) placed.push_back(disc);
  return par(placed);
}

}  // namespace pivora
