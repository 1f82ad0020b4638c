// Seeded random play over every scene: a short run here, long runs with scripts/monkey.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "reliability/Monkey.h"

namespace pivora::test {
namespace {

long framesPerSeed(size_t seeds) {
  const char* v = std::getenv("PIVORA_MONKEY_FRAMES");
  const long total = v ? std::atol(v) : 20000;
  return std::max(1L, total / static_cast<long>(seeds));
}

// One frame in this many goes through the software renderer as well.
int drawEvery() {
  const char* v = std::getenv("PIVORA_MONKEY_DRAW_EVERY");
  return v ? std::max(0, std::atoi(v)) : 8;
}

std::vector<unsigned> seeds() {
  std::vector<unsigned> out;
  if (const char* v = std::getenv("PIVORA_MONKEY_SEEDS")) {
    std::istringstream in(v);
    unsigned s;
    while (in >> s) out.push_back(s);
  }
  if (out.empty()) out = {1, 2, 3, 4};
  return out;
}

TEST(Monkey, RandomPlayKeepsTheGameWithinItsRules) {
  const std::vector<unsigned> list = seeds();
  const long frames = framesPerSeed(list.size());
  std::set<std::string> scenes, popups;
  long total = 0;
  for (unsigned seed : list) {
    const MonkeyReport r = Monkey(seed, frames, drawEvery()).run();
    EXPECT_TRUE(r.failure.empty()) << r.failure;
    scenes.insert(r.scenes.begin(), r.scenes.end());
    popups.insert(r.popups.begin(), r.popups.end());
    total += r.frames;
    std::cout << "monkey seed " << seed << ": " << r.frames << " frames, " << r.launches
              << " launches, " << r.levelsCompleted << " levels completed, " << r.scenes.size()
              << " scenes, " << r.popups.size() << " popups\n";
  }
  std::cout << "monkey: " << total << " frames over " << list.size() << " seeds; popups seen:";
  for (const std::string& p : popups) std::cout << " " << p;
  std::cout << "\n";
  // Every screen and popup was reached, so the checks above covered them.
  for (const char* s : {"Splash", "Tutorial", "MainMenu", "WorldSelect", "ThemeSelect",
                        "LevelSelect", "GameplayLoad", "Gameplay"}) {
    EXPECT_TRUE(scenes.count(s)) << "scene never reached: " << s;
  }
  for (const char* p :
       {"PausePopup", "PowerupPopup", "AudioPopup", "CreditsPopup", "RatePopup", "SharePopup",
        "FeedbackPopup", "LanguagePopup", "NightModePopup", "LevelCompletedPopup"}) {
    EXPECT_TRUE(popups.count(p)) << "popup never reached: " << p;
  }
}

// Later launches of a player far into the game: world ends, later pages, every language and theme.
TEST(Monkey, RandomPlayFromStoredProgressKeepsTheGameWithinItsRules) {
  const std::vector<unsigned> list = seeds();
  const long frames = framesPerSeed(list.size());
  long total = 0;
  for (unsigned seed : list) {
    const MonkeyReport r = Monkey(seed + 1000, frames, drawEvery()).fromProgress().run();
    EXPECT_TRUE(r.failure.empty()) << r.failure;
    // A level is played on the gameplay screen or as the day's puzzle.
    EXPECT_TRUE(r.scenes.count("Gameplay") || r.scenes.count("Daily"))
        << "seed " << seed << " never played";
    total += r.frames;
  }
  std::cout << "monkey from stored progress: " << total << " frames over " << list.size()
            << " seeds\n";
}

// The settings on disk, opened afresh at every launch as the game does. PIVORA_MONKEY_DATA_DIR
// names the folder, so that two copies of this program share one (scripts/monkey --two-copies);
// otherwise a folder of its own.
TEST(Monkey, RandomPlayOnADataFolderKeepsTheGameWithinItsRules) {
  std::string dir;
  std::string owned;
  if (const char* v = std::getenv("PIVORA_MONKEY_DATA_DIR")) {
    dir = v;
  } else {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pivora-monkey-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = owned = pattern;
  }
  const std::vector<unsigned> list = seeds();
  const long frames = framesPerSeed(list.size());
  long total = 0;
  int launches = 0, refused = 0;
  for (unsigned seed : list) {
    const MonkeyReport r =
        Monkey(seed + 2000, frames, drawEvery()).fromProgress().onFolder(dir).run();
    EXPECT_TRUE(r.failure.empty()) << r.failure;
    total += r.frames;
    launches += r.launches;
    refused += r.refused;
  }
  std::cout << "monkey on " << dir << ": " << total << " frames over " << list.size() << " seeds, "
            << launches << " launches, " << refused << " times the folder was found taken\n";
  if (!owned.empty()) std::filesystem::remove_all(owned);
}

}  // namespace
}  // namespace pivora::test
