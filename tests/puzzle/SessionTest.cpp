// The gameplay session: rating prompts, the move counter text, progress and the next level.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "content/ConfigObjects.h"
#include "engine/Drawing.h"
#include "puzzle/GameplayManager.h"
#include "puzzle/LevelConfig.h"
#include "puzzle/StarManager.h"
#include "storage/StoredSettings.h"
#include "support/GameFixture.h"

namespace pivora::test {
namespace {

// Opens gameplay scenes in the fixture's world, or builds just the few objects a component needs,
// then checks the text drawn, the settings stored and the scene reached. Tests put the stored
// settings and the static state in place first, and only then open the level or step frames,
// because rating prompts and counter text come out of that start. The move count, the flag for a
// rating dialog already shown, the least number of rotations and the template pool are static, so
// they belong to no single scene or object. Stored values are read with an odd default such as -99
// or -7, which tells a missing key from a stored 0.
class Session : public GameFixture {
 protected:
  // Matches the start of the name only, so a copy whose name carries a suffix is counted too.
  int ratePopupsBuilt() {
    int n = 0;
    for (const auto& o : world.objects()) n += o->name().rfind("RatePopup", 0) == 0 ? 1 : 0;
    return n;
  }
  // Needs an open level: the tagged object is used without a null check. It is looked up afresh on
  // each call, so it also serves after the scene has been loaded again.
  GameplayManager* controller() {
    return world.findWithTag("Creator")->getComponent<GameplayManager>();
  }
};

struct RateCase {
  const char* what;
  std::map<std::string, int> stored;
  bool shownThisRun;
  int world, level;
  int popups;  // left showing: of two popups opened together only the newer stays
  // An expected -99 means the key must be absent, as that is the default the check reads with.
  std::map<std::string, int> expectStored;
};
// GoogleTest finds this by argument lookup and names the case with it in failure output.
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.what; }

class RatePrompts : public Session, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RatePrompts, AtGameplayStart) {
  const RateCase& c = GetParam();
  // The stored values and the run's flag must be in place before openLevel, since the prompts are
  // decided as gameplay starts.
  for (const auto& [k, v] : c.stored) store.setInt(k, v);
  PopupManager::rateDialogShown = c.shownThisRun;
  openLevel(c.world, c.level);
  EXPECT_EQ(ratePopupsBuilt(), c.popups) << c.what;
  for (const auto& [k, v] : c.expectStored)
    EXPECT_EQ(store.getInt(k, -99), v) << c.what << ": " << k;
  // With or without a popup, the board must still be dealt.
  EXPECT_FALSE(world.findAllWithTag("Disc").empty()) << c.what;
}

const std::string W0 = StoredSettings::worldProgressKey(0);
const std::string W1 = StoredSettings::worldProgressKey(1);
const std::string REVIEW = StoredSettings::GOOGLE_PLAY_REVIEW;
const std::string L10 = StoredSettings::LEVEL_10_RATE;

// The number in the key is the total over the worlds: -1 and -1 give -2, while a world with
// nothing stored adds 0, so {W0, 50} gives 50. Totals 0 and 50 prompt, 9 and -2 do not. Level
// index 10 is the eleventh level and has its own key, so with a total of 9 only that key is
// written. A review or an earlier showing in this run stops both prompts and leaves both keys
// unwritten.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatePrompts,
    ::testing::Values(
        RateCase{"fresh store: total 0", {}, false, 0, 0, 1, {{"LEVEL_COMPLETE_RATE0", 1}}},
        RateCase{"migrated fresh install: total -2",
                 {{W0, -1}, {W1, -1}},
                 false,
                 0,
                 0,
                 0,
                 {{"LEVEL_COMPLETE_RATE-2", -99}}},
        RateCase{"total 50", {{W0, 50}}, false, 0, 51, 1, {{"LEVEL_COMPLETE_RATE50", 1}}},
        RateCase{"total 0 already prompted", {{"LEVEL_COMPLETE_RATE0", 1}}, false, 0, 0, 0, {}},
        RateCase{"already reviewed",
                 {{REVIEW, 1}},
                 false,
                 0,
                 10,
                 0,
                 {{"LEVEL_COMPLETE_RATE0", -99}, {L10, -99}}},
        RateCase{
            "shown in this run", {}, true, 0, 10, 0, {{"LEVEL_COMPLETE_RATE0", -99}, {L10, -99}}},
        RateCase{"eleventh level",
                 {{W0, 9}},
                 false,
                 0,
                 10,
                 1,
                 {{L10, 1}, {"LEVEL_COMPLETE_RATE9", -99}}},
        RateCase{"eleventh level and total 0 together (the newer popup stays)",
                 {},
                 false,
                 0,
                 10,
                 1,
                 {{L10, 1}, {"LEVEL_COMPLETE_RATE0", 1}}},
        RateCase{"eleventh level only in world 0", {{W0, 9}}, false, 1, 10, 0, {{L10, -99}}}));

struct CounterCase {
  int lang;
  bool noPrefix;
  int count;
  std::string text;
};
void PrintTo(const CounterCase& c, std::ostream* os) {
  *os << "language " << c.lang << ", count " << c.count << (c.noPrefix ? ", number only" : "");
}

class CounterText : public Session, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterText, DrawsTheSharedCount) {
  const CounterCase& c = GetParam();
  LocalizationManager::updateLanguage(c.lang);
  // The count is static, so a counter created afterwards draws it without being told.
  MoveCounterManager::numOfDiscRotation = c.count;
  Object* o = world.createObject("Counter");
  TextMesh* mesh = o->addComponent<TextMesh>();
  // Set before the first step, so the one frame that is checked already has it.
  o->addComponent<MoveCounterManager>()->noPrefix = c.noPrefix;
  step();
  EXPECT_EQ(mesh->text, c.text);
}

// The number is padded to two digits but never cut: 5 gives 05 and 123 stays 123. Language 3 puts
// the number before the colon and the word; noPrefix leaves the bare number in either language.
INSTANTIATE_TEST_SUITE_P(
    Texts, CounterText,
    ::testing::Values(CounterCase{0, false, 0, "Moves: 00"}, CounterCase{0, false, 5, "Moves: 05"},
                      CounterCase{0, false, 123, "Moves: 123"}, CounterCase{0, true, 7, "07"},
                      CounterCase{3, false, 5, "05 :\u062D\u0631\u0643\u0627\u062A"},
                      CounterCase{3, true, 12, "12"}));

// A counter with no text mesh of its own draws into its child named Text, and there writes the
// number alone although noPrefix was not set.
TEST_F(Session, CounterUsesItsTextChildOrSaysWhyNot) {
  Object* withChild = world.createObject("WithChild");
  Object* text = world.createObject("Text", withChild);
  TextMesh* mesh = text->addComponent<TextMesh>();
  withChild->addComponent<MoveCounterManager>();
  Object* bare = world.createObject("Bare");
  // Counting on an object with nowhere to draw must not crash. The count is set to 3 afterwards,
  // so the expected 03 does not depend on this call.
  bare->addComponent<MoveCounterManager>()->incrementMoveCounter();
  MoveCounterManager::numOfDiscRotation = 3;
  step();
  EXPECT_EQ(mesh->text, "03");
  EXPECT_TRUE(loggedError("MoveCounterManager is attached to an unsuitable object"));
  EXPECT_TRUE(loggedError("Bare"));
}

TEST_F(Session, GameplayStartResetsTheCountBeforeTheCounterDraws) {
  // Without the review mark, a total of 0 would bring up the rating popup at this start.
  store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
  // A count left over from earlier play. Were it reset only after the counter had drawn, the text
  // would read 42.
  MoveCounterManager::numOfDiscRotation = 42;
  openLevel(0, 0);
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 0);
  EXPECT_EQ(world.find("MoveCounter")->getComponent<TextMesh>()->text, "Moves: 00");
  // Level indices start at 0 and the label at 1, so index 0 shows as Level 1.
  EXPECT_EQ(world.find("LevelNumber")->findChild("Text")->getComponent<TextMesh>()->text,
            "Level 1");
}

struct NextCase {
  int from;
  bool moved;
  int to;
};
void PrintTo(const NextCase& c, std::ostream* os) { *os << "from level " << c.from; }

// Needs no game fixture: the carrier component works in a bare World.
class NextLevel : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextLevel, StaysInItsWorld) {
  World w;
  LevelSelectConfig* carrier = w.createObject("Carrier")->addComponent<LevelSelectConfig>();
  carrier->worldIndex = 2;
  carrier->levelIndex = GetParam().from;
  EXPECT_EQ(carrier->incremetLevel(), GetParam().moved);
  EXPECT_EQ(carrier->levelIndex, GetParam().to);
  EXPECT_EQ(carrier->worldIndex, 2);
}

// Indices run from 0 to 99 within a world. At 99 the call returns false and changes neither index,
// rather than moving on to world 3.
INSTANTIATE_TEST_SUITE_P(Levels, NextLevel,
                         ::testing::Values(NextCase{0, true, 1}, NextCase{98, true, 99},
                                           NextCase{99, false, 99}));

TEST_F(Session, CompletionKeepsTheHigherStoredProgress) {
  store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
  store.setInt(StoredSettings::worldProgressKey(2), 20);
  openLevel(2, 5);
  controller()->LevelCompleted();
  // Finishing level 5 must not lower the stored 20. This and the carrier's step to 6 are checked
  // before any frame runs, so both happen inside LevelCompleted itself.
  EXPECT_EQ(store.getInt(StoredSettings::worldProgressKey(2), -7), 20);
  EXPECT_EQ(LevelSelectConfig::getInstance()->levelIndex, 6);
  step();
  EXPECT_NE(world.find("LevelCompletedPopup"), nullptr);
}

// The stored progress is the index of the level finished, not a count of levels: index 10 over a
// stored 9 gives 10.
TEST_F(Session, CompletingTheEleventhLevelStoresTen) {
  store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
  store.setInt(StoredSettings::worldProgressKey(0), 9);
  openLevel(0, 10);
  controller()->LevelCompleted();
  EXPECT_EQ(store.getInt(StoredSettings::worldProgressKey(0), -7), 10);
}

// Completion has already moved the carrier from 3 to 4, so the popup's Restart loads level 4 and
// not the one just solved.
TEST_F(Session, RestartAfterCompletionOpensTheNextLevel) {
  store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
  openLevel(0, 3);
  controller()->LevelCompleted();
  runSeconds(1);  // the popup has slid in
  Object* popup = world.find("LevelCompletedPopup");
  ASSERT_NE(popup, nullptr);
  Object* restart = popup->findChild("Restart");
  ASSERT_NE(restart, nullptr);
  tapObject(*restart);
  // The scene is called Gameplay before the reload as well, so the name alone would end the wait
  // at once; the controller's level 4 marks the new scene. The limit of 120 frames turns a reload
  // that never comes into a failure instead of a hang.
  for (int i = 0;
       i < 120 && !(world.sceneName() == "Gameplay" && world.findObjectOfType<GameplayManager>() &&
                    world.findObjectOfType<GameplayManager>()->levelIndex == 4);
       ++i) {
    step();
  }
  ASSERT_EQ(world.sceneName(), "Gameplay");
  EXPECT_EQ(controller()->levelIndex, 4);
  EXPECT_EQ(world.find("LevelNumber")->findChild("Text")->getComponent<TextMesh>()->text,
            "Level 5");
  // GetLevelData takes the level first and the world second, the reverse of openLevel. An equal
  // count also shows that no disc of the old level is left.
  EXPECT_EQ(world.findAllWithTag("Disc").size(),
            LevelConfig::GetLevelData(4, 0).GetDiscIndex().size());
}

TEST_F(Session, StarLabelStatesTheTargetAndHidesItsParent) {
  // From a least of 12 the targets are 25, 19 and 13, each one above 24, 18 and 12: twice, one and
  // a half times and once the least. Solving in exactly 12 moves therefore still counts as less
  // than 13.
  Brain::leastRotaionReqToSolve = 12;
  Object* parent = world.createObject("Stars");
  std::vector<TextMesh*> texts;
  for (int s = 1; s <= 3; ++s) {
    // The labels differ only in the number in their name and in their order, yet each must state
    // its own target.
    Object* label = world.createObject(std::to_string(s) + " Star", parent);
    texts.push_back(world.createObject("Text", label)->addComponent<TextMesh>());
    label->addComponent<StarManager>();
  }
  step();
  for (Object* label : parent->children()) label->getComponent<StarManager>()->ShowStar();
  EXPECT_EQ(texts[0]->text, "Less than 25 moves");
  EXPECT_EQ(texts[1]->text, "Less than 19 moves");
  EXPECT_EQ(texts[2]->text, "Less than 13 moves");
  // The parent, and with it all three labels, goes between 1.9 and 2.1 seconds after ShowStar.
  runSeconds(1.9);
  EXPECT_TRUE(parent->activeSelf());
  runSeconds(0.2);
  EXPECT_FALSE(parent->activeSelf());
}

// Without the screens' popups: each missing template is an error line and the game goes on.
class PuzzleOnly : public Session {
 protected:
  void registerContent() override {
    content::registerPuzzleContent(world);
  }
};

TEST_F(PuzzleOnly, MissingPopupsAreErrorLinesAndTheLevelStillPlays) {
  openLevel(0, 0);  // total 0 asks for the rating popup
  EXPECT_TRUE(loggedError("Prefab RatePopup not found"));
  EXPECT_EQ(world.findAllWithTag("Disc").size(), 7u);
  controller()->LevelCompleted();
  EXPECT_TRUE(loggedError("Prefab LevelCompletedPopup not found"));
  // Progress is stored even though the popup could not be built; a read of -7 would mean it was
  // not.
  EXPECT_EQ(store.getInt(StoredSettings::worldProgressKey(0), -7), 0);
  // A failed fetch must leave no empty entry in the pool.
  EXPECT_EQ(Provider::prefabPool->count("LevelCompletedPopup"), 0u);
  step(3);
  EXPECT_EQ(world.sceneName(), "Gameplay");
}

}  // namespace
}  // namespace pivora::test
