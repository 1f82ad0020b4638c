// Where the desktop window opens: fitted to the screen's usable area in the shape asked for,
// put back where it was left within the screen it opens on, and the file that remembers it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backend/desktop/WindowPlace.h"

namespace {
using namespace pivora::sdl;
namespace fs = std::filesystem;

TEST(WindowPlace, AFirstWindowFitsTheUsableAreaKeepingItsShapeWhereItCan) {
  struct Case {
    const char* what;
    int shapeW, shapeH;
    WindowRect usable, expected;
  } cases[] = {
      // Three quarters of the height in the phone's shape, centred.
      {"portrait on a landscape screen", 1080, 1920, {0, 0, 1920, 1080}, {732, 135, 456, 810}},
      {"panels take the top and the left", 1080, 1920, {64, 32, 1856, 1048}, {771, 163, 442, 786}},
      // Once 2560 x 1440: wider than the screen.
      {"landscape on a square screen", 1920, 1080, {0, 0, 1920, 1920}, {240, 555, 1440, 810}},
      // Once 9216 x 1440; at the least height the shape would be 2048 wide: the screen's width.
      {"a wide strip", 1920, 300, {0, 0, 1920, 1920}, {0, 800, 1920, 320}},
      // Once "Window is too large" and no game at all.
      {"a thread", 2000, 16, {0, 0, 1920, 1920}, {0, 800, 1920, 320}},
      {"a tall thread", 16, 2000, {0, 0, 1920, 1080}, {870, 0, 180, 1080}},
      // Smaller than the least window: the screen is all there is.
      {"a screen smaller than the least window", 1080, 1920, {0, 0, 160, 240}, {0, 0, 160, 240}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(openingWindow(c.shapeW, c.shapeH, c.usable), c.expected) << c.what;
    const WindowRect r = openingWindow(c.shapeW, c.shapeH, c.usable);
    EXPECT_GE(r.x, c.usable.x) << c.what;
    EXPECT_GE(r.y, c.usable.y) << c.what;
    EXPECT_LE(r.x + r.w, c.usable.x + c.usable.w) << c.what;
    EXPECT_LE(r.y + r.h, c.usable.y + c.usable.h) << c.what;
  }
}

TEST(WindowPlace, ARememberedWindowComesBackWithinTheScreenItOpensOn) {
  const WindowRect left{0, 0, 1920, 1080}, right{1920, 0, 1280, 1024};
  struct Case {
    const char* what;
    WindowRect saved, expected;
  } cases[] = {
      {"as it was left", {100, 50, 500, 900}, {100, 50, 500, 900}},
      {"half off the right edge of the second screen",
       {2950, 100, 400, 700},
       {2800, 100, 400, 700}},
      {"on the second screen, taller than it", {2000, -40, 600, 1500}, {2000, 0, 600, 1024}},
      // Its screen was unplugged: the first one takes it.
      {"on a screen that is gone", {5000, 3000, 500, 900}, {1420, 180, 500, 900}},
      {"smaller than the least window", {10, 10, 50, 60}, {10, 10, 180, 320}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rememberedWindow(c.saved, {left, right}), c.expected) << c.what;
}

TEST(WindowPlace, TheFileReadsBackWhatWasWrittenAndSaysWhenItCannot) {
  const fs::path dir = fs::temp_directory_path() / ("pivora-place-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string file = (dir / "window.txt").string();
  std::string error;

  EXPECT_FALSE(readWindowFile(file, &error));
  EXPECT_EQ(error, "") << "a first launch has no file, and nothing to say about it";

  ASSERT_TRUE(writeWindowFile(file, {-12, 34, 560, 780}, &error)) << error;
  EXPECT_EQ(readWindowFile(file, &error), (WindowRect{-12, 34, 560, 780}));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
      << "no temporary file is left beside it";

  for (const char* text : {"window 1 2 3\n", "window 1 2 0 400\n", "window 1 2 300 400 5\n",
                           "place 1 2 300 400\n", "window 1 2 300 99999999999\n", "\x01\x02"}) {
    std::ofstream(file, std::ios::trunc) << text;
    error.clear();
    EXPECT_FALSE(readWindowFile(file, &error)) << text;
    EXPECT_NE(error.find("window.txt"), std::string::npos) << text;
  }
  fs::remove(file);
  fs::create_directory(file);  // a folder where the file belongs
  error.clear();
  EXPECT_FALSE(readWindowFile(file, &error));
  EXPECT_NE(error, "");
  EXPECT_FALSE(writeWindowFile(file, {0, 0, 400, 700}, &error));
  fs::remove_all(dir);
}

}  // namespace
