// Every scene and popup on phones, tablets and desktop windows of many shapes, in English and
// Arabic: nothing drawn is cut by the screen's edge, texts stay on their panels and buttons,
// edge buttons keep inside the safe area and clear of other things, and taps aimed at what is
// drawn land on it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "assets/LevelCatalogue.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "storage/StoredSettings.h"
#include "support/LayoutCheck.h"
#include "support/LayoutWalk.h"

namespace pivora::test {
namespace {

// Phones of 9:16, 18:9, 19.5:9 and 20:9 upright and held sideways, a small phone, tablets upright
// and sideways, desktop windows; and phones whose notch, camera hole or gesture bar leave a safe
// area smaller than the screen.
const WalkShape kShapes[] = {
    {"1080x1920", 1080, 1920},
    {"1080x1920_notched", 1080, 1920, ScreenInsets{.top = 100, .bottom = 50}},
    {"2400x1080_notched", 2400, 1080, ScreenInsets{.bottom = 50, .left = 120}},
    {"1080x2160", 1080, 2160},
    {"1080x2340", 1080, 2340},
    {"1080x2400", 1080, 2400},
    {"1080x2400_notched", 1080, 2400, ScreenInsets{.top = 110, .bottom = 60}},
    {"720x1280", 720, 1280},
    {"1200x1600", 1200, 1600},
    {"1920x1080", 1920, 1080},
    {"2400x1080", 2400, 1080},
    {"1600x1200", 1600, 1200},
    {"2000x2000", 2000, 2000},
};

struct Case {
  WalkShape shape;
  int language;  // 0 English, 3 Arabic
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.shape.name << (c.language == 3 ? " arabic" : " english");
}

class ShapeWalk : public ::testing::TestWithParam<Case> {};

TEST_P(ShapeWalk, EveryScreenAndPopupFits) {
  Log::setEcho(false);
  Log::clear();
  Random::seed(1);
  Store store;
  prepareWalkStore(store, GetParam().language, false);
  Walk walk(store, GetParam().shape,
            [](const World& world) { return LayoutCheck(world, measuringText()).faults(); });
  walkEveryScreen(walk);
  if (HasFatalFailure()) return;
  EXPECT_EQ(walk.looks(), kWalkLooks);
  // Every popup's first frame, and the frames of the solved board's light, were judged too.
  EXPECT_GE(walk.framesInMotion(), kWalkPopups);
  for (const std::string& e : errorsSince(0)) ADD_FAILURE() << "error line: " << e;
}

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const WalkShape& s : kShapes) {
    out.push_back({s, 0});
    out.push_back({s, 3});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeWalk, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.shape.name) +
                                  (info.param.language == 3 ? "_arabic" : "_english");
                         });

}  // namespace
}  // namespace pivora::test
