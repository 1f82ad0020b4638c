// The executable `pivora`: the desktop game, or the headless driver with --headless.
#include <malloc.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "assets/AppIcon.h"
#include "assets/ArtAndSound.h"
#include "assets/BuildSettings.h"
#include "content/Game.h"
#include "engine/Audio.h"
#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/headless/ScriptReader.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/backend/sdl/ShotWriter.h"

namespace {

struct Options {
  bool headless = false;
  std::string dataDir;
  bool seedSet = false;
  unsigned long long seed = 0;
  int width = 1080, height = 1920;
  bool sizeSet = false;
  pivora::ScreenInsets safeArea;
  std::string script;
  bool scriptSet = false;
  std::optional<int32_t> day;  // --date
};

void usage(std::ostream& out) {
  out << "Usage: pivora [--data-dir DIR] [--size WxH] [--date YYYY-MM-DD] [--verbose]\n"
         "       pivora --headless [--data-dir DIR] [--seed N] [--size WxH] [--safe-area T,R,B,L]\n"
         "                         [--date YYYY-MM-DD] [--script FILE|-]\n"
         "\n"
         "  --headless      run without a window or sound device, at exactly 1/60 s a frame;\n"
         "                  without --script it runs 600 frames and exits\n"
         "  --script FILE   run the driver script FILE ('-' reads standard input as it arrives);\n"
         "                  without --headless it drives the window, then play goes on\n"
         "  --data-dir DIR  keep the settings file in DIR instead of the per-user data folder\n"
         "  --seed N        seed the random generator (repeatable deals)\n"
         "  --size WxH      screen size in pixels (default 1080x1920); the window opens in\n"
         "                  its shape, fitted to the screen (without it, where it was left),\n"
         "                  and then fills whatever size it is given\n"
         "  --safe-area T,R,B,L\n"
         "                  pixels at the top, right, bottom and left edges that a notch or\n"
         "                  rounded corners hide (default none), as on a phone\n"
         "  --date YYYY-MM-DD\n"
         "                  play as if the clock said that date (the daily puzzle and its streak)\n"
         "  --verbose       write information lines to the terminal too (errors always are)\n"
         "  --help          show this help\n"
         "  --version       show the version\n";
}

bool parseSize(const std::string& s, int& w, int& h) {
  size_t x = s.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  long a = std::strtol(s.c_str(), &end, 10);
  if (end != s.c_str() + x) return false;
  long b = std::strtol(s.c_str() + x + 1, &end, 10);
  if (*end != '\0' || a < 16 || b < 16 || a > 8192 || b > 8192) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

bool parseInsets(const std::string& s, pivora::ScreenInsets& out) {
  float v[4];
  const char* p = s.c_str();
  for (int i = 0; i < 4; ++i) {
    char* end = nullptr;
    v[i] = std::strtof(p, &end);
    if (end == p || !(v[i] >= 0 && v[i] <= 4096)) return false;
    if (*end != (i < 3 ? ',' : '\0')) return false;
    p = end + 1;
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

// The per-user data folder, or "" when there is no home to put it in. A relative
// XDG_DATA_HOME is to be ignored, and a relative home would put the data wherever the game
// happens to be started.
std::string defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    base = std::string(home) + "/.local/share";
  } else {
    return "";
  }
  return base + "/Tenmoor/Pivora";
}

bool makeDirs(const std::string& path) {
  std::string cur;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      if (!cur.empty() && mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    if (i < path.size()) cur += path[i];
  }
  return true;
}

}  // namespace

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
  Options opt;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* name) -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "pivora: " << name << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      usage(std::cout);
      return 0;
    } else if (a == "--version") {
      std::cout << "pivora " << pivora::build::kVersion << "\n";
      return 0;
    } else if (a == "--headless") {
      opt.headless = true;
    } else if (a == "--verbose") {
      pivora::Log::setVerbose(true);
    } else if (a == "--data-dir") {
      opt.dataDir = value("--data-dir");
      if (opt.dataDir.empty()) {
        std::cerr << "pivora: --data-dir needs a folder\n";
        return 2;
      }
    } else if (a == "--seed") {
      std::string s = value("--seed");
      char* end = nullptr;
      errno = 0;
      opt.seed = std::strtoull(s.c_str(), &end, 10);
      // strtoull takes "-1" and wraps it round; only digits are a non-negative integer.
      if (s.empty() || s[0] < '0' || s[0] > '9' || *end != '\0' || errno == ERANGE) {
        std::cerr << "pivora: --seed needs a non-negative integer\n";
        return 2;
      }
      opt.seedSet = true;
    } else if (a == "--size") {
      opt.sizeSet = true;
      if (!parseSize(value("--size"), opt.width, opt.height)) {
        std::cerr << "pivora: --size needs WIDTHxHEIGHT, e.g. 1080x1920\n";
        return 2;
      }
    } else if (a == "--safe-area") {
      if (!parseInsets(value("--safe-area"), opt.safeArea)) {
        std::cerr << "pivora: --safe-area needs four pixel counts TOP,RIGHT,BOTTOM,LEFT, e.g. "
                     "96,0,48,0\n";
        return 2;
      }
    } else if (a == "--date") {
      const std::string text = value("--date");
      std::string why;
      const auto date = pivora::Calendar::parse(text, &why);
      if (!date) {
        std::cerr << "pivora: --date needs a date YYYY-MM-DD that exists, got '"
                  << pivora::ScriptReader::excerpt(text) << "': " << why << "\n";
        return 2;
      }
      opt.day = pivora::Calendar::dayNumber(*date);
    } else if (a == "--script") {
      opt.script = value("--script");
      opt.scriptSet = true;
    } else {
      std::cerr << "pivora: unknown option '" << pivora::ScriptReader::excerpt(a) << "'\n";
      usage(std::cerr);
      return 2;
    }
  }

  if (opt.scriptSet && opt.script != "-") {
    struct stat st {};
    if (stat(opt.script.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      std::cerr << "pivora: the script " << pivora::ScriptReader::excerpt(opt.script)
                << " is a folder\n";
      return 2;
    }
  }

  std::string dir = opt.dataDir.empty() ? defaultDataDir() : opt.dataDir;
  std::unique_ptr<pivora::Store> storePtr;
  if (dir.empty()) {
    pivora::Log::error(
        "No home folder (HOME is not set to a full path): the settings stay in memory for this "
        "run; --data-dir DIR keeps them in DIR");
    storePtr = std::make_unique<pivora::Store>();
  } else {
    if (!makeDirs(dir))
      pivora::Log::error("Cannot create the data folder " + dir + ": " + std::strerror(errno));
    storePtr = std::make_unique<pivora::Store>(dir + "/settings.txt");
  }
  pivora::Store& store = *storePtr;
  // One game per data folder: a second copy would roll back what the first one stores.
  if (store.taken()) {
    if (store.target() == store.path()) {
      std::cerr << "pivora: another copy of the game is using the data folder " << dir << "\n";
    } else {
      std::cerr << "pivora: another copy of the game is using the settings file " << store.target()
                << ", which " << store.path() << " leads to\n";
    }
    return 1;
  }
  pivora::Store::setCurrent(&store);
  pivora::Platform platform;
  pivora::Platform::setCurrent(&platform);
  pivora::Calendar::setToday(opt.day);
  if (opt.seedSet) {
    pivora::Random::seed(opt.seed);
  } else {
    pivora::Random::seed(static_cast<unsigned long long>(std::random_device{}()));
  }

  if (!opt.headless) {
    pivora::sdl::WindowOptions wo;
    wo.logicalWidth = opt.width;
    wo.logicalHeight = opt.height;
    wo.shapeAsked = opt.sizeSet;
    if (!dir.empty()) wo.placeFile = dir + "/window.txt";
    wo.icon = [](pivora::World& w) { pivora::content::buildAppIcon(w); };
    pivora::sdl::SdlApp app(wo);
    if (!app.ok()) {
      std::cerr << "pivora: cannot open a window (" << app.error()
                << "); to run without a display use: pivora --headless\n";
      return 1;
    }
    pivora::Platform::setCurrent(&app.platform());
    // The record of sounds and requests exists for a script's dumps; a played game keeps none.
    if (!opt.scriptSet) {
      pivora::AudioSource::setRecording(false);
      app.platform().setRecording(false);
    }
    pivora::World world;
    world.setScreenSize(opt.width, opt.height);
    world.setSafeArea(opt.safeArea);
    pivora::content::registerGame(world);
    world.loadScene("Splash");
    if (opt.scriptSet) {
      // A script drives the window frame by frame; the game then goes on as usual until
      // the script quits or the window closes.
      pivora::HeadlessDriver driver(world, opt.width, opt.height);
      driver.setStepper(
          [&app, &world](const pivora::InputFrame& in) { app.stepScripted(world, in); },
          [&app] { return app.closed(); });
      driver.setDrawn([&app, &world] {
        return pivora::sdl::drawnRects(world, world.screenWidth(), world.screenHeight(),
                                       app.scene().text());
      });
      std::ifstream file;
      if (opt.script != "-") file.open(opt.script);
      std::istream& in = opt.script == "-" ? std::cin : file;
      if (!in) {
        std::cerr << "pivora: cannot open script " << opt.script << "\n";
        return 2;
      }
      if (int code = driver.run(in); code != 0) return code;
      if (driver.quitByScript()) return 0;
    }
    if (!app.closed() && !app.platform().quitRequested()) app.run(world);
    pivora::Platform::setCurrent(nullptr);
    pivora::Store::setCurrent(nullptr);
    return 0;
  }

  pivora::World world;
  world.setScreenSize(opt.width, opt.height);
  world.setSafeArea(opt.safeArea);
  pivora::content::registerGame(world);
  world.loadScene("Splash");
  pivora::HeadlessDriver driver(world, opt.width, opt.height);
  pivora::sdl::ShotWriter shots;
  driver.setShot([&world, &opt, &shots](const std::string& file, std::string* error) {
    return shots.write(world, opt.width, opt.height, file, error);
  });
  // The fonts are looked up when a text is first laid out or measured, not for runs that
  // never lay one out: a dump, or a panel that grows to hold its text.
  std::unique_ptr<pivora::sdl::TextRenderer> measureText;
  auto fonts = [&measureText]() -> pivora::sdl::TextRenderer& {
    if (!measureText) {
      measureText = std::make_unique<pivora::sdl::TextRenderer>(
          [](const std::string& line) { pivora::Log::error(line); });
    }
    return *measureText;
  };
  pivora::sdl::FittingMeasurer layout(fonts);
  pivora::TextMeasurer::install(&layout);
  struct Uninstall {
    ~Uninstall() { pivora::TextMeasurer::install(nullptr); }
  } uninstall;
  driver.setDrawn([&world, &opt, &fonts] {
    return pivora::sdl::drawnRects(world, opt.width, opt.height, fonts());
  });
  int code = 0;
  if (!opt.scriptSet) {
    code = driver.runFrames(600);
  } else if (opt.script == "-") {
    code = driver.run(std::cin);
  } else {
    std::ifstream in(opt.script);
    if (!in) {
      std::cerr << "pivora: cannot open script " << opt.script << "\n";
      return 2;
    }
    code = driver.run(in);
  }
  pivora::Store::setCurrent(nullptr);
  pivora::Platform::setCurrent(nullptr);
  return code;
}
