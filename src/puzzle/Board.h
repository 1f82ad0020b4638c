// The puzzle's rules on plain values, apart from any scene or drawing: a disc's quarters and
// turns, the facing test between neighbours, the build's colour choice, the deal and the par, and
// the grid of a level with its neighbouring cells. A DiscManager is a Board::Disc that it draws
// and turns with an animation; GridCreator lays a level out on a Board; Brain counts with it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace pivora {

class Board {
 public:
  // Directions and quarters share one numbering: 0 up, 1 right, 2 down, 3 left. Quarter q of an
  // unturned disc faces direction q.
  static constexpr int kSides = 4;
  static constexpr int opposite(int direction) { return (direction + 2) % 4; }
  // The row and column steps from a cell to its neighbour towards `direction` (rows go down).
  static constexpr int rowStep(int direction) {
    return direction == 0 ? -1 : direction == 2 ? 1 : 0;
  }
  static constexpr int columnStep(int direction) {
    return direction == 1 ? 1 : direction == 3 ? -1 : 0;
  }

  // One disc as the rules see it; the fields keep the names the game has always given them.
  struct Disc {
    // pieIndex[d] = the quarter facing direction d now, (d + actualRotaion) % 4.
    std::array<int32_t, 4> pieIndex{0, 1, 2, 3};
    // pieColor[q] = colour index 0..3 of quarter q.
    std::array<int32_t, 4> pieColor{0, 0, 0, 0};
    bool discFilled = false;
    // Quarter turns of the deal, and quarter turns shown now (counter-clockwise, 0..3).
    int32_t initialRotaion = 0;
    int32_t actualRotaion = 0;
  };
  // A disc's neighbours, up, right, down, left; nullptr at an edge or beside an empty cell.
  using Neighbours = std::array<const Disc*, 4>;

  static void updatePieIndex(Disc& disc);
  // One quarter turn counter-clockwise as seen: the quarter that faced right now faces up.
  static void turn(Disc& disc);
  // One quarter turn back, clockwise as seen: what undo does to the disc turned last.
  static void turnBack(Disc& disc);
  // The quarter turns that bring the disc back to how it was coloured.
  static int32_t turnsHome(const Disc& disc);
  // Every side that has a neighbour shows the colour that neighbour shows back. Colours are
  // compared, not turns: a disc whose quarters repeat a colour is solved in more than one way.
  static bool solved(const Disc& disc, const Neighbours& neighbours);

  // The build's colour choice for one disc, side by side: a side whose neighbour has colours
  // takes that neighbour's facing colour; every other side draws one with `draw()` (0..3), and
  // `uncoloured(side)` hears of each neighbour still without colours, which will copy it when its
  // own turn comes. Both discs are unturned during the build, so quarters and sides agree.
  template <class Draw, class Uncoloured>
  static void chooseColours(Disc& disc, const Neighbours& neighbours, Draw draw,
                            Uncoloured uncoloured) {
    for (int d = 0; d < kSides; ++d) {
      const Disc* other = neighbours[static_cast<size_t>(d)];
      int32_t& colour = disc.pieColor[static_cast<size_t>(d)];
      if (other && other->discFilled) {
        colour = other->pieColor[static_cast<size_t>(opposite(d))];
      } else {
        colour = draw();
        if (other) uncoloured(d);
      }
    }
    disc.discFilled = true;
  }

  // The deal: a disc turned `turns` quarter turns from how it was coloured.
  static void deal(Disc& disc, int32_t turns);
  // Par: the quarter turns that bring every disc back, as dealt (the solver's turns on an
  // untouched grid; a player can finish under it where colours repeat).
  static int32_t par(std::span<const Disc* const> discs);
  // The move target for `starCount` stars: par, one and a half par (single precision, an exact
  // half to the even neighbour), twice par; 0 for any other count.
  static int movesForStars(int32_t par, int starCount);
  // The stars a level solved in `moves` earns: the most whose target it is within, else 0.
  static int starsFor(int32_t par, int32_t moves);

  // The grid of a level: `rows` x `columns` cells numbered row by row from the top left, the
  // listed ones occupied (a cell outside the grid is left out, a repeat counts once).
  Board(int rows, int columns, const std::vector<int32_t>& listed);
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  // The occupied cells, in order.
  const std::vector<int>& cells() const { return cells_; }
  bool occupied(int cell) const;
  // The cell next to `cell` towards `direction` if it is occupied, else -1.
  int neighbour(int cell, int direction) const;

  // Discs laid on the occupied cells (the caller's; the board only looks at them).
  void place(int cell, Disc& disc);
  // The disc placed on `cell`, or nullptr.
  const Disc* disc(int cell) const;
  Neighbours neighbours(int cell) const;
  // Every placed disc solved against its neighbours.
  bool solved() const;
  int32_t par() const;

 private:
  int rows_;
  int columns_;
  std::vector<bool> taken_;  // by cell
  std::vector<int> cells_;
  std::vector<Disc*> discs_;  // by cell; nullptr where empty or nothing is placed
};

}  // namespace pivora
