// Generates the level catalogue: the grid-size schedule, its seven quoted entries, and
// carved shapes for the rest, drawn from a fixed-seed PRNG so every run gives the same table.
#include "levelgen/lib/LevelGenerator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

namespace pivora::levelgen {
namespace {

constexpr int kWorldCount = 5;
constexpr int kLevelsPerWorld = 100;
constexpr int kEntryCount = kWorldCount * kLevelsPerWorld;

// One run of the grid-size schedule.
struct Run {
  int world;
  int firstLevel;
  int lastLevel;
  int rows;
  int columns;
  int minDiscs;
  int maxDiscs;
};

constexpr std::array<Run, 22> kSchedule = {{
    {0, 0, 2, 3, 3, 7, 7},       {0, 3, 5, 4, 4, 8, 12},     {0, 6, 10, 5, 4, 12, 14},
    {0, 11, 15, 5, 5, 15, 20},   {0, 16, 25, 6, 5, 15, 24},  {0, 26, 35, 6, 6, 18, 28},
    {0, 36, 45, 7, 6, 25, 33},   {0, 46, 55, 7, 7, 34, 39},  {0, 56, 65, 8, 5, 24, 32},
    {0, 66, 75, 8, 6, 33, 38},   {0, 76, 85, 8, 7, 33, 44},  {0, 86, 95, 9, 5, 27, 36},
    {0, 96, 99, 9, 6, 32, 43},   {1, 0, 5, 9, 6, 37, 43},    {1, 6, 15, 9, 7, 44, 50},
    {1, 16, 35, 10, 7, 42, 56},  {1, 36, 55, 10, 8, 48, 64}, {1, 56, 75, 11, 7, 46, 61},
    {1, 76, 99, 11, 8, 52, 70},  {2, 0, 99, 11, 8, 44, 70},  {3, 0, 99, 13, 10, 78, 104},
    {4, 0, 99, 13, 10, 78, 104},
}};

// The fixed entries, copied byte for byte (their irregular blanks included).
struct FixedEntry {
  int world;
  int level;
  const char* text;
};

constexpr std::array<FixedEntry, 7> kFixedEntries = {{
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

// SplitMix64 (Steele, Lea and Flood 2014): tiny, fixed output on every platform, unlike the
// standard distributions whose results differ between library versions.
class SplitMix64 {
 public:
  explicit SplitMix64(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // An integer in [0, bound); bound > 0. The modulo bias (below 2^-40 here) does not matter
  // for content, and the result stays exactly reproducible.
  uint64_t below(uint64_t bound) { return next() % bound; }

 private:
  uint64_t state_;
};

// Changing this seed reshuffles every generated level; the committed table must then be
// regenerated.
constexpr uint64_t kCatalogueSeed = 0x50495630'52413031ULL;

// The shape families the carver draws from. A symmetric level removes whole orbits of cells
// under its symmetry group, so the result keeps the symmetry.
enum class Symmetry {
  None,
  MirrorLeftRight,
  MirrorUpDown,
  Point,        // a half turn about the centre
  BothMirrors,  // left-right and up-down at once
  Diagonal,     // square grids: mirror in the main diagonal
  QuarterTurn,  // square grids: a quarter turn about the centre
};

struct SymmetryWeight {
  Symmetry symmetry;
  uint64_t weight;
};

// Mostly symmetric, left-right mirrors most of all, and a share of free shapes.
constexpr std::array<SymmetryWeight, 7> kSymmetryWeights = {{
    {Symmetry::MirrorLeftRight, 6},
    {Symmetry::Point, 4},
    {Symmetry::MirrorUpDown, 2},
    {Symmetry::BothMirrors, 2},
    {Symmetry::Diagonal, 1},
    {Symmetry::QuarterTurn, 1},
    {Symmetry::None, 3},
}};

struct Cell {
  int row;
  int column;
};

// The cells of the orbit of cell index `index`, sorted, without repeats.
std::vector<int> orbitOf(int index, int rows, int columns, Symmetry symmetry) {
  const int r = index / columns;
  const int c = index % columns;
  const int lastRow = rows - 1;
  const int lastColumn = columns - 1;
  std::vector<Cell> images{{r, c}};
  switch (symmetry) {
    case Symmetry::None: break;
    case Symmetry::MirrorLeftRight: images.push_back({r, lastColumn - c}); break;
    case Symmetry::MirrorUpDown: images.push_back({lastRow - r, c}); break;
    case Symmetry::Point: images.push_back({lastRow - r, lastColumn - c}); break;
    case Symmetry::BothMirrors:
      images.push_back({r, lastColumn - c});
      images.push_back({lastRow - r, c});
      images.push_back({lastRow - r, lastColumn - c});
      break;
    case Symmetry::Diagonal: images.push_back({c, r}); break;
    case Symmetry::QuarterTurn:
      images.push_back({c, lastRow - r});
      images.push_back({lastRow - r, lastColumn - c});
      images.push_back({lastColumn - c, r});
      break;
  }
  std::vector<int> cells;
  for (const Cell& image : images) {
    cells.push_back(image.row * columns + image.column);
  }
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

// The partition of the grid into orbits, in order of their smallest cell.
std::vector<std::vector<int>> orbitsOf(int rows, int columns, Symmetry symmetry) {
  std::vector<std::vector<int>> orbits;
  for (int index = 0; index < rows * columns; ++index) {
    std::vector<int> orbit = orbitOf(index, rows, columns, symmetry);
    if (orbit.front() == index) {
      orbits.push_back(std::move(orbit));
    }
  }
  return orbits;
}

bool needsSquare(Symmetry symmetry) {
  return symmetry == Symmetry::Diagonal || symmetry == Symmetry::QuarterTurn;
}

// Whether `removeCount` cells can be taken as whole orbits, as far as parity decides: with
// only even orbits an odd count is out of reach.
bool parityAllows(const std::vector<std::vector<int>>& orbits, int removeCount) {
  if (removeCount % 2 == 0) {
    return true;
  }
  return std::any_of(orbits.begin(), orbits.end(),
                     [](const std::vector<int>& orbit) { return orbit.size() % 2 == 1; });
}

// The occupancy of a grid being carved, with the checks every catalogue level must pass.
class Shape {
 public:
  Shape(int rows, int columns)
      : rows_(rows), columns_(columns), filled_(static_cast<std::size_t>(rows * columns), true) {}

  bool filled(int index) const { return filled_[static_cast<std::size_t>(index)]; }
  void set(int index, bool value) { filled_[static_cast<std::size_t>(index)] = value; }
  int rows() const { return rows_; }
  int columns() const { return columns_; }

  bool filledAt(int row, int column) const {
    return row >= 0 && row < rows_ && column >= 0 && column < columns_ &&
           filled(row * columns_ + column);
  }

  // Every level but world 0 level 5 reaches all four sides of its grid.
  bool touchesAllSides() const {
    bool top = false, bottom = false, left = false, right = false;
    for (int c = 0; c < columns_; ++c) {
      top = top || filledAt(0, c);
      bottom = bottom || filledAt(rows_ - 1, c);
    }
    for (int r = 0; r < rows_; ++r) {
      left = left || filledAt(r, 0);
      right = right || filledAt(r, columns_ - 1);
    }
    return top && bottom && left && right;
  }

  // All discs joined through shared edges (the colouring of a grid spreads along them).
  bool connected() const {
    const int total = rows_ * columns_;
    int start = -1;
    int filledCount = 0;
    for (int index = 0; index < total; ++index) {
      if (filled(index)) {
        ++filledCount;
        if (start < 0) {
          start = index;
        }
      }
    }
    if (filledCount == 0) {
      return false;
    }
    std::vector<bool> seen(static_cast<std::size_t>(total), false);
    std::vector<int> stack{start};
    seen[static_cast<std::size_t>(start)] = true;
    int reached = 0;
    constexpr std::array<std::pair<int, int>, 4> kSteps = {{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
    while (!stack.empty()) {
      const int index = stack.back();
      stack.pop_back();
      ++reached;
      const int r = index / columns_;
      const int c = index % columns_;
      for (const auto& [dr, dc] : kSteps) {
        if (filledAt(r + dr, c + dc)) {
          const int next = (r + dr) * columns_ + c + dc;
          if (!seen[static_cast<std::size_t>(next)]) {
            seen[static_cast<std::size_t>(next)] = true;
            stack.push_back(next);
          }
        }
      }
    }
    return reached == filledCount;
  }

  std::vector<int> cells() const {
    std::vector<int> out;
    for (int index = 0; index < rows_ * columns_; ++index) {
      if (filled(index)) {
        out.push_back(index);
      }
    }
    return out;
  }

  // How welcome a hole at this cell is. Holes away from other holes are preferred so that
  // they spread over the grid; a hole next to one hole is still allowed now and then (slots
  // like those of the quoted levels); rim cells weigh less than inner ones, so the shape is
  // not just a ragged edge.
  uint64_t holeWeight(int index) const {
    const int r = index / columns_;
    const int c = index % columns_;
    int sideHoles = 0;
    int cornerHoles = 0;
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        const int nr = r + dr;
        const int nc = c + dc;
        if ((dr == 0 && dc == 0) || nr < 0 || nr >= rows_ || nc < 0 || nc >= columns_) {
          continue;
        }
        if (!filled(nr * columns_ + nc)) {
          (dr == 0 || dc == 0 ? sideHoles : cornerHoles) += 1;
        }
      }
    }
    uint64_t weight = 1;
    if (sideHoles == 0 && cornerHoles == 0) {
      weight = 16;
    } else if (sideHoles == 0) {
      weight = 8;
    } else if (sideHoles == 1 && cornerHoles <= 1) {
      weight = 4;
    }
    const bool rim = r == 0 || r == rows_ - 1 || c == 0 || c == columns_ - 1;
    return weight * (rim ? 2 : 3);
  }

 private:
  int rows_;
  int columns_;
  std::vector<bool> filled_;
};

// Carves the full rectangle down to `discCount` discs by removing orbits at random, keeping
// the shape connected and touching all four sides after every removal. Empty when the draw
// runs into a dead end (the caller draws again).
std::optional<std::vector<int>> carve(SplitMix64& rng, int rows, int columns,
                                      const std::vector<std::vector<int>>& orbits, int discCount) {
  Shape shape(rows, columns);
  int toRemove = rows * columns - discCount;
  // Orbits that may still be removed; one that broke a rule is dropped for the rest of this
  // draw (removing more cells seldom makes it safe again).
  std::vector<std::size_t> open(orbits.size());
  for (std::size_t i = 0; i < open.size(); ++i) {
    open[i] = i;
  }
  while (toRemove > 0) {
    std::vector<uint64_t> weights(open.size(), 0);
    uint64_t total = 0;
    for (std::size_t k = 0; k < open.size(); ++k) {
      const std::vector<int>& orbit = orbits[open[k]];
      if (static_cast<int>(orbit.size()) > toRemove) {
        continue;
      }
      uint64_t sum = 0;
      for (int index : orbit) {
        sum += shape.holeWeight(index);
      }
      weights[k] = std::max<uint64_t>(1, sum / orbit.size());
      total += weights[k];
    }
    if (total == 0) {
      return std::nullopt;
    }
    uint64_t pick = rng.below(total);
    std::size_t chosen = 0;
    while (pick >= weights[chosen]) {
      pick -= weights[chosen];
      ++chosen;
    }
    const std::vector<int>& orbit = orbits[open[chosen]];
    for (int index : orbit) {
      shape.set(index, false);
    }
    if (shape.connected() && shape.touchesAllSides()) {
      toRemove -= static_cast<int>(orbit.size());
    } else {
      for (int index : orbit) {
        shape.set(index, true);
      }
    }
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(chosen));
  }
  // Some holes must lie inside, not only on the rim.
  const int removed = rows * columns - discCount;
  int inner = 0;
  for (int r = 1; r + 1 < rows; ++r) {
    for (int c = 1; c + 1 < columns; ++c) {
      inner += shape.filled(r * columns + c) ? 0 : 1;
    }
  }
  if (inner < removed / 3) {
    return std::nullopt;
  }
  return shape.cells();
}

std::string levelString(int rows, int columns, const std::vector<int>& cells) {
  std::string text = std::to_string(rows) + ", " + std::to_string(columns);
  for (int index : cells) {
    text += ", ";
    text += std::to_string(index);
  }
  return text;
}

// The fields of a known-good level string (the quoted entries); blanks are skipped.
std::vector<int> fieldsOf(const std::string& text) {
  std::vector<int> fields{0};
  for (char ch : text) {
    if (ch == ',') {
      fields.push_back(0);
    } else if (ch >= '0' && ch <= '9') {
      fields.back() = fields.back() * 10 + (ch - '0');
    }
  }
  return fields;
}

// Identity of a level for the no-two-equal rule: grid size and cell set.
using LevelKey = std::vector<int>;

LevelKey keyOf(int rows, int columns, const std::vector<int>& cells) {
  LevelKey key{rows, columns};
  key.insert(key.end(), cells.begin(), cells.end());
  return key;
}

int floorDivide(int numerator, int denominator) {
  const int quotient = numerator / denominator;
  return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1
                                                                                : quotient;
}

// What the generator must produce for one level.
struct Target {
  int discs;
  bool anchored;  // the count is pinned (the run's smallest or largest, or next to a fixed entry)
};

// Disc counts along one run: a straight line between anchors. The anchors are the fixed
// entries, the run's smallest count on its first level and its largest on its last where those
// levels are free; a bound that no anchor gives then goes to the nearest free level (world 3
// opens with a fixed entry at its largest count, so its smallest comes at level 1).
std::vector<Target> runTargets(const Run& run, const std::vector<std::optional<int>>& fixedCounts) {
  const int n = run.lastLevel - run.firstLevel + 1;
  std::vector<std::pair<int, int>> anchors;  // (offset in run, discs)
  for (int k = 0; k < n; ++k) {
    if (fixedCounts[static_cast<std::size_t>(k)]) {
      anchors.emplace_back(k, *fixedCounts[static_cast<std::size_t>(k)]);
    }
  }
  auto reached = [&](int discs) {
    return std::any_of(anchors.begin(), anchors.end(),
                       [discs](const auto& anchor) { return anchor.second == discs; });
  };
  auto firstFree = [&](bool fromStart) {
    for (int step = 0; step < n; ++step) {
      const int k = fromStart ? step : n - 1 - step;
      if (!fixedCounts[static_cast<std::size_t>(k)]) {
        return k;
      }
    }
    return -1;
  };
  if (!fixedCounts.front()) {
    anchors.emplace_back(0, run.minDiscs);
  }
  if (!fixedCounts.back() && n > 1) {
    anchors.emplace_back(n - 1, run.maxDiscs);
  }
  if (!reached(run.minDiscs)) {
    anchors.emplace_back(firstFree(true), run.minDiscs);
  }
  if (!reached(run.maxDiscs)) {
    anchors.emplace_back(firstFree(false), run.maxDiscs);
  }
  std::sort(anchors.begin(), anchors.end());
  // A level named twice (a run of one free level) keeps its first anchor.
  anchors.erase(std::unique(anchors.begin(), anchors.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                anchors.end());

  std::vector<Target> targets(static_cast<std::size_t>(n), Target{0, false});
  for (const auto& [k, discs] : anchors) {
    targets[static_cast<std::size_t>(k)] = Target{discs, true};
  }
  for (std::size_t a = 0; a + 1 < anchors.size(); ++a) {
    const auto [k0, d0] = anchors[a];
    const auto [k1, d1] = anchors[a + 1];
    for (int k = k0 + 1; k < k1; ++k) {
      // Rounded half up: d0 + (d1 - d0) * (k - k0) / (k1 - k0).
      const int span = k1 - k0;
      const int step = floorDivide((d1 - d0) * (k - k0) * 2 + span, span * 2);
      targets[static_cast<std::size_t>(k)] = Target{d0 + step, false};
    }
  }
  return targets;
}

struct Choice {
  Symmetry symmetry;
  int discs;
};

// Draws a symmetry and the final count: the line's value, for a level that is not anchored in
// a run of ten or more levels with a small wiggle, and moved by one where the symmetry needs
// the other parity. Empty when the symmetry cannot reach the count (the caller draws again).
std::optional<Choice> chooseShape(SplitMix64& rng, const Run& run, const Target& target) {
  const bool square = run.rows == run.columns;
  uint64_t total = 0;
  for (const SymmetryWeight& entry : kSymmetryWeights) {
    if (square || !needsSquare(entry.symmetry)) {
      total += entry.weight;
    }
  }
  uint64_t pick = rng.below(total);
  Symmetry symmetry = Symmetry::None;
  for (const SymmetryWeight& entry : kSymmetryWeights) {
    if (!square && needsSquare(entry.symmetry)) {
      continue;
    }
    if (pick < entry.weight) {
      symmetry = entry.symmetry;
      break;
    }
    pick -= entry.weight;
  }
  const int runLength = run.lastLevel - run.firstLevel + 1;
  int discs = target.discs;
  if (!target.anchored && runLength >= 10) {
    static constexpr std::array<int, 4> kWiggle = {-1, 0, 0, 1};
    discs += kWiggle[rng.below(kWiggle.size())];
  }
  discs = std::clamp(discs, run.minDiscs, run.maxDiscs);
  const auto orbits = orbitsOf(run.rows, run.columns, symmetry);
  const int full = run.rows * run.columns;
  if (parityAllows(orbits, full - discs)) {
    return Choice{symmetry, discs};
  }
  // Short runs keep their exact line; they draw another symmetry instead.
  if (target.anchored || runLength < 10) {
    return std::nullopt;
  }
  // Otherwise half the time: the other half draws again, which keeps odd counts on grids
  // where every symmetric orbit is even (they then come out as free shapes).
  if (rng.below(2) == 0) {
    return std::nullopt;
  }
  const int first = rng.below(2) == 0 ? -1 : 1;
  for (int shift : {first, -first}) {
    const int moved = discs + shift;
    if (moved >= run.minDiscs && moved <= run.maxDiscs && std::abs(moved - target.discs) <= 1) {
      return Choice{symmetry, moved};
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> generateCatalogue() {
  std::vector<std::string> entries(kEntryCount);
  std::vector<bool> isFixed(kEntryCount, false);
  std::set<LevelKey> seen;
  for (const FixedEntry& fixed : kFixedEntries) {
    const int entry = fixed.world * kLevelsPerWorld + fixed.level;
    entries[static_cast<std::size_t>(entry)] = fixed.text;
    isFixed[static_cast<std::size_t>(entry)] = true;
    const std::vector<int> fields = fieldsOf(fixed.text);
    seen.insert(keyOf(fields[0], fields[1], std::vector<int>(fields.begin() + 2, fields.end())));
  }

  for (const Run& run : kSchedule) {
    const int n = run.lastLevel - run.firstLevel + 1;
    std::vector<std::optional<int>> fixedCounts(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
      const int entry = run.world * kLevelsPerWorld + run.firstLevel + k;
      if (isFixed[static_cast<std::size_t>(entry)]) {
        fixedCounts[static_cast<std::size_t>(k)] =
            static_cast<int>(fieldsOf(entries[static_cast<std::size_t>(entry)]).size()) - 2;
      }
    }
    const std::vector<Target> targets = runTargets(run, fixedCounts);

    for (int k = 0; k < n; ++k) {
      const int entry = run.world * kLevelsPerWorld + run.firstLevel + k;
      if (isFixed[static_cast<std::size_t>(entry)]) {
        continue;
      }
      // One stream per entry, so a level's shape depends only on its own draws and on
      // the levels before it that it must differ from.
      SplitMix64 rng(kCatalogueSeed ^ (static_cast<uint64_t>(entry) + 1) * 0xD1B54A32D192ED03ULL);
      constexpr int kMaxDraws = 100000;
      bool done = false;
      for (int draw = 0; draw < kMaxDraws && !done; ++draw) {
        const std::optional<Choice> choice =
            chooseShape(rng, run, targets[static_cast<std::size_t>(k)]);
        if (!choice) {
          continue;
        }
        const auto orbits = orbitsOf(run.rows, run.columns, choice->symmetry);
        const std::optional<std::vector<int>> cells =
            carve(rng, run.rows, run.columns, orbits, choice->discs);
        if (!cells) {
          continue;
        }
        if (!seen.insert(keyOf(run.rows, run.columns, *cells)).second) {
          continue;
        }
        entries[static_cast<std::size_t>(entry)] = levelString(run.rows, run.columns, *cells);
        done = true;
      }
      if (!done) {
        throw std::runtime_error("levelgen: no shape found for world " + std::to_string(run.world) +
                                 " level " + std::to_string(run.firstLevel + k));
      }
    }
  }
  return entries;
}

std::string catalogueSource(const std::vector<std::string>& entries) {
  if (entries.size() != static_cast<std::size_t>(kEntryCount)) {
    throw std::invalid_argument("levelgen: the catalogue needs exactly 500 entries");
  }
  std::string out;
  out +=
      "// Generated by tools/levelgen (pivora-levelgen); do not edit by hand. The 500 level "
      "strings.\n";
  out += "// To change them, change tools/levelgen/lib/LevelGenerator.cpp and run\n";
  out += "//   pivora-levelgen src/assets/LevelCatalogue.cpp\n";
  out += "#include \"assets/LevelCatalogue.h\"\n";
  out += "\n";
  out += "namespace pivora::content {\n";
  out += "namespace {\n";
  out += "\n";
  out += "// Entry worldIndex * 100 + levelIndex; each string is \"rows, columns, cell, ...\".\n";
  out += "// One entry a line, however long, so the table reads as the generator wrote it.\n";
  out += "// clang-format off\n";
  out += "constexpr std::array<const char*, 500> kLevelStrings = {\n";
  for (int entry = 0; entry < kEntryCount; ++entry) {
    const int world = entry / kLevelsPerWorld;
    const int level = entry % kLevelsPerWorld;
    if (level == 0) {
      out += "    // World " + std::to_string(world) + "\n";
    }
    const std::string& text = entries[static_cast<std::size_t>(entry)];
    if (text.find_first_of("\"\\\n") != std::string::npos) {
      throw std::invalid_argument("levelgen: entry " + std::to_string(entry) +
                                  " holds a character that needs escaping");
    }
    out +=
        "    /* " + std::to_string(world) + "-" + std::to_string(level) + " */ \"" + text + "\",\n";
  }
  out += "};\n";
  out += "// clang-format on\n";
  out += "\n";
  out += "}  // namespace\n";
  out += "\n";
  out += "const std::array<const char*, 500>& levelCatalogue() { return kLevelStrings; }\n";
  out += "\n";
  out += "}  // namespace pivora::content\n";
  return out;
}

}  // namespace pivora::levelgen
