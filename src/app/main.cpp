// The executable `pivora`: the desktop game, or the headless driver with --headless.
#include <malloc.h>

#include <memory>
#include <random>
#include <string>
#include <variant>

#include "App.h"
#include "assets/ArtAndSound.h"
#include "engine/Calendar.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Store.h"

int main(int argc, char** argv) {
  // Textures come and go in bursts (a screen of tiles zooming in); fixed thresholds make glibc
  // hand large freed blocks back at once instead of keeping the peak for the rest of the run.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  mallopt(M_TRIM_THRESHOLD, 256 * 1024);
  // The helper threads (font look-up, sound) would each keep an arena of their own, with what
  // they freed still resident; one arena serves a game that allocates on one thread.
  mallopt(M_ARENA_MAX, 1);
  // Before anything is drawn or heard: the window makes its sounds on another thread at once.
  pivora::content::installArtAndSound();

  auto read = pivora::app::readOptions(argc, argv);
  if (const int* code = std::get_if<int>(&read)) return *code;
  const pivora::app::Options& opt = std::get<pivora::app::Options>(read);

  std::string dir;
  auto opened = pivora::app::openStore(opt, dir);
  if (const int* code = std::get_if<int>(&opened)) return *code;
  pivora::Store& store = *std::get<std::unique_ptr<pivora::Store>>(opened);
  pivora::Store::setCurrent(&store);
  pivora::Platform platform;
  pivora::Platform::setCurrent(&platform);
  pivora::Calendar::setToday(opt.day);
  if (opt.seedSet) {
    pivora::Random::seed(opt.seed);
  } else {
    pivora::Random::seed(static_cast<unsigned long long>(std::random_device{}()));
  }

  const int code = opt.headless ? pivora::app::runHeadless(opt) : pivora::app::runDesktop(opt, dir);
  pivora::Platform::setCurrent(nullptr);
  pivora::Store::setCurrent(nullptr);
  return code;
}
