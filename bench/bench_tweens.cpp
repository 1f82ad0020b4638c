// Cost of the easing dispatcher and of a frame full of running tweens.
#include <benchmark/benchmark.h>

#include <memory>

#include "animation/EasingProvider.h"
#include "animation/UtilityClass.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace {

void BM_EasingGet(benchmark::State& state) {
  float t = 0;
  for (auto _ : state) {
    for (int e = 0; e <= 27; ++e)
      benchmark::DoNotOptimize(pivora::EasingProvider::get(static_cast<pivora::Ease>(e), t));
    t += 0.001f;
    if (t > 1.05f) t = 0;
  }
  state.SetItemsProcessed(state.iterations() * 28);
}
BENCHMARK(BM_EasingGet);

// One frame with N objects each zooming in and out, as a level's grid appears.
void BM_FrameOfZooms(benchmark::State& state) {
  pivora::Log::setEcho(false);
  const int n = static_cast<int>(state.range(0));
  std::unique_ptr<pivora::World> world;
  for (auto _ : state) {
    state.PauseTiming();
    world.reset();  // tear-down of the last round stays outside the timing
    world = std::make_unique<pivora::World>();
    pivora::Object* host = world->createObject("Host");
    auto* runner = host->addComponent<pivora::Component>();
    for (int i = 0; i < n; ++i) {
      pivora::Object* o = world->createObject("Disc");
      o->setLocalScale({0, 0, 1});
      runner->startRoutine(pivora::UtilityClass::ZoomInOut(o, 0.8f, 4, 0, 0.25f));
    }
    state.ResumeTiming();
    // 0.4 s of frames: the whole appear animation.
    for (int f = 0; f < 24; ++f) world->step(pivora::InputFrame{});
  }
  world.reset();
  state.SetItemsProcessed(state.iterations() * n * 24);
}
BENCHMARK(BM_FrameOfZooms)->Arg(9)->Arg(130)->Arg(1000);

}  // namespace
