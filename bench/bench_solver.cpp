// Benchmarks of the exact solver on fresh deals: the full analysis a hint asks for and the
// count a daily puzzle's generator asks for, each over the same 1,000 boards every run, with
// the median and the worst board as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "assets/LevelCatalogue.h"
#include "puzzle/BoardSolver.h"
#include "puzzle/LevelModel.h"
#include "support/PlainDeal.h"

namespace {

using namespace pivora;
using Clock = std::chrono::steady_clock;

constexpr int kBoards = 1000;

// The levels of one grid size (0 x 0: every level), parsed once.
std::vector<LevelModel> levels(int rows, int columns) {
  std::vector<LevelModel> out;
  for (const char* s : content::levelCatalogue()) {
    LevelModel m(s);
    if (rows == 0 || (m.getRowCount() == rows && m.getColumnCount() == columns))
      out.push_back(std::move(m));
  }
  return out;
}

// Each board a level drawn at random from `pool` and dealt afresh; the seed is fixed, so every
// run times the same boards.
template <class Work>
void overBoards(benchmark::State& state, const std::vector<LevelModel>& pool, Work work) {
  std::vector<double> ms;
  for (auto _ : state) {
    std::mt19937 random(2024);
    ms.clear();
    for (int k = 0; k < kBoards; ++k) {
      const LevelModel& level = pool[random() % pool.size()];
      test::PlainDeal deal(level, random);
      const auto start = Clock::now();
      BoardSolver solver(deal.board);
      work(solver);
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["worst_ms"] = ms.back();
}

void analyse(BoardSolver& solver) { benchmark::DoNotOptimize(solver.analyse()); }
void count(BoardSolver& solver) { benchmark::DoNotOptimize(solver.count()); }

void BM_AnalyseLargestGrid(benchmark::State& state) { overBoards(state, levels(13, 10), analyse); }
void BM_AnalyseAnyLevel(benchmark::State& state) { overBoards(state, levels(0, 0), analyse); }
void BM_CountLargestGrid(benchmark::State& state) { overBoards(state, levels(13, 10), count); }

}  // namespace

BENCHMARK(BM_AnalyseLargestGrid)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AnalyseAnyLevel)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CountLargestGrid)->Unit(benchmark::kMillisecond)->Iterations(1);
