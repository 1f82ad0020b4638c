// The daily puzzle through the real input path: the menu's button, the day's puzzle on its
// screen, a solve by taps and by the solver, the complete popup with the streak, the share
// line, a past day from the calendar, restart and the level kept for the same day only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/BuildSettings.h"
#include "engine/Calendar.h"
#include "presentation/DailyStrings.h"
#include "puzzle/DailyPuzzle.h"
#include "puzzle/DailyStore.h"
#include "puzzle/LevelInProgress.h"
#include "screens/DailyCalendar.h"
#include "screens/DailyScreen.h"
#include "screens/KeyboardFocus.h"
#include "storage/StoredSettings.h"
#include "support/GameFixture.h"

namespace pivora::test {
namespace {

// A Wednesday.
const int32_t kToday = Calendar::dayNumber({2027, 3, 10});

// Each test runs with the calendar pinned to kToday, so every expected date, weekday, puzzle and
// streak below is worked out from that one day. The helpers drive the game by taps and keys, and
// the tests then read the result from the scene's objects, the store and the platform's requests.
class Daily : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    store.setInt(StoredSettings::IS_PREFACE_SHOWN, 1);
    Calendar::setToday(kToday);
  }
  // The date is the program's, not the run's: the next test finds the clock's.
  void TearDown() override {
    Calendar::setToday(std::nullopt);
    GameFixture::TearDown();
  }

  // Loads the scene directly, so it works from whichever screen is showing; a test can call it
  // again midway to leave the daily and come back.
  void openMenu() {
    Scene::loadLevel("MainMenu");
    step(3);
  }
  // Through the menu's button, as a player opens it.
  void openDailyFromMenu() {
    openMenu();
    Object* button = world.find("Daily");
    // A failed ASSERT in a helper leaves only that helper, and the calling test runs on, so the
    // first failure reported is the one to read.
    ASSERT_NE(button, nullptr);
    tapObject(*button);
    runSeconds(1.5);
    ASSERT_EQ(Scene::CURRENT_SCENE, "Daily");
  }
  // `settle` is the time run after the tap: the default is used for taps that open a popup or send
  // a request, and callers pass 1.5 where the tap loads a scene.
  void tapNamed(const std::string& name, double settle = 0.8) {
    Object* o = world.find(name);
    ASSERT_NE(o, nullptr) << name;
    tapObject(*o);
    runSeconds(settle);
  }
  std::string textOf(const std::string& path) {
    Object* o = world.find(path);
    if (!o) {
      const size_t slash = path.find('/');
      Object* root = world.find(path.substr(0, slash));
      o = root ? root->findChild(path.substr(slash + 1)) : nullptr;
    }
    const TextMesh* t = o ? o->getComponent<TextMesh>() : nullptr;
    return t ? t->text : "<none>";
  }
  // Takes the board's cell number, as held in levelState.cells, not an index into that list. Null
  // when no such disc is on screen.
  DiscManager* disc(int cell) {
    Object* o = world.find("Disc " + std::to_string(cell));
    return o ? o->getComponent<DiscManager>() : nullptr;
  }
  // Every disc home by taps, one at a time.
  void solveByTaps() {
    // A copy, not a reference: the loop below evaluates turnsHome again before each tap, so it has
    // to see the disc as dealt. Were the count to fall with each tap, a disc needing 3 turns would
    // stop after 2.
    const LevelState state = GameplayManager::onScreen()->levelState;
    for (size_t i = 0; i < state.cells.size(); ++i) {
      for (int t = 0; t < Board::turnsHome(state.discs[i]); ++t) {
        tapObject(disc(state.cells[i])->gameObject());
        // The next tap waits until the board takes input again after this turn.
        ASSERT_TRUE(waitForUnlock());
      }
    }
    runSeconds(1.5);
  }
  // Writes a record built from these solves alone. The fields of each are the day, moves, stars,
  // whether help was used, and whether it was solved on its own day.
  void plant(const std::vector<DailySolve>& solves) {
    DailyRecord r;
    for (const DailySolve& s : solves) r.add(s);
    DailyStore::write(r);
  }
};

TEST_F(Daily, TheMenusButtonOpensTodaysPuzzleWithItsHeaderAndBackLeadsHome) {
  openDailyFromMenu();
  const DailyPuzzle expected = DailyPuzzle::of(kToday);
  GameplayManager* play = GameplayManager::onScreen();
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->levelState.kept(), expected.state.kept()) << "the day's puzzle, disc for disc";
  for (size_t i = 0; i < expected.state.cells.size(); ++i) {
    const DiscManager* d = disc(expected.state.cells[i]);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->pieColor, expected.state.discs[i].pieColor);
    EXPECT_EQ(d->actualRotaion, expected.state.discs[i].actualRotaion);
  }
  // The tap count the running game holds must agree with the one the puzzle was generated with.
  EXPECT_EQ(Brain::leastRotaionReqToSolve, expected.taps);
  EXPECT_EQ(textOf("DailyDate"), "March 10, 2027");
  EXPECT_EQ(textOf("DailyDifficulty"), "Steady");
  EXPECT_EQ(textOf("MoveCounter"), "Moves: 00");
  EXPECT_EQ(world.find("LevelNumber"), nullptr) << "no catalogue level's label";

  pressKey(Key::Escape);
  runSeconds(0.5);
  EXPECT_EQ(Scene::CURRENT_SCENE, "MainMenu");
  EXPECT_EQ(Log::countErrors(), 0);
}

TEST_F(Daily, ASolveByTapsRecordsTheDayAndTheCompletePopupShowsTheStreakAndShares) {
  // Four days before today solved on time, the second of them with hints.
  plant({{kToday - 4, 30, 3, false, true},
         {kToday - 3, 31, 2, true, true},
         {kToday - 2, 29, 3, false, true},
         {kToday - 1, 40, 1, false, true}});
  openDailyFromMenu();
  // Read before solving; solveByTaps makes just the turns each disc needs, so the move count is
  // expected to equal this par.
  const int32_t par = GameplayManager::onScreen()->levelState.par;
  solveByTaps();
  Object* popup = world.find("DailyCompletedPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(textOf("DailyCompletedPopup/Header"), "Daily solved");
  EXPECT_EQ(textOf("DailyCompletedPopup/Date"), "Wednesday, March 10, 2027");
  EXPECT_EQ(textOf("DailyCompletedPopup/Moves"), "Moves: " + std::to_string(par));
  // The four planted days and today make 5. The day solved with hints still counts, since it was
  // solved on time.
  EXPECT_EQ(textOf("DailyCompletedPopup/Streak"), "Streak: 5");
  EXPECT_EQ(textOf("DailyCompletedPopup/BestStreak"), "Best streak: 5");
  EXPECT_FALSE(popup->findChild("PastDay")->activeSelf());
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(
        popup->findChild("Stars/Star " + std::to_string(s))->getComponent<SpriteRenderer>()->sprite,
        "star");
  }

  const DailyRecord record = DailyStore::read();
  const DailySolve* today = record.solveOf(kToday);
  ASSERT_NE(today, nullptr);
  EXPECT_EQ(*today, (DailySolve{kToday, par, 3, false, true}));
  EXPECT_EQ(store.getString(StoredSettings::LEVEL_IN_PROGRESS, "x"), "") << "nothing kept";
  EXPECT_EQ(store.getInt(StoredSettings::worldProgressKey(0), 0), 0) << "no catalogue progress";

  tapNamed("DailyShare");
  ASSERT_FALSE(platform.requests().empty());
  // The last request is the one the tap has just made.
  const PlatformRequest& shared = platform.requests().back();
  EXPECT_EQ(shared.kind, "share");
  // Moves and par are the same number here, followed by the 3 stars and the streak of 5.
  EXPECT_EQ(shared.share.text,
            DailyStrings::shareLine(0, kToday, par, par, 3, 5, build::kGameStoreLink));
  EXPECT_EQ(shared.share.text.find("Disc"), std::string::npos);
}

TEST_F(Daily, APastDayFromTheCalendarCountsAsSolvedNotInTheStreak) {
  plant({{kToday - 1, 30, 3, false, true}});
  openDailyFromMenu();
  tapNamed("OpenDailyCalendar");
  ASSERT_NE(world.find("DailyCalendarPopup"), nullptr);
  tapNamed(DailyCalendar::buttonName(kToday - 3), 1.5);
  ASSERT_EQ(Scene::CURRENT_SCENE, "Daily");
  EXPECT_EQ(textOf("DailyDate"), "March 7, 2027");
  EXPECT_EQ(textOf("DailyDifficulty"), "Fiendish") << "a Sunday";
  EXPECT_EQ(GameplayManager::onScreen()->levelState.kept(),
            DailyPuzzle::of(kToday - 3).state.kept());

  pressKey(Key::Space);  // the solver
  // Steps until the popup appears, for at most 12,000 frames, so a solver that never finishes
  // fails the check below instead of hanging the test.
  for (int i = 0; i < 200 * 60 && !world.find("DailyCompletedPopup"); ++i) step();
  runSeconds(1);
  Object* popup = world.find("DailyCompletedPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->findChild("PastDay")->activeSelf());
  // Yesterday's solve alone gives 1: today is still unsolved, which does not break the streak, and
  // the late solve adds nothing.
  EXPECT_EQ(textOf("DailyCompletedPopup/Streak"), "Streak: 1");
  const DailyRecord record = DailyStore::read();
  const DailySolve* past = record.solveOf(kToday - 3);
  ASSERT_NE(past, nullptr);
  EXPECT_FALSE(past->onTime);
  EXPECT_TRUE(past->helped);
  EXPECT_EQ(past->stars, 0) << "the solver's solve earns none";
  const DailyFigures figures = DailyStore::figures();
  EXPECT_EQ(figures.streak, 1);
  EXPECT_EQ(figures.bestStreak, 1);
  // Yesterday and the past day: late solves count here though not in the streak.
  EXPECT_EQ(figures.daysSolved, 2);

  // The calendar marks it played later, and yesterday solved.
  tapObject(*popup->findChild("OpenDailyCalendar"));
  runSeconds(0.8);
  Object* cal = world.find("DailyCalendarPopup");
  ASSERT_NE(cal, nullptr);
  // Three kinds of day are told apart: the one solved late has a Mark, the one solved on time a
  // Fill, and the unsolved day between them no Fill.
  EXPECT_NE(cal->findChild("Days/" + DailyCalendar::buttonName(kToday - 3) + "/Forward/Mark"),
            nullptr);
  EXPECT_NE(cal->findChild("Days/" + DailyCalendar::buttonName(kToday - 1) + "/Forward/Fill"),
            nullptr);
  EXPECT_EQ(cal->findChild("Days/" + DailyCalendar::buttonName(kToday - 2) + "/Forward/Fill"),
            nullptr);
}

TEST_F(Daily, RestartDealsTheDayAgainAndAKeptLevelComesBackOnItsDayOnly) {
  openDailyFromMenu();
  // Copied before any tap, so the deal after the restart can be compared with it.
  const LevelState dealt = GameplayManager::onScreen()->levelState;
  const int cell = dealt.cells[0];
  tapObject(disc(cell)->gameObject());
  ASSERT_TRUE(waitForUnlock());
  tapNamed("Restart", 1.5);
  ASSERT_EQ(Scene::CURRENT_SCENE, "Daily");
  EXPECT_EQ(GameplayManager::onScreen()->levelState.kept(), dealt.kept()) << "the same deal";
  EXPECT_EQ(store.getString(StoredSettings::LEVEL_IN_PROGRESS, "x"), "");

  tapObject(disc(cell)->gameObject());
  ASSERT_TRUE(waitForUnlock());
  // Away and back the same day: the level as it was left, with the note.
  openDailyFromMenu();
  // One move, not two: the tap made before the restart is gone and only the one after it was kept.
  EXPECT_EQ(GameplayManager::onScreen()->levelState.moves, 1);
  EXPECT_TRUE(world.find("WelcomeBack")->activeSelf());

  // The next day the daily is the next day's, and yesterday's level in progress goes.
  Calendar::setToday(kToday + 1);
  openDailyFromMenu();
  EXPECT_EQ(GameplayManager::onScreen()->levelState.kept(),
            DailyPuzzle::of(kToday + 1).state.kept());
  EXPECT_EQ(store.getString(StoredSettings::LEVEL_IN_PROGRESS, "x"), "");
  // Dropping a level kept from another day is an ordinary event, not a logged error.
  EXPECT_FALSE(loggedError("level in progress"));
}

TEST_F(Daily, TheKeyboardReachesTheCalendarsDaysAndEnterPlaysOne) {
  openDailyFromMenu();
  tapNamed("OpenDailyCalendar");
  ASSERT_NE(world.find("DailyCalendarPopup"), nullptr);
  KeyboardFocus* focus = world.findObjectOfType<KeyboardFocus>();
  ASSERT_NE(focus, nullptr);
  std::string day;
  // Tabs until the focus lands on an object whose name reads as a day, giving up after 40 presses.
  // Whichever day comes first will do; its name is kept rather than the object, because Enter
  // leaves this scene.
  for (int i = 0; i < 40 && day.empty(); ++i) {
    pressKey(Key::Tab);
    const Object* on = focus->focused();
    if (on && DailyCalendar::dayOfButton(on->name())) day = on->name();
  }
  ASSERT_FALSE(day.empty()) << "Tab reaches a day of the calendar";
  pressKey(Key::Return);
  runSeconds(1.5);
  ASSERT_EQ(Scene::CURRENT_SCENE, "Daily");
  // The dereference is sound because `day` is only set to a name that dayOfButton could read.
  EXPECT_EQ(DailyScreen::dayToPlay(), *DailyCalendar::dayOfButton(day));
}

TEST_F(Daily, TheCalendarRunsFromTheLanguagesFirstWeekdayAndRightToLeftInArabic) {
  for (int language : {0, 3}) {
    // Set before the menu loads, so that each pass builds its screens and calendar in the new
    // language.
    LocalizationManager::updateLanguage(language);
    openDailyFromMenu();
    tapNamed("OpenDailyCalendar");
    Object* cal = world.find("DailyCalendarPopup");
    ASSERT_NE(cal, nullptr);
    // Today, a Wednesday, and the Tuesday before it.
    const Object* wed = cal->findChild("Days/" + DailyCalendar::buttonName(kToday));
    const Object* tue = cal->findChild("Days/" + DailyCalendar::buttonName(kToday - 1));
    // These two days share a row whether the week starts on Sunday or Saturday, so their x
    // positions alone show the reading direction.
    ASSERT_TRUE(wed && tue);
    if (language == 3)
      EXPECT_LT(wed->position().x, tue->position().x) << "Arabic reads from the right";
    else
      EXPECT_GT(wed->position().x, tue->position().x);
    EXPECT_EQ(textOf("DailyCalendarPopup/Weekdays/Weekday 0"), language == 3 ? "ج" : "Sun")
        << "Friday at the left in Arabic, Sunday in English";
    // Every one of the 30 days is there, and one more is not.
    EXPECT_NE(cal->findChild("Days/" + DailyCalendar::buttonName(kToday - 29)), nullptr);
    // Today is one of the 30, so kToday - 29 is the oldest day shown and kToday - 30 the first one
    // outside.
    EXPECT_EQ(cal->findChild("Days/" + DailyCalendar::buttonName(kToday - 30)), nullptr);
  }
}

}  // namespace
}  // namespace pivora::test
