// The exact solver of a board as it stands: every arrangement of turns that solves the grid, the
// nearest one in taps, the discs whose turn is forced and how deep the deduction goes. It reads
// only the board's colours and turns, never the deal, so it is right wherever the player stands.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "puzzle/Board.h"

namespace pivora {

// Works out the board it is given once, when it is made; every question after that is asked of
// that board (the discs may change afterwards: it keeps its own copy of what it needs).
//
// What counts as one arrangement: the judge compares colours on the sides that have a
// neighbour, so two turns of a disc that show the same colours on every such side (a disc of one
// colour, a disc whose colours repeat every half turn, the outward quarters of an edge disc) are
// the same arrangement for every answer here. Of such turns the solver always gives the one
// fewest taps away. A grid with "one solution" is one whose solved look the player cannot vary.
//
// Discs are numbered by their place in `board.cells()`; a cell on which no disc is placed is no
// disc (its turn is -1 in the answers). The search needs a few bytes a disc, however far it
// goes: it narrows one set of four-bit domains and undoes its steps from a trail.
class BoardSolver {
 public:
  enum class Count { none, one, several };

  struct Analysis {
    Count count = Count::none;
    // By disc: the turn (actualRotaion) in the nearest solution and the counter-clockwise taps
    // from the board's turn to it; -1 and 0 when there is no solution.
    std::vector<int32_t> nearest;
    std::vector<int32_t> taps;
    int32_t totalTaps = 0;
    // By disc: the same turn in every solution.
    std::vector<bool> forced;
    // By disc: the round of the deduction after which it had one turn left (0: it never had a
    // choice), or -1 when the deduction alone leaves it open (search settles it, or it is free).
    std::vector<int32_t> settledInRound;
    // The depth of deduction: rounds in which every disc, looking at its neighbours' turns still
    // possible at the start of the round, gave up the turns none of them allow, until a round
    // changes nothing. It is counted from every turn possible, whatever the board shows now.
    int32_t rounds = 0;
    // The deduction alone settles every disc: one solution, and no guess is needed to find it.
    bool deducedAlone = false;
    // Choices a search that deduces after each of them makes before it finds a solution, the
    // smallest domain first (0 when deducedAlone): with the rounds, how hard the board is.
    int64_t guesses = 0;

    // The disc a hint should show, or -1 when every disc is where the nearest solution has it:
    // a wrong one; of those, one the deduction settles, earliest round first; then one forced
    // only through search; then any; the lowest number among equals.
    int hintDisc() const;
  };

  // The nearest solution is read from a table over the discs that touch both the discs decided
  // and those still open, built disc by disc; it stores four bytes an entry. A group of discs
  // whose table would hold more than `tableEntries` is searched instead, branch and bound,
  // which needs no table but can take far longer on large groups. The game's deals of four
  // colours stay far below the limit (at most 303 entries over 100,000 deals of the largest
  // grid; two-colour boards, where the search alone takes seconds, 37,221).
  static constexpr size_t kTableEntries = size_t{1} << 18;
  explicit BoardSolver(const Board& board, size_t tableEntries = kTableEntries);

  int discs() const { return static_cast<int>(cells_.size()); }
  // The cell of disc `i`.
  int cell(int i) const { return cells_[static_cast<size_t>(i)]; }

  // None, one or several, with no more search than that takes: for a generator's inner loop.
  Count count();
  // The number of arrangements, counted up to `limit` and no further (limit >= 1).
  uint64_t countUpTo(uint64_t limit);
  // Up to `limit` arrangements, each a turn by disc.
  std::vector<std::vector<int32_t>> solutions(size_t limit);
  // Everything at once: the nearest solution, the forced discs and the depth.
  Analysis analyse();

 private:
  using Mask = uint8_t;
  static constexpr int kNone = -1;

  struct Disc {
    std::array<int, 4> neighbour{kNone, kNone, kNone, kNone};
    // support[d][r]: the neighbour's turns that match this disc's side d when it shows turn r.
    std::array<std::array<Mask, 4>, 4> support{};
    std::array<int32_t, 4> taps{};  // to each turn from the board's turn
    Mask start = 0;                 // one turn of each look, the fewest taps away
    bool placed = false;
  };

  // The deduction from the start, round by round; false when a disc has no turn left.
  bool deduce(std::vector<int32_t>* settledInRound, int32_t* rounds);
  // Narrows every disc queued and those whose support it took; false on an empty domain.
  bool propagate();
  bool assign(int i, int turn);
  void set(int i, Mask m);
  void undo(size_t mark);
  // The open discs (more than one turn left) in groups that constrain each other; discs of two
  // groups never do, so each is searched alone and the answers multiply.
  std::vector<std::vector<int>> groups() const;
  int choose(const std::vector<int>& group) const;
  int32_t lowerBound(const std::vector<int>& group) const;
  void nearestIn(const std::vector<int>& group, int32_t& best, std::vector<int32_t>& bestTurns);
  // The nearest solution of a group from the table; false when the table would outgrow its
  // limit (nothing in `turns` is then changed).
  bool nearestByTable(const std::vector<int>& group, std::vector<int32_t>& turns);
  uint64_t countIn(const std::vector<int>& group, uint64_t limit);
  bool anyIn(const std::vector<int>& group, std::vector<Mask>* seen, int64_t* nodes);
  void enumerate(std::vector<std::vector<int32_t>>& out, size_t limit);

  size_t tableEntries_;
  std::vector<int> cells_;
  std::vector<Disc> disc_;
  std::vector<Mask> domain_;
  std::vector<std::pair<int, Mask>> trail_;
  std::vector<int> queue_;
  std::vector<bool> queued_;
  std::vector<int> position_;  // in the group the table is built for, else -1
};

}  // namespace pivora
