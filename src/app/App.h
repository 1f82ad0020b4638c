// The parts of the program `pivora`: its command line, its data folder and store, and the two
// ways it runs the game (the desktop window, the headless driver).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/Screen.h"

namespace pivora {
class Store;
}

namespace pivora::app {

struct Options {
  bool headless = false;
  std::string dataDir;
  bool seedSet = false;
  unsigned long long seed = 0;
  int width = 1080, height = 1920;
  bool sizeSet = false;
  ScreenInsets safeArea;
  std::string script;
  bool scriptSet = false;
  std::optional<int32_t> day;  // --date
};

// The options of a command line, or the exit code to end with: 0 after --help or --version, 2
// for a line it cannot read (the reason on standard error).
std::variant<Options, int> readOptions(int argc, char** argv);

// The store of the data folder the options name (the per-user one by default), `dir` set to that
// folder ("" when there is no home: the settings then stay in memory), or the exit code 1 when
// another copy of the game has it.
std::variant<std::unique_ptr<Store>, int> openStore(const Options& opt, std::string& dir);

// The game in a desktop window (driven first by a script when one is given) until it closes.
int runDesktop(const Options& opt, const std::string& dir);
// The game under the headless driver: the script, or 600 frames without one.
int runHeadless(const Options& opt);

}  // namespace pivora::app
