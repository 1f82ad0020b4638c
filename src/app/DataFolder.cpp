// The data folder and the store in it: the per-user folder unless --data-dir names another,
// made when missing, and one game at a time on it.
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "App.h"
#include "engine/Log.h"
#include "engine/Store.h"

namespace pivora::app {

namespace {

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

std::variant<std::unique_ptr<Store>, int> openStore(const Options& opt, std::string& dir) {
  dir = opt.dataDir.empty() ? defaultDataDir() : opt.dataDir;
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
  const pivora::Store& store = *storePtr;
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
  return storePtr;
}

}  // namespace pivora::app
