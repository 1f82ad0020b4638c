// The daily puzzle made for every date of 2027-2036, one after another on one thread: the median
// and the worst date's time, and how the making went (the most colourings one date drew, the
// dates that had to take a try outside their band: none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/Calendar.h"
#include "puzzle/DailyPuzzle.h"

namespace {

using namespace pivora;
using Clock = std::chrono::steady_clock;

void BM_DailyEveryDate2027To2036(benchmark::State& state) {
  const int32_t first = Calendar::dayNumber({2027, 1, 1});
  const int32_t last = Calendar::dayNumber({2036, 12, 31});
  std::vector<double> ms;
  int32_t mostDraws = 0, mostRepairs = 0, outside = 0;
  for (auto _ : state) {
    ms.clear();
    for (int32_t day = first; day <= last; ++day) {
      const auto start = Clock::now();
      const DailyPuzzle p = DailyPuzzle::of(day);
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      benchmark::DoNotOptimize(p.state.par);
      mostDraws = std::max(mostDraws, p.draws);
      mostRepairs = std::max(mostRepairs, p.repairs);
      outside += p.outsideBand ? 1 : 0;
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["worst_ms"] = ms.back();
  state.counters["dates"] = static_cast<double>(ms.size());
  state.counters["most_draws"] = mostDraws;
  state.counters["most_repairs"] = mostRepairs;
  state.counters["outside_band"] = outside;
}

}  // namespace

BENCHMARK(BM_DailyEveryDate2027To2036)->Unit(benchmark::kMillisecond)->Iterations(1);
