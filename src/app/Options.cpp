// The command line of `pivora`, read strictly: every option, its value, and the usage.
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>

#include "App.h"
#include "assets/BuildSettings.h"
#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/backend/headless/ScriptReader.h"

namespace pivora::app {

namespace {

// The stream is the caller's choice: asked-for help goes to standard output, while the usage after
// an unknown option goes to standard error.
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

// Reads "1080x1920" as two decimal numbers of 16 to 8192 each. The first must stop exactly at the
// 'x' and the second at the end of the text, so "1080 x1920" and "1080x1920px" fail. A missing
// number reads as 0 and an overflowing one as the largest long, and the range test refuses both. w
// and h are written only on success.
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

// Four numbers with a comma after each of the first three and nothing after the last; fractions
// pass. out is left alone unless all four are good.
bool parseInsets(const std::string& s, pivora::ScreenInsets& out) {
  float v[4];
  const char* p = s.c_str();
  for (int i = 0; i < 4; ++i) {
    char* end = nullptr;
    v[i] = std::strtof(p, &end);
    // Written as a negated range so that "nan", which strtof accepts, fails too; v < 0 || v > 4096
    // would let it through.
    if (end == p || !(v[i] >= 0 && v[i] <= 4096)) return false;
    if (*end != (i < 3 ? ',' : '\0')) return false;
    p = end + 1;
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

}  // namespace

std::variant<Options, int> readOptions(int argc, char** argv) {
  Options opt;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument and moves i past it, so the loop doesn't read it as an option.
    // Whatever follows is taken, even another option: "--script --headless" names a script
    // "--headless". It returns a string and so can't hand back an exit code, hence the direct
    // exit.
    auto value = [&](const char* name) -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "pivora: " << name << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    // Answered on the spot: later arguments are not read, but a bad one earlier has already ended
    // the run with 2.
    if (a == "--help" || a == "-h") {
      usage(std::cout);
      return 0;
    } else if (a == "--version") {
      std::cout << "pivora " << pivora::build::kVersion << "\n";
      return 0;
    } else if (a == "--headless") {
      opt.headless = true;
    } else if (a == "--verbose") {
      // Takes effect at once instead of being kept in Options.
      pivora::Log::setVerbose(true);
    } else if (a == "--data-dir") {
      opt.dataDir = value("--data-dir");
      // openStore reads an empty dataDir as "use the per-user folder", so an empty value must not
      // get that far.
      if (opt.dataDir.empty()) {
        std::cerr << "pivora: --data-dir needs a folder\n";
        return 2;
      }
    } else if (a == "--seed") {
      std::string s = value("--seed");
      char* end = nullptr;
      // strtoull sets errno on overflow but doesn't clear it on success, so an old ERANGE would
      // make a good seed look out of range.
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
      // Without --date the optional stays empty, so every day number remains usable as a real
      // date.
      opt.day = pivora::Calendar::dayNumber(*date);
    } else if (a == "--script") {
      opt.script = value("--script");
      // Kept apart from the name so that an empty name still counts as a script asked for, not as
      // a run without one.
      opt.scriptSet = true;
    } else {
      std::cerr << "pivora: unknown option '" << pivora::ScriptReader::excerpt(a) << "'\n";
      usage(std::cerr);
      return 2;
    }
  }

  // Checked after the loop, so only the last --script counts. A folder can often be opened like a
  // file and fails only when read, so it is refused here; a path that stat can't find passes, and
  // is reported when the script is opened.
  if (opt.scriptSet && opt.script != "-") {
    struct stat st {};
    if (stat(opt.script.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      std::cerr << "pivora: the script " << pivora::ScriptReader::excerpt(opt.script)
                << " is a folder\n";
      return 2;
    }
  }

  return opt;
}

}  // namespace pivora::app
