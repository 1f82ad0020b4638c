// Benchmarks of the drawing modules: the whole art kit at 128 px, one text label, cached lookups.
#include "assets/ArtAndSound.h"
#include "engine/backend/sdl/ArtKit.h"
#include "engine/backend/sdl/TextRenderer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pivora::sdl;

// Each benchmark either makes its picture afresh every pass, through a new kit or an emptied text
// cache, or makes it once before the loop and then times the same request repeated. The art
// benchmarks install the content before they touch a kit, outside the timed loop.
void BM_ArtKitWholeKitAt128(benchmark::State& state) {
  pivora::content::installArtAndSound();
  const auto names = ArtKit::names();
  for (auto _ : state) {
    // Made inside the loop so that no surface carries over from the pass before; making and
    // destroying the kit are timed too.
    ArtKit kit;
    for (const std::string& name : names) benchmark::DoNotOptimize(kit.surface(name, 128));
  }
  // Counts pictures rather than passes: 40 names over 10 passes would be 400 items.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}
BENCHMARK(BM_ArtKitWholeKitAt128)->Unit(benchmark::kMillisecond);

void BM_ArtKitCachedLookup(benchmark::State& state) {
  pivora::content::installArtAndSound();
  ArtKit kit;
  kit.surface("button_square_shadow", 128);
  for (auto _ : state) benchmark::DoNotOptimize(kit.surface("button_square_shadow", 128));
}
BENCHMARK(BM_ArtKitCachedLookup);

void BM_TextRenderLabel(benchmark::State& state) {
  TextRenderer text;
  const TextStyle style{FontWeight::Bold, 48, Align::Center, ParagraphDirection::Auto};
  for (auto _ : state) {
    // Without this, passes after the first would ask for a label already cached.
    text.clearCache();
    benchmark::DoNotOptimize(text.render("Résoudre le niveau", style));
  }
}
BENCHMARK(BM_TextRenderLabel)->Unit(benchmark::kMicrosecond);

void BM_TextRenderArabicLabel(benchmark::State& state) {
  TextRenderer text;
  const TextStyle style{FontWeight::Bold, 48, Align::Center, ParagraphDirection::RightToLeft};
  for (auto _ : state) {
    text.clearCache();
    benchmark::DoNotOptimize(text.render("مرحبا بك في Pivora.", style));
  }
}
BENCHMARK(BM_TextRenderArabicLabel)->Unit(benchmark::kMicrosecond);

void BM_TextCachedLookup(benchmark::State& state) {
  TextRenderer text;
  const TextStyle style{FontWeight::Bold, 48, Align::Center, ParagraphDirection::Auto};
  text.render("Résoudre le niveau", style);
  for (auto _ : state) benchmark::DoNotOptimize(text.render("Résoudre le niveau", style));
}
BENCHMARK(BM_TextCachedLookup);

}  // namespace
