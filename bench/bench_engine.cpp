// Benchmarks of the runtime layer: one frame of a busy world, copying a template, one store write.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Drawing.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/World.h"

namespace {

using namespace pivora;

class Spinner : public Component {
 public:
  void update() override {
    angle += 1.5f;
    if (angle > 360) angle -= 360;
  }
  float angle = 0;
};

Routine everyFrame(long* ticks) {
  for (;;) {
    co_await nextFrame();
    ++*ticks;
  }
}

// 1,000 objects whose component updates, and 1,000 routines each waiting for the next frame.
void BM_FrameStep1000(benchmark::State& state) {
  Log::setEcho(false);
  World world;
  long ticks = 0;
  for (int i = 0; i < 1000; ++i) {
    Object* o = world.createObject("spinner" + std::to_string(i));
    Spinner* s = o->addComponent<Spinner>();
    s->startRoutine(everyFrame(&ticks));
  }
  InputFrame input;
  world.step(input);
  for (auto _ : state) {
    world.step(input);
  }
  benchmark::DoNotOptimize(ticks);
  state.counters["routines"] = static_cast<double>(world.liveRoutineCount());
}
BENCHMARK(BM_FrameStep1000)->Unit(benchmark::kMicrosecond);

// A disc-like template: a root with a shape and four drawn children.
void registerDisc(World& world) {
  world.registerTemplate("Disc", [](World& w, Object& root) {
    root.addComponent<CircleCollider>(0.5f);
    root.addComponent<Spinner>();
    for (int q = 0; q < 4; ++q) {
      Object* quarter = w.createObject("Quarter" + std::to_string(q), &root);
      quarter->setLocalRotation(90.0f * static_cast<float>(q));
      quarter->addComponent<SpriteRenderer>("disc_quarter", Vec2{1, 1});
    }
  });
}

// Copying only; the copies are cleared away every 256 with the clock stopped.
void BM_TemplateCopy(benchmark::State& state) {
  Log::setEcho(false);
  World world;
  registerDisc(world);
  InputFrame input;
  std::vector<Object*> made;
  made.reserve(256);
  for (auto _ : state) {
    made.push_back(world.instantiate("Disc", {0, 0, 0}));
    if (made.size() == 256) {
      state.PauseTiming();
      for (Object* o : made) o->destroy();
      world.step(input);
      made.clear();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_TemplateCopy)->Unit(benchmark::kMicrosecond);

// The whole life of a copy: made, destroyed and removed at the next frame's fixed point.
void BM_TemplateCopyAndRemove(benchmark::State& state) {
  Log::setEcho(false);
  World world;
  registerDisc(world);
  InputFrame input;
  for (auto _ : state) {
    Object* o = world.instantiate("Disc", {0, 0, 0});
    o->destroy();
    world.step(input);
  }
}
BENCHMARK(BM_TemplateCopyAndRemove)->Unit(benchmark::kMicrosecond);

// One write of a 30-key settings file: a new file, flushed, renamed over the old one.
void BM_StoreWrite30Keys(benchmark::State& state) {
  Log::setEcho(false);
  std::string tmpl = std::filesystem::temp_directory_path().string() + "/pivora-bench-XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) {
    state.SkipWithError("no temp folder");
    return;
  }
  std::string dir = buf.data();
  {
    Store store(dir + "/settings.txt");
    for (int i = 0; i < 29; ++i)
      store.setInt("max_level_completed_world_prefix" + std::to_string(i), i * 7);
    int v = 0;
    for (auto _ : state) store.setInt("session_count", ++v);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_StoreWrite30Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
