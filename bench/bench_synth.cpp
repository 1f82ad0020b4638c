// Benchmarks of the sound synthesis done at start-up.
#include "assets/ArtAndSound.h"
#include "engine/backend/sdl/Synth.h"

#include <benchmark/benchmark.h>

namespace {

// The content is installed once before each loop, so the timed part is only the making of sounds,
// repeated in full every pass.
void BM_SynthMusic(benchmark::State& state) {
  pivora::content::installArtAndSound();
  for (auto _ : state) benchmark::DoNotOptimize(pivora::sdl::Synth::make("music"));
}
BENCHMARK(BM_SynthMusic)->Unit(benchmark::kMillisecond);

void BM_SynthEffects(benchmark::State& state) {
  pivora::content::installArtAndSound();
  // One pass makes both effects, so the time is their sum.
  for (auto _ : state) {
    benchmark::DoNotOptimize(pivora::sdl::Synth::make("disc"));
    benchmark::DoNotOptimize(pivora::sdl::Synth::make("button"));
  }
}
BENCHMARK(BM_SynthEffects)->Unit(benchmark::kMicrosecond);

}  // namespace
