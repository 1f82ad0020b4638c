// The puzzle's rules on plain discs, with no world: turns, the facing test, the colour choice,
// the deal and par, and a level's grid of cells.
#include "puzzle/Board.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace pivora {
namespace {

using Disc = Board::Disc;

// Fills a disc directly, without the colour choice, then deals it. The deal sets the starting turn
// as well as the current one, so a disc made with turns = 2 has both at 2.
Disc coloured(std::array<int32_t, 4> colours, int32_t turns = 0) {
  Disc d;
  d.pieColor = colours;
  d.discFilled = true;
  Board::deal(d, turns);
  return d;
}

TEST(Board, TurnsMoveThePieIndexOnAndComeHomeInFour) {
  Disc d = coloured({0, 1, 2, 3});
  // Row r holds (side + r) % 4 for the sides up, right, down, left: after one turn the up side
  // shows pie 1.
  const std::array<std::array<int32_t, 4>, 4> index = {
      {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}}};
  // Quarter turns still needed, (4 - r) % 4: three after one turn, and none when unturned rather
  // than four.
  const std::array<int32_t, 4> home = {0, 3, 2, 1};
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(d.actualRotaion, r);
    EXPECT_EQ(d.pieIndex, index[static_cast<size_t>(r)]) << "turn " << r;
    EXPECT_EQ(Board::turnsHome(d), home[static_cast<size_t>(r)]) << "turn " << r;
    Board::turn(d);
  }
  // The loop's last pass made the fourth turn, so the count must have wrapped to 0 instead of
  // reaching 4.
  EXPECT_EQ(d.actualRotaion, 0);
  EXPECT_EQ(d.initialRotaion, 0) << "a turn is not a deal";
}

TEST(Board, TurnBackUndoesATurnFromEveryOrientation) {
  for (int r = 0; r < 4; ++r) {
    Disc d = coloured({0, 1, 2, 3}, r);
    // A copy taken before the turn, so the comparison covers the pie index as well as the turn
    // count.
    const Disc before = d;
    Board::turn(d);
    Board::turnBack(d);
    EXPECT_EQ(d.actualRotaion, before.actualRotaion) << "turn " << r;
    EXPECT_EQ(d.pieIndex, before.pieIndex) << "turn " << r;
    EXPECT_EQ(d.initialRotaion, r) << "undo is not a deal";
  }
  Disc d = coloured({0, 1, 2, 3});
  Board::turnBack(d);
  EXPECT_EQ(d.actualRotaion, 3) << "back from unturned wraps to three quarters";
  EXPECT_EQ(d.pieIndex, (std::array<int32_t, 4>{3, 0, 1, 2}));
}

TEST(Board, SolvedComparesTheColoursThatFaceEachOther) {
  struct Case {
    const char* what;
    std::array<int32_t, 4> left;
    std::array<bool, 4> solvedAtTurn;  // the left disc turned 0..3, the right one unturned
  };
  const Case cases[] = {
      {"one colour all round", {1, 1, 1, 1}, {true, true, true, true}},
      {"two colours alternating", {0, 1, 0, 1}, {true, false, true, false}},
      {"four colours", {0, 1, 2, 3}, {true, false, false, false}},
      {"colour nowhere", {0, 2, 3, 0}, {false, false, false, false}},
  };
  // Side 3 is left, and unturned it shows pie 3. The left disc answers with its right side, pie (1
  // + r) % 4: for {0, 1, 0, 1} that is colour 1 at turn 0, a match, and colour 0 at turn 1, none.
  const Disc right = coloured({0, 0, 0, 1});  // shows colour 1 on its left side
  for (const Case& c : cases) {
    for (int r = 0; r < 4; ++r) {
      const Disc left = coloured(c.left, r);
      // Neighbours are passed as up, right, down, left, with null where there is none.
      EXPECT_EQ(Board::solved(left, {nullptr, &right, nullptr, nullptr}),
                c.solvedAtTurn[static_cast<size_t>(r)])
          << c.what << ", turn " << r;
      // The same pair asked from the other disc must give the same answer.
      EXPECT_EQ(Board::solved(right, {nullptr, nullptr, nullptr, &left}),
                c.solvedAtTurn[static_cast<size_t>(r)])
          << c.what << ", turn " << r;
    }
  }
  EXPECT_TRUE(Board::solved(coloured({0, 1, 2, 3}, 1), {})) << "no neighbour, nothing to match";
}

TEST(Board, ColourChoiceCopiesColouredNeighboursAndDrawsTheRest) {
  // Side 2 is down, so the colour to copy is 3, the one value here that no draw supplies.
  const Disc above = coloured({0, 0, 3, 0});  // its down side faces this disc
  Disc waiting;                               // the right neighbour, still uncoloured
  Disc d;
  std::vector<int32_t> draws = {2, 1, 0};  // handed out in side order: right, down, left
  std::vector<int> told;
  Board::chooseColours(
      d, {&above, &waiting, nullptr, nullptr},
      [&] {
        const int32_t next = draws.front();
        draws.erase(draws.begin());
        return next;
      },
      [&](int side) { told.push_back(side); });
  EXPECT_EQ(d.pieColor, (std::array<int32_t, 4>{3, 2, 1, 0}))
      << "up copied; right, down and left drawn";
  EXPECT_TRUE(d.discFilled);
  EXPECT_EQ(told, std::vector<int>{1}) << "only the uncoloured neighbour is told";
  // The choice reports an uncoloured neighbour through the callback but does not colour it.
  EXPECT_FALSE(waiting.discFilled);
}

TEST(Board, GridCellsAndNeighbours) {
  // 3 x 3, the centre and the bottom-right corner empty; out-of-grid cells and repeats ignored.
  const Board board(3, 3, {5, 0, 1, 2, 3, 5, 6, 7, 9, -1});
  // Cells come back sorted and without repeats, whatever order they were listed in. Numbers run
  // along the rows from 0 to 8, so 9 is the first one outside.
  EXPECT_EQ(board.cells(), (std::vector<int>{0, 1, 2, 3, 5, 6, 7}));
  EXPECT_FALSE(board.occupied(4));
  EXPECT_FALSE(board.occupied(9));
  struct Case {
    int cell;
    std::array<int, 4> neighbours;  // up, right, down, left
  };
  // A side gives -1 at the grid's edge and also where the next cell is empty. Cell 5 ends the
  // middle row: 2 is above it, 8 below and 4 to the left are empty, and 6 is not its right
  // neighbour although it is the next number.
  const Case cases[] = {{0, {-1, 1, 3, -1}},
                        {1, {-1, 2, -1, 0}},
                        {5, {2, -1, -1, -1}},
                        {7, {-1, -1, -1, 6}},
                        {4, {-1, -1, -1, -1}}};
  for (const Case& c : cases)
    for (int d = 0; d < 4; ++d)
      EXPECT_EQ(board.neighbour(c.cell, d), c.neighbours[static_cast<size_t>(d)])
          << "cell " << c.cell << ", side " << d;
  // With no columns there are no cells, even though 0 and 1 are listed.
  EXPECT_TRUE(Board(0, 4, {0, 1}).cells().empty());
}

TEST(Board, ColouredGridIsSolvedUnturnedAndParBringsItHome) {
  // The first 3 x 3 level: seven discs, cells 0..6 of a 3 x 3 grid.
  Board board(3, 3, {0, 1, 2, 3, 4, 5, 6});
  std::vector<Disc> discs(9);
  // The board refers to these discs and does not copy them: the deals and turns made on the vector
  // below show up in board.par() and board.solved(). The vector must therefore not be resized
  // after this. Nine entries let a cell number serve as the index.
  for (int cell : board.cells()) board.place(cell, discs[static_cast<size_t>(cell)]);
  int32_t next = 0;
  for (int cell : board.cells()) {
    // Going up through the cells, a disc copies from those above and to the left that are already
    // coloured, so facing sides match before any deal. Cell 0 draws 0, 1, 2, 3; cell 1 then takes
    // 1 on its left from cell 0's right side and draws the rest.
    Board::chooseColours(
        discs[static_cast<size_t>(cell)], board.neighbours(cell), [&] { return next++ % 4; },
        [](int) {});
  }
  EXPECT_TRUE(board.solved());

  // Dealt turns 1, 2, 3, 0, 1, 2, 3: par 3 + 2 + 1 + 0 + 3 + 2 + 1 = 12.
  const int32_t dealt[] = {1, 2, 3, 0, 1, 2, 3};
  for (size_t i = 0; i < 7; ++i) Board::deal(discs[i], dealt[i]);
  EXPECT_EQ(board.par(), 12);
  EXPECT_FALSE(board.solved());
  int32_t turns = 0;
  for (int cell : board.cells()) {
    Disc& d = discs[static_cast<size_t>(cell)];
    // The count is read once, before turning, because each turn lowers what turnsHome returns.
    for (int32_t n = Board::turnsHome(d); n > 0; --n, ++turns) Board::turn(d);
  }
  EXPECT_EQ(turns, 12);
  EXPECT_TRUE(board.solved());
  // All discs are back at turn 0 here, so a par worked out from the current turns would be 0.
  EXPECT_EQ(board.par(), 12) << "par is the deal's, not the turns since";
}

TEST(Board, StarTargets) {
  struct Case {
    int32_t par;
    int three, two, one;
  };
  // Two stars: one and a half par in single precision, an exact half to the even neighbour.
  for (const Case& c :
       {Case{0, 0, 0, 0}, Case{3, 3, 4, 6}, Case{5, 5, 8, 10}, Case{7, 7, 10, 14}}) {
    EXPECT_EQ(Board::movesForStars(c.par, 3), c.three) << "par " << c.par;
    // Halves show the rounding: 4.5 goes down to 4, 7.5 up to 8 and 10.5 down to 10.
    EXPECT_EQ(Board::movesForStars(c.par, 2), c.two) << "par " << c.par;
    EXPECT_EQ(Board::movesForStars(c.par, 1), c.one) << "par " << c.par;
    // Four is not a star count, so it has no target and gives 0.
    EXPECT_EQ(Board::movesForStars(c.par, 4), 0) << "par " << c.par;
  }
}

// A target is inclusive: 8 moves at par 5 still earn two stars and 9 earn one. At par 0 all three
// targets are 0, so no moves earn three stars and a single move earns none.
TEST(Board, StarsEarnedAreTheMostWhoseTargetTheMovesKeepTo) {
  struct Case {
    int32_t par, moves;
    int stars;
  };
  // Par 5: targets 5, 8 and 10.
  for (const Case& c : {Case{5, 0, 3}, Case{5, 5, 3}, Case{5, 6, 2}, Case{5, 8, 2}, Case{5, 9, 1},
                        Case{5, 10, 1}, Case{5, 11, 0}, Case{0, 0, 3}, Case{0, 1, 0}})
    EXPECT_EQ(Board::starsFor(c.par, c.moves), c.stars) << "par " << c.par << ", " << c.moves;
}

}  // namespace
}  // namespace pivora
