// A first launch walked through every scene and popup, looking at each stop: the tutorial, a
// level put back as it was left (with its note) and its popups, the keyboard's focus, both
// layers of a hint, level select's pages, world select and its statistics, the main menu and
// each popup it opens, the tutorial from the menu and theme select. The layout tests judge each
// look.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "assets/LevelCatalogue.h"
#include "engine/Calendar.h"
#include "engine/Store.h"
#include "engine/backend/desktop/ShotWriter.h"
#include "engine/backend/sdl/Placement.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "puzzle/DailyStore.h"
#include "puzzle/DiscManager.h"
#include "puzzle/LevelModel.h"
#include "puzzle/SavedLevel.h"
#include "reliability/GameRun.h"
#include "screens/PopupManager.h"
#include "storage/StoredSettings.h"
#include "support/LayoutCheck.h"

namespace pivora::test {

// The fonts are looked up once per test program, not once per look.
inline sdl::TextRenderer& measuringText() {
  static sdl::TextRenderer text([](const std::string& line) { ADD_FAILURE() << line; });
  return text;
}

struct WalkShape {
  const char* name;
  int width, height;
  ScreenInsets safe{};
  // A phone's device pixels to a CSS pixel (the browser's pixel ratio), when the shape is a
  // phone's browser; 0 for any other screen.
  float pixelRatio = 0;
};

class Walk {
 public:
  // `judge` gives the faults of the frame as it stands. With PIVORA_WALK_SHOTS naming a
  // folder, every look is also written there as `<shotPrefix>-NN-<where>.png`.
  using Judge = std::function<std::vector<std::string>(const World&)>;
  Walk(Store& store, const WalkShape& s, Judge judge, std::string shotPrefix = "")
      : run_(store, s.width, s.height, s.safe),
        judge_(std::move(judge)),
        shotPrefix_(std::move(shotPrefix)) {
    if (const char* dir = std::getenv("PIVORA_WALK_SHOTS"); dir && *dir && !shotPrefix_.empty())
      shotDir_ = dir;
    run_.world().setDrawHook([this] { lookInMotion("drawn"); });
    run_.setAfterStep([this] { lookInMotion("shot"); });
  }
  ~Walk() {
    run_.world().setDrawHook(nullptr);
    run_.setAfterStep(nullptr);
  }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  // The layout of the frame as it stands, with `where` in every fault.
  void look(const std::string& where) {
    ++looks_;
    for (const std::string& f : judge_(run_.world())) ADD_FAILURE() << where << ": " << f;
    if (shotDir_.empty()) return;
    char number[8];
    std::snprintf(number, sizeof number, "%02d", looks_);
    std::string file = shotDir_ + "/" + shotPrefix_ + "-" + number + "-" + where + ".png";
    for (char& c : file)
      if (c == ' ' || c == ',') c = '_';
    if (!shots_) shots_ = std::make_unique<sdl::ShotWriter>();
    std::string error;
    if (!shots_->write(run_.world(), run_.world().screenWidth(), run_.world().screenHeight(), file,
                       &error))
      ADD_FAILURE() << "shot " << file << ": " << error;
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
      tapDisc(d, turns);
      if (::testing::Test::HasFatalFailure()) return;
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
  // Frames judged in motion: popups' first frames and frames of the solved board's light.
  int framesInMotion() const { return motionLooks_; }
  World& world() { return run_.world(); }
  // Whether an object of that name is there and shown.
  bool shows(const std::string& name) {
    Object* o = run_.world().find(name);
    return o && o->activeInHierarchy();
  }

 private:
  // Every frame that shows a popup for the first time, or the solved board's light, is judged
  // by the rules of motion: as the window draws it (in the frame) and as a shot shows it (after
  // the frame's last routines).
  void lookInMotion(const char* as) {
    const World& w = run_.world();
    bool newPopup = false, light = false;
    long& seen = as[0] == 'd' ? lastPopupDrawn_ : lastPopupShot_;
    for (const auto& o : w.objects()) {
      if (o->isDestroyed() || !o->activeInHierarchy()) continue;
      if (o->name() == "SolvedLight") light = true;
      if (o->getComponent<PopupManager>() && o->serial() > seen) {
        seen = o->serial();
        newPopup = true;
      }
    }
    if (!newPopup && !light) return;
    ++motionLooks_;
    const std::string where = std::string(newPopup ? "first frame of a popup" : "solved light") +
                              " on " + w.sceneName() + ", frame " + std::to_string(w.frameCount()) +
                              " as " + as;
    for (const std::string& f : LayoutCheck(w, measuringText()).motionFaults())
      ADD_FAILURE() << where << ": " << f;
  }
  void tapAtTopLeft(float x, float y) {
    run_.tapAt({x, static_cast<float>(run_.world().screenHeight()) - y});
  }
  // The game lays its panels out round its texts as the real fonts measure them, as it does in
  // the window and the headless driver.
  struct Measuring {
    sdl::FittingMeasurer measurer{[]() -> sdl::TextRenderer& { return measuringText(); }};
    Measuring() { TextMeasurer::install(&measurer); }
    ~Measuring() { TextMeasurer::install(nullptr); }
    Measuring(const Measuring&) = delete;
    Measuring& operator=(const Measuring&) = delete;
  } measuring_;
  GameRun run_;
  Judge judge_;
  std::string shotPrefix_, shotDir_;
  std::unique_ptr<sdl::ShotWriter> shots_;
  int looks_ = 0;
  int motionLooks_ = 0;
  long lastPopupDrawn_ = -1, lastPopupShot_ = -1;
};

// World 0 level 0 as a player leaves it after one turn: a deal of quarters in stripes, so that
// facing quarters match when every disc is home, with the first disc turned once.
inline std::string keptFirstLevel() {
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

// The store of a player on a first launch, with every level of the first world open (so that
// level select shows all its numbers) and no rating prompt over the level; the first level left
// mid-way and solved before, so that it opens with its note and the level-complete popup has a
// best to show; level select and world select show stars.
inline void prepareWalkStore(Store& store, int language, bool night) {
  store.setInt(StoredSettings::SELECTED_LANG, language);
  store.setInt(StoredSettings::IS_NIGHT_MODE, night ? 1 : 0);
  store.setInt(StoredSettings::worldProgressKey(0), 99);
  store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
  store.setString(StoredSettings::LEVEL_IN_PROGRESS, keptFirstLevel());
  for (int level = 0; level < 100; ++level) {
    store.setInt(StoredSettings::bestMovesKey(0, level), 120 - level);
    store.setInt(StoredSettings::bestStarsKey(0, level), level % 4);
  }
}

// The daily puzzle's day in the walk: a Sunday, whose grid is the largest. The days before it
// solved, one of them forgiven and one played later, so that the calendar wears every mark and
// the complete popup a streak.
inline const int32_t kWalkDailyDay = Calendar::dayNumber({2027, 3, 7});
inline void prepareWalkDaily() {
  Calendar::setToday(kWalkDailyDay);
  DailyRecord r;
  for (int32_t back : {1, 2, 4, 5, 6, 9, 10}) r.add({kWalkDailyDay - back, 40, 3, false, true});
  r.add({kWalkDailyDay - 7, 52, 2, true, false});
  DailyStore::write(r);
}

// Every stop of the walk, looked at once each; returns early on a fatal failure.
inline void walkEveryScreen(Walk& walk) {
#define WALK_STEP(x)                                \
  do {                                              \
    x;                                              \
    if (::testing::Test::HasFatalFailure()) return; \
  } while (0)
  walk.look("splash");
  WALK_STEP(walk.expectScene("Tutorial"));
  walk.settle();
  walk.look("tutorial welcome note");
  const int taps[5][4] = {{4, 0, 0, 0}, {2, 2, 0, 0}, {1, 1, 2, 0}, {2, 1, 0, 0}, {}};
  for (int screen = 1; screen <= 5; ++screen) {
    WALK_STEP(walk.tapAndLook("TutorialNext", "tutorial screen " + std::to_string(screen)));
    if (screen == 5) {
      WALK_STEP(walk.solveDiscs());
    } else {
      for (int d = 0; d < 4; ++d) WALK_STEP(walk.tapDisc(d, taps[screen - 1][d]));
    }
    walk.settle();
    walk.look("tutorial note " + std::to_string(screen));
  }
  WALK_STEP(walk.tap("TutorialNext"));
  WALK_STEP(walk.expectScene("Gameplay"));
  walk.settle();
  EXPECT_TRUE(walk.shows("WelcomeBack"));
  walk.look("level, put back as it was left, with its note");
  walk.key(Key::Down);
  walk.look("level, the focus on a disc");
  walk.key(Key::H);
  walk.settle(0.6);
  // The kept level has its first disc turned once, the one disc out of place.
  ASSERT_NE(walk.world().find("Disc 0"), nullptr);
  EXPECT_NE(walk.world().find("Disc 0")->findChild("Hint"), nullptr);
  walk.look("level, a hint: where to look");
  walk.key(Key::H);
  walk.look("level, a hint: what to do");
  WALK_STEP(walk.tapAndLook("Pause", "pause popup"));
  walk.key(Key::Tab);
  walk.look("pause popup, the focus on a button");
  WALK_STEP(walk.tapAndLook("Volume", "sound popup over the level"));
  walk.tapBackdrop();
  walk.settle();
  WALK_STEP(walk.tapAndLook("Powerup", "solver popup"));
  WALK_STEP(walk.tap("SolveLevel"));
  ASSERT_TRUE(walk.waitFor("LevelCompletedPopup", 20)) << "the solver did not finish the level";
  walk.settle();
  EXPECT_TRUE(walk.shows("Best"));
  EXPECT_TRUE(walk.shows("Hints"));
  walk.look("level complete popup, with the hints used");
  WALK_STEP(walk.tap("OpenLevelSelect"));
  WALK_STEP(walk.expectScene("LevelSelect"));
  walk.settle(1.5);
  walk.look("level select, last page");
  for (int page = 1; page >= 0; --page) {
    walk.key(Key::Left);
    walk.settle();
    walk.look("level select, page " + std::to_string(page + 1));
  }
  walk.key(Key::Escape);
  WALK_STEP(walk.expectScene("WorldSelect"));
  walk.settle();
  walk.look("world select");
  WALK_STEP(walk.tapAndLook("OpenStatistics", "statistics popup"));
  walk.tapBackdrop();
  walk.settle();
  walk.key(Key::Escape);
  WALK_STEP(walk.expectScene("MainMenu"));
  walk.settle();
  walk.look("main menu");
  walk.key(Key::Tab);
  walk.look("main menu, the focus on the first button");
  prepareWalkDaily();
  WALK_STEP(walk.tap("Daily"));
  WALK_STEP(walk.expectScene("Daily"));
  walk.settle();
  walk.look("daily puzzle");
  WALK_STEP(walk.tapAndLook("OpenDailyCalendar", "daily calendar"));
  walk.tapBackdrop();
  walk.settle();
  WALK_STEP(walk.tap("Powerup"));
  walk.settle(0.6);
  WALK_STEP(walk.tap("SolveLevel"));
  ASSERT_TRUE(walk.waitFor("DailyCompletedPopup", 200)) << "the solver did not finish the daily";
  walk.settle();
  walk.look("daily complete popup");
  WALK_STEP(walk.tap("OpenMainMenu"));
  WALK_STEP(walk.expectScene("MainMenu"));
  Calendar::setToday(std::nullopt);
  walk.settle();
  for (const char* opener : {"Credits", "OpenRatePopup", "OpenSharePopup", "OpenFeedbackPopup",
                             "OpenLanguagePopup", "Volume"}) {
    WALK_STEP(walk.tapAndLook(opener, std::string("popup of ") + opener));
    walk.tapBackdrop();
    walk.settle();
  }
  // The first press opens the night mode note and switches the mode; the second switches back.
  WALK_STEP(walk.tapAndLook("NightMode", "night mode popup, mode switched"));
  walk.tapBackdrop();
  walk.settle();
  WALK_STEP(walk.tap("NightMode"));
  WALK_STEP(walk.tap("Tutorial"));
  WALK_STEP(walk.expectScene("Tutorial"));
  walk.settle();
  walk.look("tutorial from the menu, welcome note");
  WALK_STEP(walk.tapAndLook("TutorialNext", "tutorial from the menu, screen 1"));
  walk.key(Key::Escape);
  WALK_STEP(walk.expectScene("MainMenu"));
  walk.settle();
  WALK_STEP(walk.tap("OpenThemeSelect"));
  WALK_STEP(walk.expectScene("ThemeSelect"));
  walk.settle();
  walk.look("theme select");
#undef WALK_STEP
}

// The number of looks of a whole walk, and of the popups it opens (tutorial notes included).
inline constexpr int kWalkLooks = 41;
inline constexpr int kWalkPopups = 24;

}  // namespace pivora::test
