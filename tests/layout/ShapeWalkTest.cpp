// Every scene and popup on phones, tablets and desktop windows of many shapes, in English and
// Arabic: nothing drawn is cut by the screen's edge, texts stay on their panels and buttons,
// edge buttons keep inside the safe area and clear of other things, and taps aimed at what is
// drawn land on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/assets/LevelCatalogue.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "puzzle/DiscManager.h"
#include "puzzle/LevelModel.h"
#include "puzzle/SavedLevel.h"
#include "reliability/GameRun.h"
#include "storage/StoredSettings.h"
#include "support/LayoutCheck.h"

namespace pivora::test {
namespace {

struct Shape {
  const char* name;
  int width, height;
  ScreenInsets safe{};
};

// Phones of 9:16, 18:9, 19.5:9 and 20:9, a small phone, a tablet and two desktop windows; and
// phones whose notch, camera hole or gesture bar leave a safe area smaller than the screen.
const Shape kShapes[] = {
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
    {"2000x2000", 2000, 2000},
};

struct Case {
  Shape shape;
  int language;  // 0 English, 3 Arabic
};

// The fonts are looked up once per test program, not once per look.
sdl::TextRenderer& measuringText() {
  static sdl::TextRenderer text([](const std::string& line) { ADD_FAILURE() << line; });
  return text;
}

// One first launch walked through the tutorial, a level, level select, world select, the main
// menu with every popup it opens, the tutorial from the menu and theme select.
class Walk {
 public:
  Walk(Store& store, const Shape& s) : run_(store, s.width, s.height, s.safe) {}

  // The layout of the frame as it stands, with `where` in every fault.
  void look(const std::string& where) {
    ++looks_;
    for (const std::string& f : LayoutCheck(run_.world(), measuringText()).faults())
      ADD_FAILURE() << where << ": " << f;
  }

  // Opens something with a tap and looks at it once it has settled.
  void tapAndLook(const std::string& name, const std::string& where) {
    tap(name);
    if (::testing::Test::HasFatalFailure()) return;
    settle();
    look(where);
  }
  // Taps the middle of what the object draws, where a player aims.
  void tap(const std::string& name) {
    Object* o = run_.world().find(name);
    ASSERT_NE(o, nullptr) << "no active object named '" << name << "' on "
                          << run_.world().sceneName();
    const sdl::ScreenRect box = LayoutCheck(run_.world(), measuringText()).drawnBox(*o);
    ASSERT_GT(box.w, 0) << name << " draws nothing";
    tapAtTopLeft(box.x + box.w / 2, box.y + box.h / 2);
  }
  // A tap at the left edge, half way down: on a popup's backdrop, which closes it.
  void tapBackdrop() { tapAtTopLeft(2, static_cast<float>(run_.world().screenHeight()) / 2); }
  void key(Key k) { run_.pressKey(k); }
  void settle(double seconds = 1.0) { run_.runSeconds(seconds); }
  void expectScene(const std::string& scene) {
    ASSERT_TRUE(run_.waitForScene(scene)) << "still on " << Scene::CURRENT_SCENE;
  }
  // Turns each disc of the tutorial's screen home; each tap waits for its turn to end.
  void solveDiscs() {
    for (int d = 0; d < 4; ++d) {
      Object* disc = run_.world().find("Disc " + std::to_string(d));
      if (!disc) continue;
      const int turns = (4 - disc->getComponent<DiscManager>()->actualRotaion % 4) % 4;
      for (int t = 0; t < turns; ++t) {
        tap("Disc " + std::to_string(d));
        ASSERT_TRUE(run_.waitForUnlock());
        settle(0.2);
      }
    }
  }
  void tapDisc(int d, int times) {
    for (int t = 0; t < times; ++t) {
      tap("Disc " + std::to_string(d));
      ASSERT_TRUE(run_.waitForUnlock());
      settle(0.2);
    }
  }
  bool waitFor(const std::string& name, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
      if (run_.world().find(name)) return true;
      settle(0.1);
    }
    return run_.world().find(name) != nullptr;
  }
  int looks() const { return looks_; }
  // Whether an object of that name is there and shown.
  bool shows(const std::string& name) {
    Object* o = run_.world().find(name);
    return o && o->activeInHierarchy();
  }

 private:
  void tapAtTopLeft(float x, float y) {
    run_.tapAt({x, static_cast<float>(run_.world().screenHeight()) - y});
  }
  GameRun run_;
  int looks_ = 0;
};

class ShapeWalk : public ::testing::TestWithParam<Case> {};

// World 0 level 0 as a player leaves it after one turn: a deal of quarters in stripes, so that
// facing quarters match when every disc is home, with the first disc turned once.
std::string keptFirstLevel() {
  const LevelModel level(content::levelCatalogue()[0]);
  SavedLevel s;
  s.rows = level.getRowCount();
  s.columns = level.getColumnCount();
  for (int32_t cell : level.GetDiscIndex()) s.discs.push_back({cell, {0, 1, 0, 1}, 0, 0});
  s.discs[0].actualRotaion = 1;
  s.moves = 1;
  s.history = {s.discs[0].cell};
  return s.encode();
}

TEST_P(ShapeWalk, EveryScreenAndPopupFits) {
  Log::setEcho(false);
  Log::clear();
  Random::seed(1);
  Store store;
  store.setInt(StoredSettings::SELECTED_LANG, GetParam().language);
  // Every level of the first world open, so that level select shows all its numbers, and no
  // rating prompt over the level.
  store.setInt(StoredSettings::worldProgressKey(0), 99);
  store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
  // The first level left mid-way and solved before, so that it opens with its note and the
  // level-complete popup has a best to show; level select and world select show stars.
  store.setString(StoredSettings::LEVEL_IN_PROGRESS, keptFirstLevel());
  for (int level = 0; level < 100; ++level) {
    store.setInt(StoredSettings::bestMovesKey(0, level), 120 - level);
    store.setInt(StoredSettings::bestStarsKey(0, level), level % 4);
  }
  Walk walk(store, GetParam().shape);
#define STEP(x)                                     \
  do {                                              \
    x;                                              \
    if (::testing::Test::HasFatalFailure()) return; \
  } while (0)

  walk.look("splash");
  STEP(walk.expectScene("Tutorial"));
  walk.settle();
  walk.look("tutorial welcome note");
  const int taps[5][4] = {{4, 0, 0, 0}, {2, 2, 0, 0}, {1, 1, 2, 0}, {2, 1, 0, 0}, {}};
  for (int screen = 1; screen <= 5; ++screen) {
    STEP(walk.tapAndLook("TutorialNext", "tutorial screen " + std::to_string(screen)));
    if (screen == 5) {
      STEP(walk.solveDiscs());
    } else {
      for (int d = 0; d < 4; ++d) STEP(walk.tapDisc(d, taps[screen - 1][d]));
    }
    walk.settle();
    walk.look("tutorial note " + std::to_string(screen));
  }
  STEP(walk.tap("TutorialNext"));
  STEP(walk.expectScene("Gameplay"));
  walk.settle();
  EXPECT_TRUE(walk.shows("WelcomeBack"));
  walk.look("level, put back as it was left, with its note");
  walk.key(Key::Down);
  walk.look("level, the focus on a disc");
  STEP(walk.tapAndLook("Pause", "pause popup"));
  walk.key(Key::Tab);
  walk.look("pause popup, the focus on a button");
  STEP(walk.tapAndLook("Volume", "sound popup over the level"));
  walk.tapBackdrop();
  walk.settle();
  STEP(walk.tapAndLook("Powerup", "solver popup"));
  STEP(walk.tap("SolveLevel"));
  ASSERT_TRUE(walk.waitFor("LevelCompletedPopup", 20)) << "the solver did not finish the level";
  walk.settle();
  EXPECT_TRUE(walk.shows("Best"));
  walk.look("level complete popup");
  STEP(walk.tap("OpenLevelSelect"));
  STEP(walk.expectScene("LevelSelect"));
  walk.settle(1.5);
  walk.look("level select, last page");
  for (int page = 1; page >= 0; --page) {
    walk.key(Key::Left);
    walk.settle();
    walk.look("level select, page " + std::to_string(page + 1));
  }
  walk.key(Key::Escape);
  STEP(walk.expectScene("WorldSelect"));
  walk.settle();
  walk.look("world select");
  walk.key(Key::Escape);
  STEP(walk.expectScene("MainMenu"));
  walk.settle();
  walk.look("main menu");
  walk.key(Key::Tab);
  walk.look("main menu, the focus on the first button");
  for (const char* opener : {"Credits", "OpenRatePopup", "OpenSharePopup", "OpenFeedbackPopup",
                             "OpenLanguagePopup", "Volume"}) {
    STEP(walk.tapAndLook(opener, std::string("popup of ") + opener));
    walk.tapBackdrop();
    walk.settle();
  }
  STEP(walk.tapAndLook("NightMode", "night mode popup, at night"));
  walk.tapBackdrop();
  walk.settle();
  STEP(walk.tap("NightMode"));
  STEP(walk.tap("Tutorial"));
  STEP(walk.expectScene("Tutorial"));
  walk.settle();
  walk.look("tutorial from the menu, welcome note");
  STEP(walk.tapAndLook("TutorialNext", "tutorial from the menu, screen 1"));
  walk.key(Key::Escape);
  STEP(walk.expectScene("MainMenu"));
  walk.settle();
  STEP(walk.tap("OpenThemeSelect"));
  STEP(walk.expectScene("ThemeSelect"));
  walk.settle();
  walk.look("theme select");
#undef STEP
  EXPECT_EQ(walk.looks(), 35);
  for (const std::string& e : errorsSince(0)) ADD_FAILURE() << "error line: " << e;
}

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const Shape& s : kShapes) {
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
