// The desktop's link opener: a child that inherits none of the game's open files and writes
// nowhere the player sees, and a notice with the address when no opener takes the link.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/GameHooks.h"
#include "engine/Log.h"
#include "engine/backend/desktop/DesktopPlatform.h"

namespace {
using namespace pivora;
namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A stand-in opener on PATH lists the files it was handed; a file the game holds open without
// close-on-exec (as a script or a font is held) must not be among them.
TEST(DesktopPlatform, TheLinkOpenerInheritsNoOpenFile) {
  const fs::path dir = fs::temp_directory_path() / ("pivora-opener-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path listing = dir / "fds.txt";
  const fs::path opener = dir / "xdg-open";
  {
    std::ofstream sh(opener);
    sh << "#!/bin/sh\nls -l /proc/$$/fd > '" << listing.string() << ".part'\nmv '"
       << listing.string() << ".part' '" << listing.string() << "'\n";
  }
  fs::permissions(opener, fs::perms::owner_all);
  const fs::path marker = dir / "held-open-marker";
  const int held = ::open(marker.c_str(), O_WRONLY | O_CREAT, 0644);  // no O_CLOEXEC
  ASSERT_GE(held, 3);
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (dir.string() + ":" + savedPath).c_str(), 1);

  sdl::DesktopPlatform platform([](const std::string&) {});
  platform.openUrl("https://example.com/pivora");
  for (int i = 0; i < 1000 && !fs::exists(listing); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  setenv("PATH", savedPath.c_str(), 1);
  signal(SIGCHLD, SIG_DFL);  // the opener lets the system reap its children; give that back
  ::close(held);

  const std::string fds = readAll(listing);
  ASSERT_FALSE(fds.empty()) << "the stand-in opener did not run";
  EXPECT_EQ(fds.find("held-open-marker"), std::string::npos) << fds;
  fs::remove_all(dir);
}

// Stand-in openers in a folder of their own, first on PATH (or alone on it) while they live.
class Openers {
 public:
  explicit Openers(bool alone) {
    dir_ = fs::temp_directory_path() / ("pivora-openers-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    saved_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", alone ? dir_.c_str() : (dir_.string() + ":" + saved_).c_str(), 1);
  }
  ~Openers() {
    setenv("PATH", saved_.c_str(), 1);
    fs::remove_all(dir_);
  }
  // An opener that says where its output goes, talks on both, and ends with `status`.
  void add(const std::string& name, int status) {
    const fs::path path = dir_ / name;
    std::ofstream sh(path);
    sh << "#!/bin/sh\nPATH=/usr/bin:/bin\n"
       << "echo \"$(readlink /proc/$$/fd/1) $(readlink /proc/$$/fd/2) $*\" > '" << ran(name)
       << ".part'\necho 'a browser complains' ; echo 'and complains' >&2\n"
       << "mv '" << ran(name) << ".part' '" << ran(name) << "'\nexit " << status << "\n";
    sh.close();
    fs::permissions(path, fs::perms::owner_all);
  }
  // An opener that waits (at most a minute) for `release()`, as one may wait for its browser.
  void addWaiting(const std::string& name, int status) {
    const fs::path path = dir_ / name;
    std::ofstream sh(path);
    sh << "#!/bin/sh\nPATH=/usr/bin:/bin\ni=0\nwhile [ ! -e '" << (dir_ / "release").string()
       << "' ] && [ $i -lt 6000 ]; do sleep 0.01; i=$((i+1)); done\nexit " << status << "\n";
    sh.close();
    fs::permissions(path, fs::perms::owner_all);
  }
  void release() const { std::ofstream(dir_ / "release").put('\n'); }
  std::string ran(const std::string& name) const { return (dir_ / (name + ".ran")).string(); }
  bool hasRun(const std::string& name) const { return fs::exists(ran(name)); }

 private:
  fs::path dir_;
  std::string saved_;
};

// Waits (a bounded while) for what the opener's helper thread leaves for the game's thread.
std::vector<std::string> noticesOf(sdl::DesktopPlatform& platform, std::vector<std::string>& seen,
                                   size_t want) {
  for (int i = 0; i < 1000 && seen.size() < want; ++i) {
    platform.showPendingNotices();
    if (seen.size() < want) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return seen;
}

TEST(DesktopPlatform, WhenNoOpenerTakesALinkThePlayerSeesItsAddressInTheirWords) {
  GameHooks& hooks = GameHooks::instance();
  const auto savedHook = hooks.linkNotice;
  hooks.linkNotice = [] { return std::string("تعذّر فتح الرابط. عنوانه:"); };
  struct Case {
    const char* what;
    int xdgOpen, gio;  // exit statuses; -1: not there at all
    const char* url;
    const char* notice;  // "" when the link was opened
  } cases[] = {
      {"the desktop's opener fails, and GLib's", 3, 4, "https://example.com/pivora",
       "تعذّر فتح الرابط. عنوانه:\nhttps://example.com/pivora"},
      {"a mail link shows its address alone", 4, -1, "mailto:feedback@example.com?subject=Hi",
       "تعذّر فتح الرابط. عنوانه:\nfeedback@example.com"},
      {"no opener at all", -1, -1, "https://example.com/games",
       "تعذّر فتح الرابط. عنوانه:\nhttps://example.com/games"},
      {"GLib's opener takes what the first could not", 3, 0, "https://example.com/pivora", ""},
      {"the desktop's opener takes it", 0, 3, "https://example.com/pivora", ""},
  };
  Log::clear();
  for (const Case& c : cases) {
    Openers openers(true);
    if (c.xdgOpen >= 0) openers.add("xdg-open", c.xdgOpen);
    if (c.gio >= 0) openers.add("gio", c.gio);
    std::vector<std::string> seen;
    sdl::DesktopPlatform platform([&seen](const std::string& text) { seen.push_back(text); });
    const long errorsBefore = Log::countErrors();
    platform.openUrl(c.url);
    if (*c.notice) {
      ASSERT_EQ(noticesOf(platform, seen, 1).size(), 1u) << c.what;
      EXPECT_EQ(seen[0], c.notice) << c.what;
      EXPECT_EQ(Log::countErrors(), errorsBefore + 1) << c.what;
      EXPECT_NE(Log::lines().back().text.find(c.url), std::string::npos) << c.what;
    } else {
      const std::string taker = c.xdgOpen == 0 ? "xdg-open" : "gio";
      for (int i = 0; i < 1000 && !openers.hasRun(taker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      ASSERT_TRUE(openers.hasRun(taker)) << c.what;
      // Its output went nowhere, and it was handed the link as its last argument.
      EXPECT_EQ(readAll(openers.ran(taker)), std::string("/dev/null /dev/null ") +
                                                 (taker == "gio" ? "open " : "") + c.url + "\n")
          << c.what;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      platform.showPendingNotices();
      EXPECT_TRUE(seen.empty()) << c.what;
      EXPECT_EQ(Log::countErrors(), errorsBefore) << c.what;
    }
  }
  hooks.linkNotice = savedHook;
}

// A platform that goes while its opener still waits takes its wake back: the thread, left to
// fail later, must not wake a window that has gone.
TEST(DesktopPlatform, APlatformGoneWhileItsOpenerWaitsIsNeverWoken) {
  Openers openers(true);
  openers.addWaiting("xdg-open", 3);  // and no GLib opener: the link is not opened
  auto woken = std::make_shared<std::atomic<int>>(0);
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> held = token;
  {
    sdl::DesktopPlatform platform([](const std::string&) {}, [woken, token] { ++*woken; });
    platform.openUrl("https://example.com/pivora");
  }
  token.reset();
  openers.release();
  // The wake is let go by the last of the platform and the thread; once nothing holds it,
  // nothing can call it any more.
  for (int i = 0; i < 3000 && !held.expired(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(held.expired()) << "the opener's thread never ended";
  EXPECT_EQ(woken->load(), 0);
}

}  // namespace
