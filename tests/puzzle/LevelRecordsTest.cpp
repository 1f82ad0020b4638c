// What a level remembers, on plain values: undo's turns, the best result, and the level in
// progress in and out of the store's text, checked against the level's grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/Board.h"
#include "puzzle/LevelRecords.h"
#include "puzzle/SavedLevel.h"

namespace pivora {
namespace {

// Taking from an empty history gives an empty optional, so a caller can try an undo without asking
// for the size first.
TEST(MoveHistory, TakesTheLastTurnBackAndKeepsTheLatestOnes) {
  MoveHistory h;
  EXPECT_FALSE(h.takeLast().has_value());
  // Cell 4 is recorded twice on purpose: every turn is its own entry, so repeats are not merged.
  // Taking back gives 4, then 0, and leaves the first 4.
  for (int32_t cell : {4, 0, 4}) h.record(cell);
  EXPECT_EQ(h.takeLast(), 4);
  EXPECT_EQ(h.takeLast(), 0);
  EXPECT_EQ(h.size(), 1u);

  // One turn is still held, so these kKept + 5 make kKept + 6 in all and the six oldest must go.
  // The last i is kKept + 4, which gives the cell expected at the back.
  for (size_t i = 0; i < MoveHistory::kKept + 5; ++i) h.record(static_cast<int32_t>(i % 7));
  EXPECT_EQ(h.size(), MoveHistory::kKept);
  EXPECT_EQ(h.cells().back(), static_cast<int32_t>((MoveHistory::kKept + 4) % 7));

  // Two entries over the limit, with the 9 only at the end: if assign cut the tail instead of the
  // front, takeLast would give 1.
  std::vector<int32_t> many(MoveHistory::kKept + 2, 1);
  many.back() = 9;
  h.assign(many);
  EXPECT_EQ(h.size(), MoveHistory::kKept);
  EXPECT_EQ(h.takeLast(), 9);
}

TEST(LevelBest, FewestMovesAndMostStarsOverEverySolve) {
  const LevelBest none;
  EXPECT_FALSE(none.solved());
  // with() returns a new value, so each check below starts again from 20 moves and 1 star, not
  // from the result of the check before.
  const LevelBest first = none.with(20, 1);
  // The parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(first, (LevelBest{20, 1}));
  EXPECT_EQ(first.with(25, 2), (LevelBest{20, 2})) << "more stars, not fewer moves";
  EXPECT_EQ(first.with(12, 0), (LevelBest{12, 1})) << "fewer moves, not more stars";
  EXPECT_EQ(first.with(0, 3), (LevelBest{0, 3})) << "an undo back to a solved deal: no moves";
}

TEST(LevelBest, KeepsWhetherTheFewestMovesTookHints) {
  struct Case {
    const char* what;
    LevelBest was;
    int32_t moves;
    bool hints;
    LevelBest now;
  };
  // The mark belongs to the fewest moves. A lower count brings its own mark, an equal count can
  // clear the mark but not set it, and a higher count changes nothing. Stars stay at 1 so that
  // only moves and hints decide.
  const Case cases[] = {
      {"a first solve with hints", {}, 20, true, {20, 1, true}},
      {"fewer moves with hints take the best", {20, 1, false}, 15, true, {15, 1, true}},
      {"fewer moves without them clear the mark", {20, 1, true}, 15, false, {15, 1, false}},
      {"as few moves without help clear it", {20, 1, true}, 20, false, {20, 1, false}},
      {"as few with help leave it off", {20, 1, false}, 20, true, {20, 1, false}},
      {"more moves leave it as it was", {20, 1, true}, 30, false, {20, 1, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.was.with(c.moves, 1, c.hints), c.now) << c.what;
}

// The first level: 3 x 3, cells 0..6, coloured so that unturned it is solved.
Board firstLevel() { return Board(3, 3, {0, 1, 2, 3, 4, 5, 6}); }

// The tests below search for pieces of this level's encoded text, such as "moves 5" and
// "1:1111:12", so a value changed here must be changed there too.
SavedLevel sample() {
  SavedLevel s;
  s.world = 2;
  s.level = 41;
  s.rows = 3;
  s.columns = 3;
  s.moves = 5;
  s.solverRan = true;
  // One colour everywhere: the grid matches whatever the turns.
  for (int32_t cell = 0; cell < 7; ++cell)
    s.discs.push_back({cell, {1, 1, 1, 1}, cell % 4, (cell + 1) % 4});
  s.history = {4, 4, 0};
  return s;
}

TEST(SavedLevel, ReadsBackWhatItWrites) {
  const SavedLevel s = sample();
  const std::string text = s.encode();
  // rfind with position 0 can match only at the start, which makes this a prefix check; the rest
  // of the text is covered by reading it back.
  EXPECT_EQ(
      text.rfind("pivora-level 1 world 2 level 41 grid 3 3 moves 5 solver 1 discs 7 0:1111:01 ", 0),
      0u)
      << text;
  std::string why;
  const auto back = SavedLevel::decode(text, &why);
  ASSERT_TRUE(back.has_value()) << why;
  EXPECT_EQ(*back, s);
  EXPECT_EQ(back->misfit(firstLevel()), "");

  SavedLevel fresh = s;
  fresh.history.clear();
  fresh.moves = 0;
  fresh.solverRan = false;
  // An optional compared with a plain value is unequal when empty, so a refused text fails here
  // too. The reason may be left out by passing nullptr.
  EXPECT_EQ(SavedLevel::decode(fresh.encode(), nullptr), fresh);

  // A level of a date, with hints used: both words only where they have something to say.
  SavedLevel daily = s;
  daily.date = "2027-01-02";
  daily.hintsUsed = 2;
  const std::string dated = daily.encode();
  EXPECT_EQ(dated.rfind("pivora-level 1 world 2 level 41 date 2027-01-02 grid 3 3 moves 5 "
                        "solver 1 hints 2 discs 7 ",
                        0),
            0u)
      << dated;
  EXPECT_EQ(SavedLevel::decode(dated, &why), daily) << why;
}

TEST(SavedLevel, TextsItDidNotWriteAreRefusedWithAReason) {
  const std::string good = sample().encode();
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    // Only the first match is replaced. If the piece is not in the text, find gives npos and
    // replace throws std::out_of_range, so a stale case cannot pass unnoticed.
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  const std::vector<std::string> bad = {
      "",
      "hello",
      replaced("pivora-level 1", "pivora-level 2"),
      replaced("world 2", "world 5"),
      replaced("level 41", "level 100"),
      replaced("level 41", "level -1"),
      replaced("moves 5", "moves x"),
      replaced("moves 5", "moves 99999999999"),
      replaced("solver 1", "solver 2"),
      replaced("discs 7", "discs 8"),
      replaced("discs 7", "discs 10"),
      replaced("0:1111:01", "0:1141:01"),
      replaced("0:1111:01", "0:1111:04"),
      replaced("0:1111:01", "0:111:01"),
      replaced("0:1111:01", "0;1111:01"),
      replaced("1:1111:12", "0:1111:12"),  // out of cell order
      replaced("history 3", "history 4"),
      replaced("history 3 4 4 0", "history 3 4 4 x"),
      good + " 7",
      good.substr(0, good.size() - 2),
      replaced("level 41", "level 41 date"),
      replaced("level 41", "level 41 date 2027-1-02"),
      replaced("level 41", "level 41 date 2027-01-0x"),
      replaced("solver 1", "solver 1 hints"),
      replaced("solver 1", "solver 1 hints -1"),
  };
  for (const std::string& text : bad) {
    // Declared inside the loop, so a reason left by an earlier text cannot satisfy the check for
    // this one.
    std::string why;
    EXPECT_FALSE(SavedLevel::decode(text, &why).has_value()) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

TEST(SavedLevel, ALevelThatDoesNotFitItsGridSaysWhy) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; each one edits the
    // level it is handed.
    void (*edit)(SavedLevel&);
    const char* says;
  };
  // The edits keep clear of other faults where they can: the turn added on cell 7 makes four to
  // undo, still within the 5 moves, so the empty cell is what gets reported.
  const Case cases[] = {
      {"another grid", [](SavedLevel& s) { s.columns = 4; }, "grid of 3 x 4"},
      {"a disc too few", [](SavedLevel& s) { s.discs.pop_back(); }, "6 discs"},
      {"a disc on a hole", [](SavedLevel& s) { s.discs.back().cell = 8; }, "cell 8"},
      {"colours no turns match",
       [](SavedLevel& s) {
         s.discs[0].pieColor = {1, 2, 1, 1};
       },
       "no turns can match"},
      {"more undo than moves", [](SavedLevel& s) { s.moves = 2; }, "3 turns to undo in 2"},
      {"undo on a hole", [](SavedLevel& s) { s.history.push_back(7); }, "empty cell 7"},
  };
  for (const Case& c : cases) {
    // Each case edits a new sample, so the edits do not add up.
    SavedLevel s = sample();
    c.edit(s);
    EXPECT_NE(s.misfit(firstLevel()).find(c.says), std::string::npos)
        << c.what << ": " << s.misfit(firstLevel());
  }
}

}  // namespace
}  // namespace pivora
