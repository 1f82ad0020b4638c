// The daily puzzle as a pure function of the date: ten years of consecutive dates, each with one
// solution that deduction alone reaches, in its weekday's band, and unlike every other date's.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "assets/LevelCatalogue.h"
#include "engine/Calendar.h"
#include "puzzle/BoardSolver.h"
#include "puzzle/DailyPuzzle.h"
#include "puzzle/LevelModel.h"

namespace pivora {
namespace {

// The puzzle without its date line: the grid, the colours and the deal.
std::string content(const DailyPuzzle& p) {
  const std::string text = p.text();
  return text.substr(text.find(" grid "));
}

TEST(DailyPuzzle, TenYearsOfDatesEachUniqueInItsBandAndUnlikeTheOthers) {
  const int32_t first = Calendar::dayNumber({2027, 1, 1});
  std::map<std::string, int32_t> seen;
  uint64_t fingerprint = 1469598103934665603ull;  // FNV-1a over every date's text
  for (int32_t day = first; day < first + 3650; ++day) {
    const DailyPuzzle p = DailyPuzzle::of(day);
    const std::string date = Calendar::format(Calendar::dateOf(day));
    const DailyBand& band = DailyPuzzle::band(Calendar::weekday(day));
    ASSERT_EQ(p.state.date, date);
    ASSERT_FALSE(p.outsideBand) << date;

    // Laid on a shipped level's grid from the weekday's stretch of the schedule.
    ASSERT_GE(p.entry, band.firstEntry) << date;
    ASSERT_LE(p.entry, band.lastEntry) << date;
    const LevelModel level(content::levelCatalogue()[static_cast<size_t>(p.entry)]);
    ASSERT_EQ(p.state.rows, level.rowCount) << date;
    ASSERT_EQ(p.state.columns, level.columnCount) << date;
    ASSERT_EQ(p.state.cells.size(), level.discIndex.size()) << date;

    // Coloured solved: every disc turned home, the grid matches.
    LevelState home = p.state;
    home.deal(std::vector<int32_t>(home.discs.size(), 0));
    ASSERT_TRUE(home.solved()) << date;

    // What the solver says of the board as the player gets it.
    const Board board = p.state.board();
    const BoardSolver::Analysis a = BoardSolver(board).analyse();
    ASSERT_EQ(a.count, BoardSolver::Count::one) << date;
    ASSERT_TRUE(a.deducedAlone) << date;
    ASSERT_EQ(a.rounds, p.rounds) << date;
    ASSERT_EQ(a.totalTaps, p.taps) << date;
    ASSERT_EQ(p.state.par, p.state.dealtPar()) << date;
    ASSERT_EQ(p.state.par, p.taps) << date << ": the turns home are the fewest";
    ASSERT_GE(a.rounds, band.minRounds) << date;
    ASSERT_LE(a.rounds, band.maxRounds) << date;
    ASSERT_GE(a.totalTaps, band.minTaps) << date;
    ASSERT_LE(a.totalTaps, band.maxTaps) << date;
    ASSERT_EQ(p.state.moves, 0);

    const auto [at, fresh] = seen.emplace(content(p), day);
    ASSERT_TRUE(fresh) << date << " repeats " << Calendar::format(Calendar::dateOf(at->second));
    for (char c : p.text())
      fingerprint = (fingerprint ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  }
  // Every date's puzzle, pinned: a change here changes puzzles players have already played, and
  // the browser's would no longer be the desktop's.
  EXPECT_EQ(fingerprint, 12594647931753188027ull);
}

TEST(DailyPuzzle, ADateGivesTheSamePuzzleEveryTime) {
  const int32_t day = Calendar::dayNumber({2027, 3, 1});  // a Monday
  const DailyPuzzle p = DailyPuzzle::of(day);
  EXPECT_EQ(DailyPuzzle::of(day).text(), p.text());
  EXPECT_EQ(p.text(),
            "2027-03-01 entry 24 grid 6 5 par 31 taps 31 rounds 3 discs 0:3333:0 1:3003:2 "
            "2:2310:3 3:1103:3 4:3301:1 7:1201:1 10:0333:0 11:2003:1 12:0130:2 13:3211:0 "
            "14:2132:1 15:3121:2 16:0001:2 17:3300:3 18:1133:2 19:3021:2 22:0011:0 25:2223:0 "
            "26:2302:0 27:1303:3 28:3113:2 29:1001:3");
  EXPECT_NE(DailyPuzzle::of(day + 1).text(), p.text());
}

}  // namespace
}  // namespace pivora
