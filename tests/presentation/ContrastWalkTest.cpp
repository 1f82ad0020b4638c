// Every screen and popup in every theme, by day and by night, with the symbols on: the contrast
// of every text, icon, mark, focus ring and button edge against what lies behind it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "assets/Themes.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "puzzle/LevelSelectConfig.h"
#include "screens/Scene.h"
#include "storage/StoredSettings.h"
#include "support/ContrastCheck.h"
#include "support/LayoutWalk.h"

namespace pivora::test {
namespace {

struct Case {
  int theme;
  bool night;
};

class ContrastWalk : public ::testing::TestWithParam<Case> {};

TEST_P(ContrastWalk, EveryTextIconAndEdgeStandsOut) {
  Log::setEcho(false);
  Log::clear();
  Random::seed(1);
  Store store;
  prepareWalkStore(store, 0, GetParam().night);
  store.setInt(StoredSettings::SELECTED_THEME_INDEX, GetParam().theme);
  store.setInt(StoredSettings::SYMBOLS_ON, 1);
  double lowest = 99;
  Walk walk(
      store, WalkShape{"1080x1920", 1080, 1920},
      [&lowest](const World& world) {
        ContrastCheck check(world, measuringText());
        auto faults = check.faults();
        lowest = std::min(lowest, check.lowest());
        return faults;
      },
      "contrast-theme" + std::to_string(GetParam().theme) + (GetParam().night ? "-night" : "-day"));
  walkEveryScreen(walk);
  if (HasFatalFailure()) return;
  // Each world's level select, whose title is drawn in that world's colour.
  for (int world = 1; world < 5; ++world) {
    LevelSelectConfig::getInstance()->worldIndex = world;
    Scene::loadLevel("LevelSelect");
    ASSERT_NO_FATAL_FAILURE(walk.expectScene("LevelSelect"));
    walk.settle(1.5);
    walk.look("level select of world " + std::to_string(world + 1));
  }
  std::printf("theme %d %s: lowest ratio %.2f:1 over %d looks\n", GetParam().theme,
              GetParam().night ? "night" : "day", lowest, walk.looks());
}

std::vector<Case> cases() {
  std::vector<Case> out;
  for (int t = 0; t < static_cast<int>(content::themes().size()); ++t)
    for (bool night : {false, true}) out.push_back({t, night});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Themes, ContrastWalk, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return "theme" + std::to_string(info.param.theme) +
                                  (info.param.night ? "_night" : "_day");
                         });

}  // namespace
}  // namespace pivora::test
