// Every stored key holding a value outside its domain, run through every screen that reads it:
// the game shows sound values, opens level 0, floods no error lines, and writes back only values
// of the domains.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/Drawing.h"
#include "reliability/GameRun.h"
#include "reliability/Monkey.h"
#include "storage/StoredSettings.h"

namespace pivora::test {
namespace {

// Every key the game reads or writes, the numbered ones for every world and a few totals.
std::vector<std::string> everyKey() {
  std::vector<std::string> keys = {
      StoredSettings::MAX_LEVEL_COMPLETED, StoredSettings::SESSION_COUNT,
      StoredSettings::IS_PREFACE_SHOWN,    StoredSettings::TUTORIAL_COMPLETED,
      StoredSettings::SELECTED_LANG,       StoredSettings::SELECTED_THEME_INDEX,
      StoredSettings::IS_NIGHT_MODE,       StoredSettings::IS_NIGHT_MODE_INFO_POPUP_SHOWN,
      StoredSettings::UI_VOLUME_STATUS,    StoredSettings::MUSIC_VOLUME_STATUS,
      StoredSettings::GOOGLE_PLAY_REVIEW,  StoredSettings::LEVEL_10_RATE,
      StoredSettings::SHARE_GAME,          StoredSettings::MORE_GAMES,
      StoredSettings::IS_FEEDBACK_GIVEN,   StoredSettings::SYMBOLS_ON,
      StoredSettings::REDUCE_MOTION};
  for (int w = 0; w < 5; ++w) keys.push_back(StoredSettings::worldProgressKey(w));
  for (int total : {0, 50, 100}) keys.push_back(StoredSettings::rateKeyForTotal(total));
  for (auto [world, level] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{4, 99}}) {
    keys.push_back(StoredSettings::bestMovesKey(world, level));
    keys.push_back(StoredSettings::bestStarsKey(world, level));
  }
  keys.push_back(StoredSettings::LEVEL_IN_PROGRESS);
  return keys;
}

// The keys this walk makes the game write whatever they held (others it writes only from some
// values, the migration's among them, and those show as changed).
const std::vector<std::string> kWritten = {
    StoredSettings::SESSION_COUNT,        StoredSettings::SELECTED_LANG,
    StoredSettings::SELECTED_THEME_INDEX, StoredSettings::IS_NIGHT_MODE,
    StoredSettings::UI_VOLUME_STATUS,     StoredSettings::MUSIC_VOLUME_STATUS,
    StoredSettings::worldProgressKey(0)};

// A world's progress is written as the larger of what it reads and the level solved, and never
// lowered to the domain the screens clamp it to: what it read is written back unchanged.
bool progressAsRead(const std::string& key, const Store::Value& was, const Store::Value& now) {
  if (key.rfind(StoredSettings::MAX_LEVEL_COMPLETED_WORLD_PREFIX, 0) != 0) return false;
  const int* written = std::get_if<int>(&now);
  Store reading;
  if (const int* i = std::get_if<int>(&was)) reading.setInt(key, *i);
  if (const float* f = std::get_if<float>(&was)) reading.setFloat(key, *f);
  return written && *written > StoredSettings::LAST_LEVEL_INDEX &&
         *written == reading.getInt(key, 0);
}

struct Planted {
  const char* name;
  Store::Value value;
};
void PrintTo(const Planted& p, std::ostream* out) { *out << p.name; }

const Planted kPlanted[] = {
    {"IntMin", INT_MIN}, {"Minus3", -3},       {"Minus2", -2},
    {"Minus1", -1},      {"Zero", 0},          {"One", 1},
    {"Two", 2},          {"Ninety9", 99},      {"Hundred", 100},
    {"IntMax", INT_MAX}, {"HugeFloat", 1e30f}, {"HugeNegativeFloat", -1e30f},
    {"NotANumber", NAN}, {"HalfFloat", 2.5f},  {"AString", std::string("x")},
};

class StoredDomain : public ::testing::TestWithParam<Planted> {};

TEST_P(StoredDomain, EveryReaderHoldsItsValueToTheDomain) {
  const Planted& planted = GetParam();
  Log::setEcho(false);
  Log::clear();
  Random::seed(3);
  Store store;
  for (const std::string& key : everyKey()) {
    if (const int* i = std::get_if<int>(&planted.value)) store.setInt(key, *i);
    if (const float* f = std::get_if<float>(&planted.value)) store.setFloat(key, *f);
    if (const auto* s = std::get_if<std::string>(&planted.value)) store.setString(key, *s);
  }
  const std::map<std::string, Store::Value> before = store.values();
  // The only error lines a value may cost: a theme that does not exist falls back to theme 0,
  // and a level in progress that is no level's is dropped for a fresh deal.
  auto unexpectedErrors = [](const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& e : lines) {
      if (e.find("; using theme 0") == std::string::npos &&
          e.find("is dealt afresh") == std::string::npos)
        out.push_back(e);
    }
    return out;
  };
  {
    GameRun run(store);
    run.steps(10);  // the splash: launch count and migration
    auto go = [&](const char* scene) {
      Scene::loadLevel(scene);
      ASSERT_TRUE(run.waitForScene(scene)) << scene;
      run.runSeconds(0.6);
    };
    auto tap = [&](const char* name) {
      Object* o = run.world().find(name);
      ASSERT_NE(o, nullptr) << name << " on " << Scene::CURRENT_SCENE;
      run.tapObject(*o);
      run.runSeconds(0.6);
    };
    auto closePopup = [&] {
      if (Object* close = run.world().find("KillParent")) {
        run.tapObject(*close);
        run.runSeconds(0.8);
      }
    };

    go("MainMenu");
    closePopup();  // a rating prompt, on some launch counts
    for (int i = 0; i < 2; ++i) {
      tap("NightMode");
      closePopup();  // its explanation, the first time
    }
    tap("Volume");
    tap("UiVolume");
    tap("MusicVolume");
    closePopup();

    go("ThemeSelect");
    tap("SaveTheme");
    ASSERT_TRUE(run.waitForScene("MainMenu"));

    // Every world tile shows a count of done levels out of 100, whichever way round.
    go("WorldSelect");
    for (int w = 1; w <= 5; ++w) {
      Object* tile = run.world().find("World " + std::to_string(w));
      ASSERT_NE(tile, nullptr);
      Object* status = tile->findChild("Forward/WorldLevelStatusIndicator");
      ASSERT_NE(status, nullptr);
      const std::string text = status->getComponent<TextMesh>()->text;
      const size_t slash = text.find('/');
      ASSERT_NE(slash, std::string::npos) << text;
      const std::string a = text.substr(0, slash), b = text.substr(slash + 1);
      const std::string done = a == "100" ? b : a;
      EXPECT_TRUE(done.size() <= 3 && std::stoi(done) >= 0 && std::stoi(done) <= 100)
          << "world " << w << ": " << text;
      const std::string stars =
          tile->findChild("Forward/WorldStars/Count")->getComponent<TextMesh>()->text;
      EXPECT_TRUE(stars.size() <= 3 && std::stoi(stars) >= 0 && std::stoi(stars) <= 300)
          << "world " << w << ": " << stars;
    }

    // Level 0 of the first world opens whatever its progress holds, and can be completed.
    tap("World 1");
    ASSERT_TRUE(run.waitForScene("LevelSelect"));
    run.runSeconds(0.6);
    tap("Level 0");
    ASSERT_TRUE(run.waitForScene("Gameplay")) << "level 0 did not open";
    run.runSeconds(0.5);
    run.pressKey(Key::Space);
    run.runSeconds(6);
    closePopup();
  }

  EXPECT_EQ(unexpectedErrors(errorsSince(0)), std::vector<std::string>{});
  EXPECT_LE(errorsSince(0).size(), 10u) << "a flood of error lines";
  // What the game wrote holds a value of its domain.
  auto leftAsPlanted = [&before](const std::string& key, const Store::Value& value) {
    const auto old = before.find(key);
    if (old == before.end() || old->second.index() != value.index()) return false;
    if (const float* f = std::get_if<float>(&value)) {
      const float was = std::get<float>(old->second);
      return *f == was || (std::isnan(*f) && std::isnan(was));
    }
    return old->second == value;
  };
  std::vector<std::string> problems;
  for (const auto& [key, value] : store.values()) {
    const bool written = std::find(kWritten.begin(), kWritten.end(), key) != kWritten.end();
    if (!written && leftAsPlanted(key, value)) continue;
    const auto old = before.find(key);
    if (old != before.end() && progressAsRead(key, old->second, value)) continue;
    for (const std::string& p : storeProblems(store)) {
      if (p.rfind(key + " ", 0) == 0) problems.push_back(p);
    }
  }
  EXPECT_EQ(problems, std::vector<std::string>{});
  EXPECT_GE(store.getInt(StoredSettings::worldProgressKey(0), -5), 0) << "level 0 was stored";
}

INSTANTIATE_TEST_SUITE_P(Values, StoredDomain, ::testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pivora::test
