// Benchmarks of the gameplay screen: building the largest grid, idle and turning frames, a solver
// run, the level kept on disk after a turn.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>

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
#include "puzzle/GameplayManager.h"
#include "puzzle/GridCreator.h"
#include "puzzle/InputManager.h"
#include "puzzle/LevelInProgress.h"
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
    // A fresh world is a fresh run: nothing of this one is left to put back.
    world.reset();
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

// The end of a player's turn on the largest grid when the level is kept on disk: the level
// written out, into the settings file of a player who has solved every level (a best moves and
// best stars key each), replaced whole and flushed as every write of the store is.
void BM_LevelKeptOnDiskAfterATurn(benchmark::State& state) {
  char folder[] = "/tmp/pivora-bench-XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(folder) + "/settings.txt";
  size_t bytes = 0;
  {
    GameplayScreen screen;
    Store disk(path);
    for (const auto& [key, value] : screen.store.values()) {
      if (const int* v = std::get_if<int>(&value)) disk.setInt(key, *v);
    }
    for (int w = 0; w < 5; ++w) {
      for (int l = 0; l < 100; ++l) {
        disk.setInt(StoredSettings::bestMovesKey(w, l), 20 + l);
        disk.setInt(StoredSettings::bestStarsKey(w, l), l % 4);
      }
    }
    Store::setCurrent(&disk);
    LevelInProgress* kept = LevelInProgress::onScreen();
    const int cell = screen.world->findWithTag("Disc")->getComponent<DiscManager>()->discIndex;
    LevelState& played = GameplayManager::onScreen()->levelState;
    // Each turn a player's: undo's history grows as it would.
    for (auto _ : state) {
      played.history.record(cell);
      kept->turnEnded();
    }
    bytes = std::filesystem::file_size(path);
    Store::setCurrent(&screen.store);
  }
  std::filesystem::remove_all(folder);
  state.counters["fileKB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_LevelKeptOnDiskAfterATurn)->Unit(benchmark::kMicrosecond);

}  // namespace
