// Every scene and popup in each of the four languages, by day and by night, on a small phone and
// a tall one: besides the shape walk's rules, no two texts overlap, no text lies over a button
// it is not part of, no text is drawn smaller than the game's least legible size, and no line the
// wrapping made stands alone between two long ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "content/ContentKit.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "support/LayoutCheck.h"
#include "support/LayoutWalk.h"

namespace pivora::test {
namespace {

struct Case {
  WalkShape shape;
  int language;  // 0 English, 1 Russian, 2 French, 3 Arabic
  bool night;
};

const char* const kLanguages[] = {"english", "russian", "french", "arabic"};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.shape.name << " " << kLanguages[c.language] << (c.night ? " night" : " day");
}

// Titles of one kind are of one size, whatever their length in the language: the five worlds'
// names on world select.
void sameSizeTitles(const World& world, const LayoutCheck& check, std::vector<std::string>& out) {
  if (world.sceneName() != "WorldSelect") return;
  float least = 1e9f, most = 0;
  for (int w = 1; w <= 5; ++w) {
    const Object* tile = world.find("World " + std::to_string(w));
    const Object* name = tile ? tile->findChild("Forward/Text") : nullptr;
    const float em = name ? check.drawnEm(*name) : 0;
    least = std::min(least, em);
    most = std::max(most, em);
  }
  if (least <= 0 || most - least > 0.5f)
    out.push_back("the worlds' names are drawn at " + std::to_string(least) + " to " +
                  std::to_string(most) + " px");
}

class LanguageWalk : public ::testing::TestWithParam<Case> {};

TEST_P(LanguageWalk, EveryTextFitsAndReads) {
  Log::setEcho(false);
  Log::clear();
  Random::seed(1);
  Store store;
  const Case& c = GetParam();
  prepareWalkStore(store, c.language, c.night);
  const std::string name =
      std::string(c.shape.name) + "-" + kLanguages[c.language] + (c.night ? "-night" : "-day");
  Walk walk(
      store, c.shape,
      [ratio = c.shape.pixelRatio](const World& world) {
        const LayoutCheck check(world, measuringText());
        std::vector<std::string> faults = check.faults();
        for (std::string& f : check.readability(content::kit::kMinTextSize))
          faults.push_back(std::move(f));
        if (ratio > 0)
          for (std::string& f : check.targets(44 * ratio)) faults.push_back(std::move(f));
        sameSizeTitles(world, check, faults);
        return faults;
      },
      name);
  walkEveryScreen(walk);
  if (HasFatalFailure()) return;
  EXPECT_EQ(walk.looks(), kWalkLooks);
  // Every popup's first frame, and the frames of the solved board's light, were judged too.
  EXPECT_GE(walk.framesInMotion(), kWalkPopups);
  for (const std::string& e : errorsSince(0)) ADD_FAILURE() << "error line: " << e;
}

std::vector<Case> cases() {
  // Phones upright; held sideways (2400x1080 is also the browser's 800x360 at a pixel ratio of
  // 3, where the buttons must be 44 CSS pixels at least); a desktop window and a tablet.
  const WalkShape shapes[] = {{"540x960", 540, 960},
                              {"1080x2400", 1080, 2400},
                              {"2400x1080", 2400, 1080, {}, 3},
                              {"1920x1080", 1920, 1080},
                              {"1600x1200", 1600, 1200}};
  std::vector<Case> out;
  for (const WalkShape& s : shapes)
    for (int language = 0; language < 4; ++language)
      for (bool night : {false, true}) out.push_back({s, language, night});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWalk, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string("s") + info.param.shape.name + "_" +
                                  kLanguages[info.param.language] +
                                  (info.param.night ? "_night" : "_day");
                         });

}  // namespace
}  // namespace pivora::test
