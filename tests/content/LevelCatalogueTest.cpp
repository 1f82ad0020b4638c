// The committed level catalogue: equal to the generator's output, and every rule a level must obey.
#include "assets/LevelCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "levelgen/lib/LevelGenerator.h"
#include "puzzle/LevelModel.h"

namespace pivora {
namespace {

// The grid-size schedule, written out here on its own so the test does not trust
// the generator's copy.
struct ScheduleRun {
  // World and level both count from 0; a run covers firstLevel to lastLevel, both ends included.
  int world;
  int firstLevel;
  int lastLevel;
  int rows;
  int columns;
  // Inclusive bounds that must be met exactly: some level of the run has minDiscs discs and some
  // level has maxDiscs.
  int minDiscs;
  int maxDiscs;
};

// Each row reads world, first level, last level, rows, columns, fewest discs, most discs. The runs
// must cover all 500 levels without gap or overlap; ScheduleCoversEveryLevelOnce checks that.
constexpr std::array<ScheduleRun, 22> kSchedule = {{
    {0, 0, 2, 3, 3, 7, 7},       {0, 3, 5, 4, 4, 8, 12},     {0, 6, 10, 5, 4, 12, 14},
    {0, 11, 15, 5, 5, 15, 20},   {0, 16, 25, 6, 5, 15, 24},  {0, 26, 35, 6, 6, 18, 28},
    {0, 36, 45, 7, 6, 25, 33},   {0, 46, 55, 7, 7, 34, 39},  {0, 56, 65, 8, 5, 24, 32},
    {0, 66, 75, 8, 6, 33, 38},   {0, 76, 85, 8, 7, 33, 44},  {0, 86, 95, 9, 5, 27, 36},
    {0, 96, 99, 9, 6, 32, 43},   {1, 0, 5, 9, 6, 37, 43},    {1, 6, 15, 9, 7, 44, 50},
    {1, 16, 35, 10, 7, 42, 56},  {1, 36, 55, 10, 8, 48, 64}, {1, 56, 75, 11, 7, 46, 61},
    {1, 76, 99, 11, 8, 52, 70},  {2, 0, 99, 11, 8, 44, 70},  {3, 0, 99, 13, 10, 78, 104},
    {4, 0, 99, 13, 10, 78, 104},
}};

// The fixed entries, exactly as stored.
struct TellingEntry {
  int world;
  int level;
  // Rows, columns, then the filled cells, numbered row by row from 0. The blanks count too, since
  // the text is compared as a string.
  const char* text;
};

// The first two entries mix "," with ", ", which a rebuild from the parsed numbers could not
// reproduce, so the text itself is kept here.
constexpr std::array<TellingEntry, 7> kTellingEntries = {{
    {0, 0, "3, 3, 0, 1, 2, 5,6,7,8"},
    {0, 1, "3, 3, 0, 1,2,4,6,7,8"},
    {0, 3, "4, 4, 0, 1, 2, 3, 4, 7, 8, 10, 12, 13, 14, 15"},
    {0, 5, "4, 4, 0, 2, 4, 5, 6, 9, 13, 14"},
    {1, 0,
     "9, 6, 0, 1, 3, 4, 5, 6, 7, 11, 12, 13, 15, 17, 19, 20, 21, 23, 25, 26, 27, 28, 29, 31, "
     "32, 33, 34, 35, 36, 37, 38, 40, 41, 42, 44, 45, 46, 47, 50"},
    {2, 0,
     "11, 8, 1, 2, 4, 8, 9, 10, 12, 13, 14, 15, 16, 18, 19, 20, 26, 27, 28, 29, 30, 31, 33, "
     "37, 39, 41, 42, 43, 45, 46, 48, 49, 51, 52, 53, 55, 56, 63, 64, 65, 66, 67, 71, 72, 75, "
     "77, 79, 80, 81, 83, 84, 85, 86, 87"},
    {3, 0,
     "13, 10, 0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 25, 26, 27, "
     "28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 41, 42, 43, 44, 45, 47, 48, 50, 52, 53, "
     "54, 55, 58, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, "
     "80, 83, 84, 86, 87, 88, 89, 90, 91, 96, 97, 98, 99, 101, 102, 103, 104, 105, 106, 108, "
     "109, 110, 111, 112, 114, 115, 116, 117, 118, 120, 121, 122, 123, 124, 125, 127, 128, 129"},
}};

// Five worlds of 100 levels, flattened as entry = world * 100 + level: world 3 level 7 is entry
// 307.
constexpr int kEntryCount = 500;
// An entry index; in world 0 it equals the level number.
constexpr int kWorld0Level5 = 5;
constexpr std::size_t kMostDiscs = 104;

// Turns an entry index back into its world and level for failure messages: 142 gives "world 1
// level 42".
std::string where(int entry) {
  return "world " + std::to_string(entry / 100) + " level " + std::to_string(entry % 100);
}

// Parses the catalogue on first use and shares the result between tests, so callers get a const
// reference and must copy before changing anything. If a LevelModel throws while being built, the
// static stays unset and the next call parses again.
const std::vector<LevelModel>& parsedCatalogue() {
  static const std::vector<LevelModel> models = [] {
    std::vector<LevelModel> out;
    for (const char* text : content::levelCatalogue()) {
      out.emplace_back(text);
    }
    return out;
  }();
  return models;
}

// Linear search for the run holding the entry: 137 is world 1 level 37, so it lands in levels
// 36-55 with a 10 x 8 grid. The first match wins, so an overlap would go unnoticed here.
const ScheduleRun& runOf(int entry) {
  for (const ScheduleRun& run : kSchedule) {
    if (entry / 100 == run.world && entry % 100 >= run.firstLevel && entry % 100 <= run.lastLevel) {
      return run;
    }
  }
  // Reached only when the schedule has a gap; the exception fails the calling test and names the
  // level.
  throw std::logic_error("no schedule run for " + where(entry));
}

// The cell index is row * columns + column, so row 2 column 3 of a 5 x 4 grid is cell 11. The
// column must already be in range: column -1 of row 1 would give 3, the last cell of row 0.
bool filled(const LevelModel& model, int row, int column) {
  const std::vector<int32_t>& cells = model.GetDiscIndex();
  // Binary search needs ascending cells, a rule CellsAreDistinctIncreasingAndInsideTheGrid checks.
  return std::binary_search(cells.begin(), cells.end(), row * model.getColumnCount() + column);
}

TEST(LevelCatalogue, CommittedTableEqualsGenerator) {
  const std::vector<std::string> generated = levelgen::generateCatalogue();
  // ASSERT, not EXPECT: with fewer strings the loop below would index past the end.
  ASSERT_EQ(generated.size(), static_cast<std::size_t>(kEntryCount));
  for (int entry = 0; entry < kEntryCount; ++entry) {
    // Wrapped in std::string so that characters are compared, not addresses.
    EXPECT_EQ(std::string(content::levelCatalogue()[static_cast<std::size_t>(entry)]),
              generated[static_cast<std::size_t>(entry)])
        << where(entry);
  }
}

TEST(LevelCatalogue, CommittedSourceIsTheGeneratorsOutput) {
  // Binary mode keeps line endings as they are, so the comparison is byte for byte.
  std::ifstream in(std::string(PIVORA_SOURCE_DIR) + "/src/assets/LevelCatalogue.cpp",
                   std::ios::binary);
  ASSERT_TRUE(in) << "cannot read src/assets/LevelCatalogue.cpp";
  std::ostringstream committed;
  committed << in.rdbuf();
  // EXPECT_TRUE on the comparison keeps a failure short; EXPECT_EQ would print both whole sources.
  EXPECT_TRUE(committed.str() == levelgen::catalogueSource(levelgen::generateCatalogue()))
      << "src/assets/LevelCatalogue.cpp is stale: run pivora-levelgen src/assets/LevelCatalogue.cpp";
}

// Two runs in one process must agree, which would fail if the generator carried state from one
// call to the next.
TEST(LevelCatalogue, GeneratorRepeatsItself) {
  EXPECT_EQ(levelgen::generateCatalogue(), levelgen::generateCatalogue());
}

// Builds each model directly instead of through parsedCatalogue(), where the first throw would end
// the parse, so every bad entry is reported by name.
TEST(LevelCatalogue, EveryEntryParses) {
  for (int entry = 0; entry < kEntryCount; ++entry) {
    EXPECT_NO_THROW(LevelModel{content::levelCatalogue()[static_cast<std::size_t>(entry)]})
        << where(entry);
  }
}

TEST(LevelCatalogue, GridSizesFollowTheSchedule) {
  for (int entry = 0; entry < kEntryCount; ++entry) {
    const ScheduleRun& run = runOf(entry);
    const LevelModel& model = parsedCatalogue()[static_cast<std::size_t>(entry)];
    EXPECT_EQ(model.getRowCount(), run.rows) << where(entry);
    EXPECT_EQ(model.getColumnCount(), run.columns) << where(entry);
  }
}

TEST(LevelCatalogue, ScheduleCoversEveryLevelOnce) {
  std::vector<int> covered(kEntryCount, 0);
  for (const ScheduleRun& run : kSchedule) {
    for (int level = run.firstLevel; level <= run.lastLevel; ++level) {
      ++covered[static_cast<std::size_t>(run.world * 100 + level)];
    }
  }
  // A gap leaves a 0 and an overlap a 2 or more; either one brings the number of ones below 500.
  EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), kEntryCount);
}

// Equality on both ends, not just limits. In world 0 levels 3-5, level 3 has 12 discs and level 5
// has 8, which meets the run's 8 and 12.
TEST(LevelCatalogue, EachRunReachesExactlyItsDiscBounds) {
  for (const ScheduleRun& run : kSchedule) {
    // Starting from the opposite extremes lets the first level set both values.
    std::size_t smallest = SIZE_MAX;
    std::size_t largest = 0;
    for (int level = run.firstLevel; level <= run.lastLevel; ++level) {
      const std::size_t discs = parsedCatalogue()[static_cast<std::size_t>(run.world * 100 + level)]
                                    .GetDiscIndex()
                                    .size();
      smallest = std::min(smallest, discs);
      largest = std::max(largest, discs);
    }
    const std::string name = "world " + std::to_string(run.world) + " levels " +
                             std::to_string(run.firstLevel) + "-" + std::to_string(run.lastLevel);
    EXPECT_EQ(smallest, static_cast<std::size_t>(run.minDiscs)) << name;
    EXPECT_EQ(largest, static_cast<std::size_t>(run.maxDiscs)) << name;
  }
}

TEST(LevelCatalogue, CellsAreDistinctIncreasingAndInsideTheGrid) {
  for (int entry = 0; entry < kEntryCount; ++entry) {
    const LevelModel& model = parsedCatalogue()[static_cast<std::size_t>(entry)];
    const std::vector<int32_t>& cells = model.GetDiscIndex();
    // Must stop here on an empty level, as front() and back() below need at least one cell.
    ASSERT_FALSE(cells.empty()) << where(entry);
    // Checking just the two ends is enough because the cells are also required to be increasing.
    EXPECT_GE(cells.front(), 0) << where(entry);
    EXPECT_LT(cells.back(), model.getRowCount() * model.getColumnCount()) << where(entry);
    // With greater_equal the search finds the first neighbouring pair that is equal or falling, so
    // 4, 4 fails as well as 5, 3.
    EXPECT_TRUE(std::adjacent_find(cells.begin(), cells.end(), std::greater_equal<>()) ==
                cells.end())
        << where(entry) << ": cells not strictly increasing";
  }
}

// Flood fill from the first disc over up, right, down and left; corners don't join. The level is
// in one piece when the fill reaches as many cells as there are discs.
TEST(LevelCatalogue, DiscsAreJoinedThroughSharedEdges) {
  for (int entry = 0; entry < kEntryCount; ++entry) {
    const LevelModel& model = parsedCatalogue()[static_cast<std::size_t>(entry)];
    const std::vector<int32_t>& cells = model.GetDiscIndex();
    const int columns = model.getColumnCount();
    std::set<int32_t> reached{cells.front()};
    std::vector<int32_t> stack{cells.front()};
    while (!stack.empty()) {
      const int32_t cell = stack.back();
      stack.pop_back();
      const int row = cell / columns;
      const int column = cell % columns;
      const std::array<std::pair<int, int>, 4> neighbours = {
          {{row - 1, column}, {row, column + 1}, {row + 1, column}, {row, column - 1}}};
      for (const auto& [r, c] : neighbours) {
        // The bounds come before filled(), which would otherwise take a column off the edge for a
        // cell of the next or previous row. insert().second is true only the first time, so each
        // cell is stacked once and the loop ends.
        if (r >= 0 && r < model.getRowCount() && c >= 0 && c < columns && filled(model, r, c) &&
            reached.insert(r * columns + c).second) {
          stack.push_back(r * columns + c);
        }
      }
    }
    EXPECT_EQ(reached.size(), cells.size()) << where(entry) << " falls apart";
  }
}

TEST(LevelCatalogue, NoTwoEntriesAreTheSameLevel) {
  std::map<std::vector<int32_t>, int> firstSeen;
  for (int entry = 0; entry < kEntryCount; ++entry) {
    const LevelModel& model = parsedCatalogue()[static_cast<std::size_t>(entry)];
    // The grid size leads the key because the same indices draw another shape in another width:
    // cell 4 is row 1 column 1 with three columns, but row 1 column 0 with four.
    std::vector<int32_t> key{model.getRowCount(), model.getColumnCount()};
    // A copy, so that sorting leaves the shared model alone and the order of the cells cannot hide
    // a repeat.
    std::vector<int32_t> cells = model.GetDiscIndex();
    std::sort(cells.begin(), cells.end());
    key.insert(key.end(), cells.begin(), cells.end());
    // On a repeat emplace keeps the earlier entry and returns it, so the message can name both
    // levels.
    const auto [it, inserted] = firstSeen.emplace(key, entry);
    EXPECT_TRUE(inserted) << where(entry) << " repeats " << where(it->second);
  }
}

TEST(LevelCatalogue, RowCountsAreTheLayoutTablesOnes) {
  const std::set<int32_t> allowed{3, 4, 5, 6, 7, 8, 9, 10, 11, 13};
  std::set<int32_t> used;
  for (const LevelModel& model : parsedCatalogue()) {
    used.insert(model.getRowCount());
  }
  // Equality of sets works both ways: a row count outside the list fails, and so does a listed one
  // that no level uses.
  EXPECT_EQ(used, allowed);
}

TEST(LevelCatalogue, RowsAreAtLeastColumns) {
  for (int entry = 0; entry < kEntryCount; ++entry) {
    const LevelModel& model = parsedCatalogue()[static_cast<std::size_t>(entry)];
    EXPECT_GE(model.getRowCount(), model.getColumnCount()) << where(entry);
  }
}

// Each side of the grid needs at least one disc, otherwise a smaller grid would hold the same
// level.
TEST(LevelCatalogue, LevelsFillTheirWholeGridExceptWorld0Level5) {
  for (int entry = 0; entry < kEntryCount; ++entry) {
    if (entry == kWorld0Level5) {
      continue;
    }
    const LevelModel& model = parsedCatalogue()[static_cast<std::size_t>(entry)];
    const int rows = model.getRowCount();
    const int columns = model.getColumnCount();
    bool top = false, bottom = false, left = false, right = false;
    for (int c = 0; c < columns; ++c) {
      top = top || filled(model, 0, c);
      bottom = bottom || filled(model, rows - 1, c);
    }
    for (int r = 0; r < rows; ++r) {
      left = left || filled(model, r, 0);
      right = right || filled(model, r, columns - 1);
    }
    EXPECT_TRUE(top && bottom && left && right)
        << where(entry) << " leaves a side of its grid empty";
  }
}

// Pins the exception skipped above: in its 4 x 4 grid the cells 0, 2, 4, 5, 6, 9, 13, 14 include
// none of 3, 7, 11, 15.
TEST(LevelCatalogue, World0Level5LeavesItsRightColumnEmpty) {
  const LevelModel& model = parsedCatalogue()[kWorld0Level5];
  for (int r = 0; r < model.getRowCount(); ++r) {
    EXPECT_FALSE(filled(model, r, model.getColumnCount() - 1)) << "row " << r;
  }
}

TEST(LevelCatalogue, NoFullRectangleTwicePerGridSize) {
  std::map<std::pair<int, int>, int> fullCount;
  for (const LevelModel& model : parsedCatalogue()) {
    // A level is full when it has as many discs as cells, which relies on the cells being distinct
    // and inside the grid.
    if (static_cast<int>(model.GetDiscIndex().size()) ==
        model.getRowCount() * model.getColumnCount()) {
      ++fullCount[{model.getRowCount(), model.getColumnCount()}];
    }
  }
  for (const auto& [size, count] : fullCount) {
    EXPECT_LE(count, 1) << size.first << " x " << size.second;
  }
}

TEST(LevelCatalogue, TellingEntriesAreStoredByteForByte) {
  for (const TellingEntry& telling : kTellingEntries) {
    const int entry = telling.world * 100 + telling.level;
    EXPECT_EQ(std::string(content::levelCatalogue()[static_cast<std::size_t>(entry)]), telling.text)
        << where(entry);
  }
}

// Rebuilds the text from the parsed numbers and expects the stored string back, so stray blanks,
// leading zeros or a trailing comma would fail even though the numbers match.
TEST(LevelCatalogue, OtherEntriesUseCommaBlankSeparators) {
  for (int entry = 0; entry < kEntryCount; ++entry) {
    // Entries with a fixed text are already compared in TellingEntriesAreStoredByteForByte.
    if (std::any_of(kTellingEntries.begin(), kTellingEntries.end(),
                    [entry](const TellingEntry& t) { return t.world * 100 + t.level == entry; })) {
      continue;
    }
    const LevelModel& model = parsedCatalogue()[static_cast<std::size_t>(entry)];
    std::string expected =
        std::to_string(model.getRowCount()) + ", " + std::to_string(model.getColumnCount());
    for (int32_t cell : model.GetDiscIndex()) {
      expected += ", " + std::to_string(cell);
    }
    EXPECT_EQ(std::string(content::levelCatalogue()[static_cast<std::size_t>(entry)]), expected)
        << where(entry);
  }
}

TEST(LevelCatalogue, NoLevelHasMoreThan104DiscsAndWorld3Level0HasThem) {
  for (int entry = 0; entry < kEntryCount; ++entry) {
    EXPECT_LE(parsedCatalogue()[static_cast<std::size_t>(entry)].GetDiscIndex().size(), kMostDiscs)
        << where(entry);
  }
  // Entry 300 is world 3 level 0; the limit is therefore reached, not merely respected.
  EXPECT_EQ(parsedCatalogue()[300].GetDiscIndex().size(), kMostDiscs);
}

// Checks the catalogue's direction at its two ends: the smallest grid comes first and a 13 x 10
// grid last.
TEST(LevelCatalogue, WorldZeroLevelZeroIsEntryZeroAndWorldFourLevel99IsTheLast) {
  const LevelModel first(content::levelCatalogue().front());
  EXPECT_EQ(first.getRowCount(), 3);
  const LevelModel last(content::levelCatalogue().back());
  EXPECT_EQ(last.getRowCount(), 13);
  EXPECT_EQ(last.getColumnCount(), 10);
}

}  // namespace
}  // namespace pivora
