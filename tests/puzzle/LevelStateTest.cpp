// The level in play as a plain value, with no world: turns, undo, the deal, and the kept level
// out of it and back in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/LevelState.h"

namespace pivora {
namespace {

// A 2 x 2 grid with one hole (cell 3): three discs of one colour each side that faces another,
// so every turn of them matches and the solved test rests on the turns alone where colours differ.
LevelState small() {
  LevelState s = LevelState::ofGrid(2, 2, {0, 1, 2, 2, 9});
  s.world = 1;
  s.level = 7;
  for (Board::Disc& d : s.discs) {
    d.pieColor = {0, 1, 2, 3};
    d.discFilled = true;
  }
  // Facing pairs: cell 0 right (1) with cell 1 left (3); cell 0 down (2) with cell 2 up (0).
  s.discs[1].pieColor = {0, 1, 2, 1};
  s.discs[2].pieColor = {2, 1, 2, 3};
  return s;
}

TEST(LevelState, LaysTheGridOutAsTheBoardDoes) {
  const LevelState s = small();
  EXPECT_EQ(s.cells, (std::vector<int32_t>{0, 1, 2})) << "outside the grid left out, repeat once";
  ASSERT_EQ(s.discs.size(), 3u);
  EXPECT_NE(s.disc(2), nullptr);
  EXPECT_EQ(s.disc(3), nullptr);
  EXPECT_EQ(s.disc(-1), nullptr);
  EXPECT_TRUE(s.solved());
}

TEST(LevelState, TheDealSetsTurnsAndParAndStartsAfresh) {
  LevelState s = small();
  s.moves = 9;
  s.history.record(0);
  s.solverRan = true;
  s.hintsUsed = 2;
  s.deal({1, 0, 3});
  EXPECT_EQ(s.disc(0)->actualRotaion, 1);
  EXPECT_EQ(s.disc(0)->initialRotaion, 1);
  EXPECT_EQ(s.disc(2)->pieIndex, (std::array<int32_t, 4>{3, 0, 1, 2}));
  EXPECT_EQ(s.par, 3 + 0 + 1);
  EXPECT_EQ(s.par, s.dealtPar());
  EXPECT_EQ(s.moves, 0);
  EXPECT_TRUE(s.history.empty());
  EXPECT_FALSE(s.solverRan);
  EXPECT_EQ(s.hintsUsed, 0);
  EXPECT_FALSE(s.solved());
}

TEST(LevelState, TurnsCountAndOnlyThePlayersCanBeUndone) {
  LevelState s = small();
  s.deal({1, 0, 0});
  EXPECT_FALSE(s.canUndo());
  EXPECT_FALSE(s.undo().has_value());

  EXPECT_TRUE(s.turn(2, LevelState::Mover::Player));
  EXPECT_TRUE(s.turn(0, LevelState::Mover::Solver));
  EXPECT_TRUE(s.turn(1, LevelState::Mover::Player));
  EXPECT_FALSE(s.turn(3, LevelState::Mover::Player)) << "no disc on the hole";
  EXPECT_EQ(s.moves, 3);
  EXPECT_EQ(s.history.cells(), (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(s.disc(1)->actualRotaion, 1);

  EXPECT_EQ(s.undo(), 1);
  EXPECT_EQ(s.disc(1)->actualRotaion, 0);
  EXPECT_EQ(s.disc(1)->pieIndex, (std::array<int32_t, 4>{0, 1, 2, 3}));
  EXPECT_EQ(s.moves, 2);
  EXPECT_EQ(s.undo(), 2);
  EXPECT_EQ(s.disc(2)->actualRotaion, 0);
  EXPECT_FALSE(s.undo().has_value()) << "the solver's turn is not the player's to take back";
  EXPECT_EQ(s.disc(0)->actualRotaion, 2);
  EXPECT_EQ(s.moves, 1);

  // The count never goes below 0, whatever it was told.
  s.history.record(2);
  s.moves = 0;
  EXPECT_EQ(s.undo(), 2);
  EXPECT_EQ(s.moves, 0);
}

TEST(LevelState, ACompletedLevelRecordsAndUndoesNothing) {
  LevelState s = small();
  s.deal({0, 0, 1});
  s.turn(2, LevelState::Mover::Player);
  s.completed = true;
  s.turn(2, LevelState::Mover::Player);
  EXPECT_EQ(s.moves, 2);
  EXPECT_EQ(s.history.size(), 1u);
  EXPECT_FALSE(s.canUndo());
  EXPECT_FALSE(s.undo().has_value());
}

TEST(LevelState, AKeptLevelComesBackWhole) {
  LevelState played = small();
  played.date = "2027-01-02";
  played.deal({1, 2, 3});
  played.turn(0, LevelState::Mover::Player);
  played.turn(2, LevelState::Mover::Player);
  played.hintsUsed = 1;
  const SavedLevel kept = played.kept();
  EXPECT_EQ(kept.date, "2027-01-02");
  EXPECT_EQ(kept.discs.size(), 3u);
  EXPECT_EQ(SavedLevel::decode(kept.encode(), nullptr), kept);

  LevelState fresh = small();
  fresh.date = "2027-01-02";
  fresh.deal({0, 0, 0});
  std::string why;
  ASSERT_TRUE(fresh.restore(kept, &why)) << why;
  EXPECT_EQ(fresh.kept(), kept);
  EXPECT_EQ(fresh.par, played.par);
  EXPECT_EQ(fresh.history.cells(), (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(fresh.disc(0)->pieIndex, played.disc(0)->pieIndex);
  EXPECT_EQ(fresh.undo(), 2);
}

TEST(LevelState, AKeptLevelOfAnotherLevelOrThatDoesNotFitChangesNothing) {
  LevelState played = small();
  played.deal({1, 2, 3});
  played.turn(1, LevelState::Mover::Player);
  struct Case {
    const char* what;
    void (*edit)(SavedLevel&);
    bool otherLevel;
    const char* says;
  };
  const Case cases[] = {
      {"another level", [](SavedLevel& k) { k.level = 8; }, true, "world 1 level 8"},
      {"another world", [](SavedLevel& k) { k.world = 0; }, true, "world 0 level 7"},
      {"a date's level", [](SavedLevel& k) { k.date = "2027-01-02"; }, true, "2027-01-02"},
      {"another grid", [](SavedLevel& k) { k.rows = 3; }, false, "grid of 3 x 2"},
      {"colours no turns match",
       [](SavedLevel& k) {
         k.discs[1].pieColor = {0, 1, 2, 0};
       },
       false, "no turns can match"},
      // Turns that no deal and undo's history leave: one tap would then store a best of a move.
      {"a disc turned past its history",
       [](SavedLevel& k) { k.discs[0].actualRotaion = (k.discs[0].actualRotaion + 1) % 4; }, false,
       "disc 0 stands at"},
      {"moves its history does not hold", [](SavedLevel& k) { k.moves += 3; }, false,
       "4 moves with 1 turn to undo"},
      {"a move count past the counter's", [](SavedLevel& k) { k.moves = 2147483647; }, false,
       "moves"},
  };
  for (const Case& c : cases) {
    SavedLevel kept = played.kept();
    c.edit(kept);
    LevelState fresh = small();
    fresh.deal({0, 0, 0});
    const SavedLevel before = fresh.kept();
    std::string why;
    bool other = !c.otherLevel;
    EXPECT_FALSE(fresh.restore(kept, &why, &other)) << c.what;
    EXPECT_EQ(other, c.otherLevel) << c.what;
    EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
    EXPECT_EQ(fresh.kept(), before) << c.what;
  }
  // Killed while the solver worked: its turns bring discs home and are in no history.
  SavedLevel solving = played.kept();
  solving.solverRan = true;
  solving.moves += 2;
  solving.discs[2].actualRotaion = 0;
  LevelState fresh = small();
  fresh.deal({0, 0, 0});
  std::string why;
  EXPECT_TRUE(fresh.restore(solving, &why)) << why;
}

// The move count stays within what the counter holds, whatever a kept level brought.
TEST(LevelState, TheMoveCountStopsAtItsLargest) {
  LevelState s = small();
  s.deal({1, 2, 3});
  s.moves = SavedLevel::kMaxMoves;
  s.solverRan = true;
  ASSERT_TRUE(s.turn(0, LevelState::Mover::Solver));
  ASSERT_TRUE(s.turn(1, LevelState::Mover::Player));
  EXPECT_EQ(s.moves, SavedLevel::kMaxMoves);
  EXPECT_EQ(s.undo(), 1);
  EXPECT_EQ(s.moves, SavedLevel::kMaxMoves - 1);
  // Read back, a count beyond it is not a kept level.
  SavedLevel k = s.kept();
  k.moves = SavedLevel::kMaxMoves;
  std::string text = k.encode();
  EXPECT_TRUE(SavedLevel::decode(text, nullptr).has_value());
  const std::string at = "moves " + std::to_string(SavedLevel::kMaxMoves);
  text.replace(text.find(at), at.size(), "moves 2147483647");
  std::string why;
  EXPECT_FALSE(SavedLevel::decode(text, &why).has_value());
  EXPECT_NE(why.find("move count"), std::string::npos) << why;
  // The version is read exactly: zeros before it make another version's text.
  text = k.encode();
  text.replace(0, std::string("pivora-level 1").size(), "pivora-level 0000000001");
  EXPECT_FALSE(SavedLevel::decode(text, &why).has_value());
  EXPECT_NE(why.find("another version"), std::string::npos) << why;
}

}  // namespace
}  // namespace pivora
