// Benchmarks of the gameplay screen: building the largest grid, idle and turning frames, a solver
// run.
#include <benchmark/benchmark.h>

#include <climits>
#include <memory>

#include "content/Game.h"
#include "content/ScreensParts.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "puzzle/Brain.h"
#include "puzzle/DiscManager.h"
#include "puzzle/GridCreator.h"
#include "puzzle/InputManager.h"
#include "puzzle/LevelSelectConfig.h"
#include "puzzle/MoveCounterManager.h"
#include "screens/Provider.h"
#include "screens/Scene.h"
#include "storage/StoredSettings.h"

namespace {

using namespace pivora;

// World 3 level 0 (104 discs, the most of any level) on the real gameplay screen, headless.
struct GameplayScreen {
  Store store;
  Platform platform;
  std::unique_ptr<World> world;

  GameplayScreen() {
    Store::setCurrent(&store);
    Platform::setCurrent(&platform);
    Log::setEcho(false);
    Random::seed(3);
    InputManager::inputCounter = 0;
    Provider::prefabPool.clear();
    store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);  // no rating prompt over the grid
    world = std::make_unique<World>();
    content::registerGame(*world);
    content::ensureCarrier(*world);
    LevelSelectConfig* carrier = LevelSelectConfig::getInstance();
    carrier->worldIndex = 3;
    carrier->levelIndex = 0;
    Scene::loadLevel("Gameplay");
    // Every disc has zoomed in.
    for (int i = 0; i < 90; ++i) world->step(InputFrame{});
    Log::clear();
  }
  ~GameplayScreen() {
    world.reset();
    Provider::prefabPool.clear();
    LevelSelectConfig::instance.reset();
    Store::setCurrent(nullptr);
    Platform::setCurrent(nullptr);
  }
  GridCreator* builder() const {
    return world->findWithTag("Creator")->getComponent<GridCreator>();
  }
  Brain* judge() const { return world->findWithTag("Brain")->getComponent<Brain>(); }
};

void BM_BuildGridWorld3Level0(benchmark::State& state) {
  GameplayScreen screen;
  GridCreator* builder = screen.builder();
  for (auto _ : state) {
    state.PauseTiming();
    if (Object* old = builder->gameplayItemContainer.get()) old->destroy();
    screen.world->step(InputFrame{});  // removes the previous grid
    state.ResumeTiming();
    builder->CreateLevel(0, 3);
  }
  state.counters["discs"] = static_cast<double>(screen.judge()->discFeteched.size());
}
BENCHMARK(BM_BuildGridWorld3Level0)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameGameplay(benchmark::State& state) {
  GameplayScreen screen;
  for (auto _ : state) screen.world->step(InputFrame{});
  state.counters["objects"] = static_cast<double>(screen.world->objects().size());
}
BENCHMARK(BM_IdleFrameGameplay)->Unit(benchmark::kMicrosecond);

void BM_FrameWhileDiscTurns(benchmark::State& state) {
  GameplayScreen screen;
  DiscManager* disc = screen.world->findWithTag("Disc")->getComponent<DiscManager>();
  InputManager* input = screen.world->findObjectOfType<InputManager>();
  // Tap-speed quarter turns back to back, each ending with a move counted and the text redrawn.
  input->startRoutine(disc->_rotateDisc(INT_MAX, 15));
  for (auto _ : state) screen.world->step(InputFrame{});
  state.counters["moves"] = static_cast<double>(MoveCounterManager::numOfDiscRotation);
}
BENCHMARK(BM_FrameWhileDiscTurns)->Unit(benchmark::kMicrosecond);

void BM_SolverRunWorld3Level0(benchmark::State& state) {
  long frames = 0;
  double gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto screen = std::make_unique<GameplayScreen>();
    Brain* judge = screen->judge();
    const double t0 = screen->world->timePrecise();
    state.ResumeTiming();
    RoutineRef run = judge->startRoutine(judge->_SolveLevel());
    frames = 0;
    while (run.running()) {
      screen->world->step(InputFrame{});
      ++frames;
    }
    state.PauseTiming();
    gameSeconds = screen->world->timePrecise() - t0;
    if (!judge->didCompleteGrid()) state.SkipWithError("the solver left the grid unsolved");
    screen.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["gameSeconds"] = gameSeconds;
}
BENCHMARK(BM_SolverRunWorld3Level0)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
