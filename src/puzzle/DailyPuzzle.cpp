// The daily puzzle of a date.
#include "puzzle/DailyPuzzle.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "assets/LevelCatalogue.h"
#include "engine/Calendar.h"
#include "puzzle/BoardSolver.h"
#include "puzzle/DailyRandom.h"
#include "puzzle/LevelModel.h"

namespace pivora {
namespace {

// Monday to Sunday. The grids follow the levels' schedule, a stretch of it a day, up to the
// largest grid on Sunday. Rounds of deduction hardly grow with the grid (a random colouring that
// deduction settles takes 3 to 7 on every size, rarely up to 11), so each day asks for its own
// stretch of them; the taps follow the grid. bench_daily shows how often a day's first colouring
// lands in its band: at least one in four, so kDraws is never reached.
constexpr std::array<DailyBand, 7> kBands = {{
    {11, 35, 2, 4, 10, 35},      // 5 x 5 to 6 x 6, 15 to 28 discs
    {26, 55, 3, 5, 20, 50},      // 6 x 6 to 7 x 7, 18 to 39
    {46, 85, 4, 5, 28, 60},      // 7 x 7 to 8 x 7, 24 to 44
    {76, 115, 4, 6, 35, 70},     // 8 x 7 to 9 x 7, 27 to 50
    {106, 155, 5, 7, 45, 85},    // 9 x 7 to 10 x 8, 42 to 64
    {200, 299, 6, 8, 55, 100},   // 11 x 8, 44 to 70
    {300, 499, 7, 11, 90, 150},  // 13 x 10, 78 to 104
}};

// Colourings drawn for a day, sides repaired on one colouring, and deals tried on one that is in
// its band: far more than any day of 2027-2036 needs (bench_daily prints the most taken).
constexpr int kDraws = 60;
constexpr int kRepairs = 40;
constexpr int kDeals = 24;

bool within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// The colour rules of the game's grid builder: from the first disc outwards, each disc copies the
// facing colour of every neighbour already coloured and draws the rest, queueing the neighbours
// still without colours (each once).
void colour(LevelState& s, DailyRandom& random) {
  for (Board::Disc& d : s.discs) d = Board::Disc{};
  if (s.cells.empty()) return;
  const Board board = s.board();
  std::vector<bool> waiting(static_cast<size_t>(s.rows) * static_cast<size_t>(s.columns), false);
  std::deque<int32_t> queue{s.cells.front()};
  waiting[static_cast<size_t>(s.cells.front())] = true;
  while (!queue.empty()) {
    const int32_t cell = queue.front();
    queue.pop_front();
    Board::chooseColours(
        *s.disc(cell), board.neighbours(cell),
        [&] { return static_cast<int32_t>(random.below(4)); },
        [&](int side) {
          const int next = board.neighbour(cell, side);
          if (next >= 0 && !waiting[static_cast<size_t>(next)]) {
            waiting[static_cast<size_t>(next)] = true;
            queue.push_back(next);
          }
        });
  }
}

void deal(LevelState& s, DailyRandom& random) {
  std::vector<int32_t> turns(s.discs.size());
  for (int32_t& t : turns) t = static_cast<int32_t>(random.below(4));
  s.deal(turns);
}

// Another colour on one side of a disc the deduction leaves open, and on the neighbour's side
// that faces it, so that the grid stays solved unturned.
void repair(LevelState& s, const BoardSolver::Analysis& a, DailyRandom& random) {
  std::vector<size_t> open;
  for (size_t i = 0; i < a.settledInRound.size(); ++i)
    if (a.settledInRound[i] < 0) open.push_back(i);
  if (open.empty()) open.push_back(0);
  const size_t i = open[random.below(static_cast<uint32_t>(open.size()))];
  const int side = static_cast<int>(random.below(4));
  Board::Disc& disc = s.discs[i];
  const int32_t colour =
      (disc.pieColor[static_cast<size_t>(side)] + 1 + static_cast<int32_t>(random.below(3))) % 4;
  disc.pieColor[static_cast<size_t>(side)] = colour;
  const int next = s.board().neighbour(s.cells[i], side);
  if (Board::Disc* other = next >= 0 ? s.disc(next) : nullptr)
    other->pieColor[static_cast<size_t>(Board::opposite(side))] = colour;
}

// Each disc's home made the turn of the nearest solution, by turning its colours with its turn:
// the board shows the same colours on every side, and its par (the turns home) becomes the
// fewest taps. A disc whose colours repeat can be in place at more than one turn; par then
// counts the nearest, as a player would.
void homeNearest(LevelState& s, const BoardSolver::Analysis& a) {
  for (size_t i = 0; i < s.discs.size() && i < a.nearest.size(); ++i) {
    const int32_t home = a.nearest[i];
    if (home <= 0) continue;
    Board::Disc& d = s.discs[i];
    const std::array<int32_t, 4> colours = d.pieColor;
    for (size_t q = 0; q < 4; ++q) d.pieColor[q] = colours[(q + static_cast<size_t>(home)) % 4];
    Board::deal(d, (d.actualRotaion + 4 - home) % 4);
  }
  s.par = s.dealtPar();
}

BoardSolver::Analysis analyse(const LevelState& s) {
  const Board board = s.board();
  return BoardSolver(board).analyse();
}

bool settled(const BoardSolver::Analysis& a) {
  return a.count == BoardSolver::Count::one && a.deducedAlone;
}

// How far a puzzle lies outside its band, for the day whose tries all miss it.
int32_t distance(const DailyBand& band, int32_t rounds, int32_t taps) {
  const auto off = [](int32_t v, int32_t lo, int32_t hi) {
    return v < lo ? lo - v : v > hi ? v - hi : 0;
  };
  return off(rounds, band.minRounds, band.maxRounds) * 10 + off(taps, band.minTaps, band.maxTaps);
}

}  // namespace

const DailyBand& DailyPuzzle::band(int weekday) {
  return kBands[static_cast<size_t>(std::clamp(weekday, 0, 6))];
}

DailyPuzzle DailyPuzzle::of(int32_t day) {
  DailyPuzzle out;
  out.day = day;
  out.weekday = Calendar::weekday(day);
  const DailyBand& b = band(out.weekday);
  DailyRandom random = DailyRandom::forDay(day);
  const std::string date = Calendar::format(Calendar::dateOf(day));

  std::optional<DailyPuzzle> nearest;
  int32_t nearestDistance = INT32_MAX;
  for (int draw = 0; draw < kDraws; ++draw) {
    ++out.draws;
    out.entry =
        b.firstEntry +
        static_cast<int32_t>(random.below(static_cast<uint32_t>(b.lastEntry - b.firstEntry + 1)));
    const LevelModel level(content::levelCatalogue()[static_cast<size_t>(out.entry)]);
    out.state = LevelState::ofGrid(level.rowCount, level.columnCount, level.discIndex);
    out.state.date = date;
    colour(out.state, random);
    deal(out.state, random);
    ++out.deals;
    BoardSolver::Analysis a = analyse(out.state);
    for (int r = 0; r < kRepairs && !settled(a); ++r) {
      repair(out.state, a, random);
      ++out.repairs;
      a = analyse(out.state);
    }
    if (!settled(a)) continue;
    out.rounds = a.rounds;
    for (int d = 0;; ++d) {
      out.taps = a.totalTaps;
      const int32_t off = distance(b, a.rounds, a.totalTaps);
      if (off == 0) {
        homeNearest(out.state, a);
        return out;
      }
      if (off < nearestDistance) {
        nearestDistance = off;
        nearest = out;
        homeNearest(nearest->state, a);
      }
      // Another deal moves the taps; the rounds are the colouring's and stay.
      if (!within(a.rounds, b.minRounds, b.maxRounds) || d + 1 == kDeals) break;
      deal(out.state, random);
      ++out.deals;
      a = analyse(out.state);
    }
  }
  if (nearest) {
    nearest->draws = out.draws;
    nearest->repairs = out.repairs;
    nearest->deals = out.deals;
    nearest->outsideBand = true;
    return *nearest;
  }
  // No colouring settled at all: the last one stands, solvable as every dealt grid is.
  out.taps = out.state.dealtPar();
  out.outsideBand = true;
  return out;
}

std::string DailyPuzzle::text() const {
  std::string out = Calendar::format(Calendar::dateOf(day)) + " entry " + std::to_string(entry) +
                    " grid " + std::to_string(state.rows) + " " + std::to_string(state.columns) +
                    " par " + std::to_string(state.par) + " taps " + std::to_string(taps) +
                    " rounds " + std::to_string(rounds) + " discs";
  for (size_t i = 0; i < state.cells.size(); ++i) {
    const Board::Disc& d = state.discs[i];
    out += " " + std::to_string(state.cells[i]) + ":";
    for (int32_t c : d.pieColor) out += static_cast<char>('0' + c);
    out += ":" + std::to_string(d.actualRotaion);
  }
  return out;
}

}  // namespace pivora
