// The exact solver on plain boards, with no world: hand-made boards whose answers are known,
// and every small board against a brute force that tries each of the 4^n arrangements.
#include "puzzle/BoardSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "assets/LevelCatalogue.h"
#include "puzzle/LevelModel.h"
#include "support/PlainDeal.h"

namespace pivora {
namespace {

using Count = BoardSolver::Count;
using Colours = std::array<int32_t, 4>;

// A board laid out by hand: its discs on the listed cells, in cell order, each with its
// quarters' colours and the turn it shows.
struct HandBoard {
  Board board;
  std::vector<Board::Disc> discs;
  HandBoard(int rows, int columns, const std::vector<int32_t>& cells,
            const std::vector<Colours>& colours, const std::vector<int32_t>& turns)
      : board(rows, columns, cells), discs(board.cells().size()) {
    for (size_t i = 0; i < discs.size(); ++i) {
      discs[i].pieColor = colours[i];
      discs[i].discFilled = true;
      Board::deal(discs[i], turns[i]);
      board.place(board.cells()[i], discs[i]);
    }
  }
};

std::vector<int32_t> allCells(int rows, int columns) {
  std::vector<int32_t> out;
  for (int32_t c = 0; c < rows * columns; ++c) out.push_back(c);
  return out;
}

// The answers the slow way: every arrangement of turns tried on the board's own rules. Two
// turns of a disc that show the same colours on each side with a neighbour are one arrangement,
// named by the one fewer taps away, as the solver names it.
struct BruteForce {
  std::set<std::vector<int32_t>> solutions;
  int32_t nearestTaps = -1;

  explicit BruteForce(const Board& board, std::vector<Board::Disc>& discs) {
    const size_t n = discs.size();
    std::vector<int32_t> start(n), turns(n, 0);
    for (size_t i = 0; i < n; ++i) start[i] = discs[i].actualRotaion;
    auto taps = [&](size_t i, int32_t turn) { return (turn - start[i] + 4) % 4; };
    auto shows = [&](size_t i, int side, int32_t turn) {
      return discs[i].pieColor[static_cast<size_t>((side + turn) % 4)];
    };
    // The name of a disc's turn: of the turns that look alike to its neighbours, the nearest.
    auto name = [&](size_t i, int32_t turn) {
      int32_t best = turn;
      for (int32_t other = 0; other < 4; ++other) {
        bool alike = true;
        for (int s = 0; s < 4; ++s)
          if (board.neighbour(board.cells()[i], s) >= 0)
            alike &= shows(i, s, other) == shows(i, s, turn);
        if (alike && taps(i, other) < taps(i, best)) best = other;
      }
      return best;
    };
    for (;;) {
      for (size_t i = 0; i < n; ++i) {
        discs[i].actualRotaion = turns[i];
        Board::updatePieIndex(discs[i]);
      }
      if (board.solved()) {
        std::vector<int32_t> named(n);
        int32_t total = 0;
        for (size_t i = 0; i < n; ++i) {
          named[i] = name(i, turns[i]);
          total += taps(i, turns[i]);
        }
        solutions.insert(named);
        if (nearestTaps < 0 || total < nearestTaps) nearestTaps = total;
      }
      size_t k = 0;
      while (k < n && ++turns[k] == 4) turns[k++] = 0;
      if (k == n) break;
    }
    for (size_t i = 0; i < n; ++i) {
      discs[i].actualRotaion = start[i];
      Board::updatePieIndex(discs[i]);
    }
  }

  Count count() const {
    return solutions.empty() ? Count::none : solutions.size() == 1 ? Count::one : Count::several;
  }
  bool forced(size_t i) const {
    std::set<int32_t> turns;
    for (const auto& s : solutions) turns.insert(s[i]);
    return turns.size() == 1;
  }
};

void expectAs(const BruteForce& slow, const Board& board, const std::vector<Board::Disc>& discs,
              size_t table, const std::string& what) {
  BoardSolver solver(board, table);
  const BoardSolver::Analysis a = solver.analyse();
  ASSERT_EQ(a.count, slow.count()) << what;
  EXPECT_EQ(solver.count(), slow.count()) << what;
  for (uint64_t limit : {1u, 2u, 3u, 1000000u}) {
    EXPECT_EQ(solver.countUpTo(limit), std::min<uint64_t>(limit, slow.solutions.size()))
        << what << ", limit " << limit;
  }
  const auto listed = solver.solutions(100000);
  EXPECT_EQ(std::set<std::vector<int32_t>>(listed.begin(), listed.end()), slow.solutions) << what;
  EXPECT_EQ(listed.size(), slow.solutions.size()) << what << ": an arrangement listed twice";
  if (slow.solutions.empty()) {
    EXPECT_EQ(a.hintDisc(), -1) << what;
    return;
  }
  EXPECT_TRUE(slow.solutions.count(a.nearest)) << what << ": the nearest is no solution";
  EXPECT_EQ(a.totalTaps, slow.nearestTaps) << what;
  int32_t sum = 0;
  for (size_t i = 0; i < discs.size(); ++i) {
    EXPECT_EQ(a.taps[i], (a.nearest[i] - discs[i].actualRotaion + 4) % 4) << what << ", disc " << i;
    sum += a.taps[i];
    EXPECT_EQ(a.forced[i], slow.forced(i)) << what << ", disc " << i;
    if (a.settledInRound[i] >= 0) {
      EXPECT_TRUE(a.forced[i]) << what << ", disc " << i;
    }
  }
  EXPECT_EQ(sum, a.totalTaps) << what;
  EXPECT_EQ(a.deducedAlone, a.guesses == 0 && a.count == Count::one &&
                                std::all_of(a.settledInRound.begin(), a.settledInRound.end(),
                                            [](int32_t r) { return r >= 0; }))
      << what;
  const int hint = a.hintDisc();
  if (a.totalTaps == 0) {
    EXPECT_EQ(hint, -1) << what;
  } else {
    ASSERT_GE(hint, 0) << what;
    EXPECT_GT(a.taps[static_cast<size_t>(hint)], 0) << what;
  }
}

// Every answer of the solver against the brute force, with the nearest solution read from the
// table and, as on groups too large for it, searched for without one.
void expectAsBruteForce(const Board& board, std::vector<Board::Disc>& discs,
                        const std::string& what) {
  const BruteForce slow(board, discs);
  for (const size_t table : {BoardSolver::kTableEntries, size_t{0}}) {
    expectAs(slow, board, discs, table, what + (table ? "" : ", without the table"));
  }
}

TEST(BoardSolver, HandMadeBoardsWithKnownAnswers) {
  struct Case {
    const char* what;
    int rows, columns;
    std::vector<Colours> colours;
    std::vector<int32_t> turns;
    Count count;
    std::vector<int32_t> nearest;  // empty when there is none
    int32_t totalTaps;
    std::vector<bool> forced;
    std::vector<int32_t> settledInRound;
    int32_t rounds;
  };
  const Case cases[] = {
      // The left disc can match colour 2 in one tap or colour 0 in three; the right one shows 2
      // after one tap and 0 as it is, so two taps beat three.
      {"two ways to match, the nearer one a tap on each",
       1,
       2,
       {{0, 1, 2, 3}, {2, 0, 0, 0}},
       {0, 0},
       Count::several,
       {1, 1},
       2,
       {false, false},
       {-1, -1},
       1},
      // Every colour can face every colour: four solutions, and the board shows one of them,
      // which is not the one it was dealt from.
      {"solved as it stands, one of four ways",
       1,
       2,
       {{0, 1, 2, 3}, {0, 2, 1, 3}},
       {2, 0},
       Count::several,
       {2, 0},
       0,
       {false, false},
       {-1, -1},
       0},
      // The right disc shows 1 whatever it does, so the middle one must show 1 to the right,
      // and then 3 to the left, which the left disc shows after two taps.
      {"a line deduced from its end",
       1,
       3,
       {{0, 1, 2, 3}, {0, 1, 2, 3}, {1, 1, 1, 1}},
       {0, 1, 0},
       Count::one,
       {2, 0, 0},
       5,
       {true, true, true},
       {2, 1, 0},
       2},
      // One colour everywhere: every turn is the same arrangement, already solved.
      {"one colour on every quarter",
       2,
       2,
       {{3, 3, 3, 3}, {3, 3, 3, 3}, {3, 3, 3, 3}, {3, 3, 3, 3}},
       {0, 1, 2, 3},
       Count::one,
       {0, 1, 2, 3},
       0,
       {true, true, true, true},
       {0, 0, 0, 0},
       0},
      // Half turns look alike: the upper disc's nearest look is one tap away, not three.
      {"colours repeating every half turn",
       2,
       1,
       {{0, 1, 0, 1}, {1, 1, 1, 1}},
       {0, 0},
       Count::one,
       {1, 0},
       1,
       {true, true},
       {1, 0},
       1},
      {"no colour in common",
       1,
       2,
       {{0, 0, 0, 0}, {1, 1, 1, 1}},
       {0, 0},
       Count::none,
       {},
       0,
       {false, false},
       {0, 0},
       1},
      // Every turn left to each disc matches some turn left to each neighbour, so only search
      // finds that none fits them all.
      {"no solution, and deduction cannot tell",
       2,
       3,
       {{1, 0, 0, 0}, {1, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}, {0, 0, 0, 1}, {0, 1, 1, 1}},
       {0, 0, 0, 0, 0, 0},
       Count::none,
       {},
       0,
       {false, false, false, false, false, false},
       {},
       -1},
      // The top left disc has two turns left after deduction, yet only one of them is in any
      // solution; the two solutions differ elsewhere.
      {"forced only through search",
       2,
       2,
       {{1, 0, 1, 2}, {0, 1, 1, 1}, {2, 0, 1, 2}, {0, 1, 2, 0}},
       {0, 0, 0, 0},
       Count::several,
       {},
       -1,
       {true, false, false, false},
       {},
       -1},
  };
  for (const Case& c : cases) {
    HandBoard hand(c.rows, c.columns, allCells(c.rows, c.columns), c.colours, c.turns);
    BoardSolver solver(hand.board);
    const BoardSolver::Analysis a = solver.analyse();
    EXPECT_EQ(a.count, c.count) << c.what;
    if (c.count == Count::none) {
      EXPECT_EQ(a.nearest, std::vector<int32_t>(c.colours.size(), -1)) << c.what;
    } else if (!c.nearest.empty()) {
      EXPECT_EQ(a.nearest, c.nearest) << c.what;
      EXPECT_EQ(a.totalTaps, c.totalTaps) << c.what;
    }
    if (c.count != Count::none) {
      EXPECT_EQ(a.forced, c.forced) << c.what;
    }
    if (!c.settledInRound.empty()) {
      EXPECT_EQ(a.settledInRound, c.settledInRound) << c.what;
    }
    if (c.rounds >= 0) {
      EXPECT_EQ(a.rounds, c.rounds) << c.what;
    }
    expectAsBruteForce(hand.board, hand.discs, c.what);
  }
}

TEST(BoardSolver, DepthAndTheHintsFirstChoiceOnALongLine) {
  // A line of seven four-colour discs ending in a one-colour disc: each round of deduction
  // settles one more disc from the right, so the depth is the line's length less one, and the
  // first hint is the wrong disc nearest the end the deduction starts from.
  const int n = 7;
  std::vector<Colours> colours(n, Colours{0, 1, 2, 3});
  colours.back() = {1, 1, 1, 1};
  std::vector<int32_t> turns(n, 3);
  turns[n - 2] = 0;  // already right: the middle disc shows 1 to the right at turn 0
  HandBoard hand(1, n, allCells(1, n), colours, turns);
  BoardSolver solver(hand.board);
  const BoardSolver::Analysis a = solver.analyse();
  ASSERT_EQ(a.count, Count::one);
  EXPECT_TRUE(a.deducedAlone);
  EXPECT_EQ(a.guesses, 0);
  EXPECT_EQ(a.rounds, n - 1);
  for (int i = 0; i < n; ++i) EXPECT_EQ(a.settledInRound[static_cast<size_t>(i)], n - 1 - i) << i;
  EXPECT_EQ(a.taps[static_cast<size_t>(n - 2)], 0);
  EXPECT_EQ(a.hintDisc(), n - 3) << "the wrong disc the deduction reaches first";

  // The same hint prefers a settled disc over one forced only through search, and that over a
  // free one, whatever their numbers.
  BoardSolver::Analysis tiers;
  tiers.taps = {1, 1, 1, 0};
  tiers.forced = {false, true, true, true};
  tiers.settledInRound = {-1, -1, 4, 0};
  EXPECT_EQ(tiers.hintDisc(), 2);
  tiers.settledInRound[2] = -1;
  EXPECT_EQ(tiers.hintDisc(), 1);
  tiers.forced[1] = tiers.forced[2] = false;
  EXPECT_EQ(tiers.hintDisc(), 0);
}

TEST(BoardSolver, HolesAndDiscsLeftUnplacedAreNoDiscs) {
  // A 3 x 3 ring round an empty middle, and a cell listed but given no disc.
  const std::vector<int32_t> ring = {0, 1, 2, 3, 5, 6, 7, 8};
  std::mt19937 random(5);
  test::PlainDeal deal(3, 3, ring, random);
  expectAsBruteForce(deal.board, deal.discs, "a ring");

  Board partial(1, 3, {0, 1, 2});
  Board::Disc left, right;
  left.pieColor = {0, 1, 2, 3};
  right.pieColor = {2, 2, 2, 2};
  partial.place(0, left);
  partial.place(2, right);
  BoardSolver solver(partial);
  const BoardSolver::Analysis a = solver.analyse();
  EXPECT_EQ(a.count, Count::one) << "neither disc faces another: any turn will do";
  EXPECT_EQ(a.nearest, (std::vector<int32_t>{0, -1, 0}));
  EXPECT_EQ(a.totalTaps, 0);
}

// Every shape of up to nine discs that fits a 3 x 3 grid, and the full lines and blocks of up to
// nine, each dealt three ways: a deal of four colours as the game deals (always solvable), a
// deal of two colours (many solutions), and quarters drawn with no deal at all
// (often none).
TEST(BoardSolver, EveryBoardOfUpToNineDiscsAsBruteForce) {
  struct Shape {
    int rows, columns;
    std::vector<int32_t> cells;
  };
  std::vector<Shape> shapes;
  for (int mask = 1; mask < (1 << 9); ++mask) {
    Shape s{3, 3, {}};
    for (int c = 0; c < 9; ++c)
      if (mask & (1 << c)) s.cells.push_back(c);
    shapes.push_back(s);
  }
  for (int columns = 4; columns <= 9; ++columns)
    shapes.push_back({1, columns, allCells(1, columns)});
  shapes.push_back({2, 4, allCells(2, 4)});
  shapes.push_back({4, 2, allCells(4, 2)});
  shapes.push_back({9, 1, allCells(9, 1)});

  std::mt19937 random(19);
  int unsolvable = 0, several = 0, one = 0;
  for (const Shape& s : shapes) {
    for (int way = 0; way < 3; ++way) {
      test::PlainDeal deal(s.rows, s.columns, s.cells, random);
      if (way > 0) {
        for (Board::Disc& d : deal.discs) {
          for (int q = 0; q < 4; ++q) {
            int32_t& c = d.pieColor[static_cast<size_t>(q)];
            c = way == 1 ? c % 2 : static_cast<int32_t>(random() % 4);
          }
        }
      }
      const std::string what = std::to_string(s.rows) + "x" + std::to_string(s.columns) + " with " +
                               std::to_string(s.cells.size()) + " discs, way " +
                               std::to_string(way);
      expectAsBruteForce(deal.board, deal.discs, what);
      if (HasFatalFailure()) return;
      const Count c = BoardSolver(deal.board).count();
      unsolvable += c == Count::none;
      several += c == Count::several;
      one += c == Count::one;
    }
  }
  // The check means something only if all three kinds of board came up often.
  EXPECT_GT(unsolvable, 100);
  EXPECT_GT(several, 100);
  EXPECT_GT(one, 100);
}

// The levels themselves, far past brute force: a deal of each is solvable, the nearest solution
// is a solution and no further than the deal's own way back, the table and the search find it
// as near, and the count agrees with the analysis.
TEST(BoardSolver, EveryShippedLevelDealtIsSolvedNoFurtherThanItsPar) {
  std::mt19937 random(7);
  for (const char* entry : content::levelCatalogue()) {
    const LevelModel level(entry);
    test::PlainDeal deal(level, random);
    BoardSolver solver(deal.board);
    const BoardSolver::Analysis a = solver.analyse();
    ASSERT_NE(a.count, Count::none) << entry;
    EXPECT_EQ(solver.count(), a.count) << entry;
    EXPECT_LE(a.totalTaps, deal.board.par()) << entry;
    const BoardSolver::Analysis searched = BoardSolver(deal.board, 0).analyse();
    EXPECT_EQ(searched.totalTaps, a.totalTaps) << entry << ": the table and the search disagree";
    EXPECT_EQ(searched.forced, a.forced) << entry;
    for (size_t i = 0; i < deal.discs.size(); ++i) {
      for (int t = 0; t < a.taps[i]; ++t) Board::turn(deal.discs[i]);
    }
    EXPECT_TRUE(deal.board.solved()) << entry;
  }
}

}  // namespace
}  // namespace pivora
