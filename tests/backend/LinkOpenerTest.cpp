// The desktop's link opener: a child that inherits none of the game's open files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/backend/sdl/DesktopPlatform.h"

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

}  // namespace
