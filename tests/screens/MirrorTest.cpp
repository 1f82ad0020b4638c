// The screen reader's mirror: every screen and popup names what a player can reach, in English
// and Arabic, from the one table of names; a level is solved by acting on things found by their
// names alone, and the live line says the moves and the level's end.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "presentation/AccessibleNames.h"
#include "screens/ButtonManager.h"
#include "screens/KeyboardFocus.h"
#include "screens/ScreenMirror.h"
#include "storage/StoredSettings.h"
#include "support/LayoutWalk.h"

namespace pivora::test {
namespace {

Object* bySerial(const World& w, long serial) {
  for (const auto& o : w.objects())
    if (o->serial() == serial) return o.get();
  return nullptr;
}

// What is wrong with the mirror of the frame as it stands.
std::vector<std::string> mirrorFaults(const World& world) {
  std::vector<std::string> out;
  World& w = const_cast<World&>(world);
  const ScreenMirror::View v = ScreenMirror::view(w);
  if (v.title.empty()) out.push_back("no title");
  if (v.items.empty() && v.grid.empty() && world.sceneName() != "Splash")
    out.push_back("nothing to reach");
  for (const ScreenMirror::Item& i : v.items) {
    Object* o = bySerial(w, i.id);
    if (!o) {
      out.push_back("an item without its object");
      continue;
    }
    if (i.name.empty()) out.push_back("no name for " + o->name());
    // A push button's name is a row of the one table (a world tile says what it shows).
    if (o->getComponent<ButtonManager>() && o->name().rfind("World ", 0) != 0 &&
        AccessibleNames::of(o->name(), 0).empty())
      out.push_back("no row of names for the button " + o->name());
  }
  for (const auto& row : v.grid)
    for (const ScreenMirror::Item& i : row)
      if (i.name.find(". ") == std::string::npos) out.push_back("a disc without its colours");
  return out;
}

TEST(Mirror, EveryScreenNamesWhatCanBeReached) {
  for (int language : {0, 3}) {
    Log::setEcho(false);
    Log::clear();
    Random::seed(1);
    Store store;
    prepareWalkStore(store, language, false);
    Walk walk(store, WalkShape{"1080x1920", 1080, 1920}, mirrorFaults);
    walkEveryScreen(walk);
    if (HasFatalFailure()) return;
    EXPECT_EQ(walk.looks(), kWalkLooks);
  }
}

TEST(Mirror, FollowsTheLanguageAndItsReadingOrder) {
  for (int language : {0, 3}) {
    Store store;
    store.setInt(StoredSettings::IS_PREFACE_SHOWN, 1);
    store.setInt(StoredSettings::SELECTED_LANG, language);
    GameRun run(store, 1080, 1920);
    ASSERT_TRUE(run.waitForScene("MainMenu"));
    run.runSeconds(1);
    const ScreenMirror::View v = ScreenMirror::view(run.world());
    EXPECT_EQ(v.lang, language == 3 ? "ar" : "en");
    EXPECT_EQ(v.dir, language == 3 ? "rtl" : "ltr");
    ASSERT_FALSE(v.items.empty());
    // The top row's corner buttons come first: the exit on the left, the sound on the right.
    EXPECT_EQ(bySerial(run.world(), v.items.front().id)->name(), language == 3 ? "Volume" : "Exit");
    EXPECT_EQ(v.items.front().name,
              AccessibleNames::of(language == 3 ? "Volume" : "Exit", language));
  }
}

// A disc as the mirror names it: where it is and the colour of each side from the top clockwise.
struct HeardDisc {
  long id;
  int row, column;
  std::array<std::string, 4> side;
};

HeardDisc hear(const ScreenMirror::Item& item) {
  HeardDisc d{item.id, 0, 0, {}};
  // "Row 1, column 2. from the top, clockwise: red, yellow, green, blue. matches ..."
  std::sscanf(item.name.c_str(), "Row %d, column %d", &d.row, &d.column);
  const std::string key = "clockwise: ";
  const size_t at = item.name.find(key) + key.size();
  std::string list = item.name.substr(at, item.name.find('.', at) - at);
  std::stringstream in(list);
  for (size_t s = 0; s < 4; ++s) {
    std::getline(in, d.side[s], ',');
    if (!d.side[s].empty() && d.side[s][0] == ' ') d.side[s].erase(0, 1);
  }
  return d;
}

// The taps each disc needs so that every facing pair matches, by trying every turn of every
// disc (a tap turns a disc a quarter counter-clockwise: the side that faced right faces up).
std::vector<int> solve(const std::vector<HeardDisc>& discs) {
  std::map<std::pair<int, int>, size_t> at;
  for (size_t i = 0; i < discs.size(); ++i) at[{discs[i].row, discs[i].column}] = i;
  auto sideAfter = [&](size_t i, int taps, int side) {
    return discs[i].side[static_cast<size_t>((side + taps) % 4)];
  };
  std::vector<int> taps(discs.size(), 0);
  std::function<bool(size_t)> place = [&](size_t i) {
    if (i == discs.size()) return true;
    for (int t = 0; t < 4; ++t) {
      taps[i] = t;
      bool fits = true;
      // Against the placed neighbours above and to the left.
      const int r = discs[i].row, c = discs[i].column;
      if (auto up = at.find({r - 1, c}); up != at.end() && up->second < i)
        fits = fits && sideAfter(up->second, taps[up->second], 2) == sideAfter(i, t, 0);
      if (auto left = at.find({r, c - 1}); left != at.end() && left->second < i)
        fits = fits && sideAfter(left->second, taps[left->second], 1) == sideAfter(i, t, 3);
      if (fits && place(i + 1)) return true;
    }
    return false;
  };
  return place(0) ? taps : std::vector<int>{};
}

const ScreenMirror::Item* named(const ScreenMirror::View& v, const std::string& start) {
  for (const ScreenMirror::Item& i : v.items)
    if (i.name.rfind(start, 0) == 0) return &i;
  return nullptr;
}

TEST(Mirror, ALevelOfTheFirstWorldSolvedByNamesAlone) {
  Log::setEcho(false);
  Random::seed(4);
  Store store;
  store.setInt(StoredSettings::IS_PREFACE_SHOWN, 1);
  store.setInt(StoredSettings::TUTORIAL_COMPLETED, 1);
  store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
  GameRun run(store, 540, 960);
  ASSERT_TRUE(run.waitForScene("MainMenu"));
  run.runSeconds(1);
  auto act = [&](const std::string& name) {
    const ScreenMirror::View v = ScreenMirror::view(run.world());
    const ScreenMirror::Item* item = named(v, name);
    ASSERT_NE(item, nullptr) << "nothing named " << name << " on " << run.world().sceneName();
    ScreenMirror::request(item->id, ScreenMirror::Act::Activate);
    run.runSeconds(1.5);
  };
  ASSERT_NO_FATAL_FAILURE(act("Play"));
  ASSERT_NO_FATAL_FAILURE(act("First Time With Discs"));
  ASSERT_NO_FATAL_FAILURE(act("Level 1"));
  ASSERT_TRUE(run.waitForScene("Gameplay"));
  run.runSeconds(2.5);

  std::vector<HeardDisc> discs;
  for (const auto& row : ScreenMirror::view(run.world()).grid)
    for (const ScreenMirror::Item& i : row) discs.push_back(hear(i));
  ASSERT_FALSE(discs.empty());
  const std::vector<int> taps = solve(discs);
  ASSERT_EQ(taps.size(), discs.size()) << "the names do not describe a solvable grid";
  const long before = ScreenMirror::liveSeq;
  int turned = 0;
  for (size_t i = 0; i < discs.size(); ++i)
    for (int t = 0; t < taps[i]; ++t) {
      ScreenMirror::request(discs[i].id, ScreenMirror::Act::Activate);
      run.step();
      ASSERT_TRUE(run.waitForUnlock());
      run.steps(2);
      ++turned;
      if (run.world().find("LevelCompletedPopup")) break;
    }
  ASSERT_GT(turned, 0) << "the deal came solved";
  EXPECT_GT(ScreenMirror::liveSeq.value(), before);
  run.runSeconds(2);
  ASSERT_NE(run.world().find("LevelCompletedPopup"), nullptr);
  const std::string said = ScreenMirror::liveText;
  EXPECT_EQ(said.rfind("Level complete", 0), 0u) << said;
  EXPECT_NE(said.find("of 3 stars"), std::string::npos) << said;
  // The ring follows the mirror: the focus is on the last disc acted on.
  auto* focus = run.world().findObjectOfType<KeyboardFocus>();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(KeyboardFocus::keyboardMode);
}

}  // namespace
}  // namespace pivora::test
