// Drawing and start-up costs: a busy frame in the software renderer, pivora's start-up to its
// first drawn frame, and the peak memory of a 600-frame headless run.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "../tests/support/DrawFixture.h"
#include "assets/ArtAndSound.h"
#include "engine/Log.h"
#include "engine/backend/sdl/SceneRenderer.h"

// Two kinds of cost are measured here: frames drawn in this process into a memory surface, and
// whole runs of the pivora program as a child process. For the second kind runPivora writes a
// script to a scratch folder, spawns the program on it, waits for its end and returns wall time
// and peak memory, which the benchmarks report as manual time and a counter.
extern char** environ;

namespace {
using namespace pivora;

// Members are initialised in the order declared, so the surface must stay above the renderer that
// draws into it; the destructor releases them in reverse.
struct Canvas {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

// 104 discs (416 wedges) and 20 labels, every texture made afresh each time.
void BM_SoftwareFrameUncached(benchmark::State& state) {
  Log::setEcho(false);
  content::installArtAndSound();
  World w;
  fixture::buildBusyScene(w);
  Canvas c;
  for (auto _ : state) {
    // A new renderer each pass starts with no textures; its making and destruction are timed too.
    sdl::SceneRenderer r(c.renderer, [](const std::string&) {});
    r.draw(w, 1080, 1920);
  }
}
BENCHMARK(BM_SoftwareFrameUncached)->Unit(benchmark::kMillisecond);

// The same frame again with every texture cached.
void BM_SoftwareFrameCached(benchmark::State& state) {
  Log::setEcho(false);
  content::installArtAndSound();
  World w;
  fixture::buildBusyScene(w);
  Canvas c;
  sdl::SceneRenderer r(c.renderer, [](const std::string&) {});
  // Fills the texture cache before timing starts.
  r.draw(w, 1080, 1920);
  for (auto _ : state) r.draw(w, 1080, 1920);
}
BENCHMARK(BM_SoftwareFrameCached)->Unit(benchmark::kMillisecond);

struct RunResult {
  double seconds;
  long maxRssKb;
};

// A fresh scratch folder under the system's temporary folder (TMPDIR when set).
std::string makeScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pivora-bench-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  // mkdtemp rewrites the X's in place and needs a writable buffer ending in a null.
  name.push_back('\0');
  return mkdtemp(name.data()) ? std::string(name.data()) : std::string();
}

RunResult runPivora(const std::string& script) {
  const std::string dir = makeScratchFolder();
  if (dir.empty()) return {0, 0};
  std::string scriptFile = std::string(dir) + "/script.txt";
  if (FILE* f = std::fopen(scriptFile.c_str(), "w")) {
    std::fputs(script.c_str(), f);
    std::fclose(f);
  }
  std::string exe = PIVORA_EXE;
  std::string dataDir = std::string(dir) + "/data";
  const char* argv[] = {exe.c_str(), "--headless",       "--data-dir", dataDir.c_str(),
                        "--script",  scriptFile.c_str(), nullptr};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // Only the child's error stream is discarded; its standard output is still inherited.
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  posix_spawn(&pid, exe.c_str(), &fa, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&fa);
  int status = 0;
  rusage ru{};
  // Gives the usage of this one child, so the peak of an earlier run cannot leak into a later one.
  // It returns once the child has ended, so the time includes shutdown.
  wait4(pid, &status, 0, &ru);
  auto t1 = std::chrono::steady_clock::now();
  // With an error code passed, a failed clean-up does not throw.
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return {std::chrono::duration<double>(t1 - t0).count(), ru.ru_maxrss};
}

// From exec to the first drawn frame written out.
void BM_HeadlessStartToFirstDrawnFrame(benchmark::State& state) {
  for (auto _ : state) {
    RunResult r = runPivora("frames 1\nshot /dev/null\nquit\n");
    state.SetIterationTime(r.seconds);
  }
}
BENCHMARK(BM_HeadlessStartToFirstDrawnFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_HeadlessPeakMemory600Frames(benchmark::State& state) {
  long peak = 0;
  for (auto _ : state) {
    RunResult r = runPivora("frames 600\nshot /dev/null\n");
    // Keeps the highest of the runs, not their mean: 204800 KB is reported as 200.
    peak = std::max(peak, r.maxRssKb);
    state.SetIterationTime(r.seconds);
  }
  state.counters["peak_rss_MB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_HeadlessPeakMemory600Frames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
