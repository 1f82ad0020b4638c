// The hint: following hints alone solves any deal, on plain values over 300 deals of every grid
// size and through the real input path on one level of each size; the mark it lays on the disc,
// the count of hints, and the button dimmed wherever a hint cannot help.
#include "puzzle/LevelHint.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "assets/LevelCatalogue.h"
#include "puzzle/BoardSolver.h"
#include "puzzle/LevelModel.h"
#include "puzzle/LevelState.h"
#include "screens/ButtonManager.h"
#include "storage/StoredSettings.h"
#include "support/GameFixture.h"

namespace pivora::test {
namespace {

// The first catalogue level of each grid size, and how many levels have it.
std::map<std::pair<int, int>, std::pair<int, int>> levelsBySize() {
  std::map<std::pair<int, int>, std::pair<int, int>> out;  // size -> (first entry, count)
  const auto& catalogue = content::levelCatalogue();
  for (int entry = 0; entry < static_cast<int>(catalogue.size()); ++entry) {
    const LevelModel m(catalogue[static_cast<size_t>(entry)]);
    auto [at, added] = out.try_emplace({m.getRowCount(), m.getColumnCount()}, entry, 0);
    ++at->second.second;
  }
  return out;
}

// A level dealt as the grid builder deals it, on plain values.
LevelState dealt(const LevelModel& level, std::mt19937& random) {
  LevelState s =
      LevelState::ofGrid(level.getRowCount(), level.getColumnCount(), level.GetDiscIndex());
  const Board board = s.board();
  auto draw = [&] { return static_cast<int32_t>(random() % 4); };
  for (size_t i = 0; i < s.discs.size(); ++i)
    Board::chooseColours(s.discs[i], board.neighbours(s.cells[i]), draw, [](int) {});
  std::vector<int32_t> turns(s.discs.size());
  for (int32_t& t : turns) t = static_cast<int32_t>(random() % 4);
  s.deal(turns);
  return s;
}

int32_t nearestTaps(const LevelState& s) { return BoardSolver(s.board()).analyse().totalTaps; }

TEST(HintPlan, FollowingHintsAloneSolvesThreeHundredDealsOfEveryGridSize) {
  const auto sizes = levelsBySize();
  ASSERT_EQ(sizes.size(), 19u);
  const auto& catalogue = content::levelCatalogue();
  std::mt19937 random(300);
  int deals = 0;
  while (deals < 300) {
    for (const auto& [size, levels] : sizes) {
      if (deals == 300) break;
      const int entry = levels.first + static_cast<int>(random() % levels.second);
      LevelState s = dealt(LevelModel(catalogue[static_cast<size_t>(entry)]), random);
      const std::string what =
          "deal " + std::to_string(deals++) + ", level entry " + std::to_string(entry);
      int32_t left = nearestTaps(s);
      const int32_t bound = left;
      int hints = 0;
      for (;;) {
        const int32_t moves = s.moves;
        const LevelHint::Plan plan = LevelHint::plan(s);
        EXPECT_EQ(s.moves, moves) << what << ": a hint counted a move";
        if (plan.cell < 0) break;
        ASSERT_LE(++hints, bound) << what << ": more hints than taps to the nearest solution";
        ASSERT_GE(plan.taps, 1) << what;
        ASSERT_LE(plan.taps, 3) << what;
        // Wrong where it stands: the taps told bring the board that much nearer a solution.
        for (int t = 0; t < plan.taps; ++t) s.turn(plan.cell, LevelState::Mover::Player);
        const int32_t now = nearestTaps(s);
        ASSERT_EQ(now, left - plan.taps) << what << ", disc " << plan.cell;
        left = now;
      }
      EXPECT_TRUE(s.solved()) << what;
      EXPECT_EQ(s.moves, bound) << what << ": the hints took the shortest way";
    }
  }
}

// On the real gameplay screen.
class Hints : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
  }
  void open(int entry) {
    openLevel(entry / 100, entry % 100);
    runSeconds(1.5);  // every disc has grown in
  }
  LevelHint* hint() { return LevelHint::onScreen(); }
  Object* button() { return world.find("Hint"); }
  bool dimmed() {
    return button()->findChild("Forward/Tint")->activeSelf() &&
           !button()->getComponent<ButtonManager>()->interactable;
  }
  Object* discOn(int cell) { return world.find("Disc " + std::to_string(cell)); }
  Object* mark() {
    const int cell = hint()->cell();
    return cell < 0 ? nullptr : discOn(cell)->findChild("Hint");
  }
  std::vector<int32_t> turns() {
    std::vector<int32_t> out;
    for (Object* d : world.findAllWithTag("Disc"))
      out.push_back(d->getComponent<DiscManager>()->actualRotaion);
    return out;
  }
  // The key, or the button as a finger presses it (its sink and spring back come first).
  void pressHint(bool byButton) {
    if (byButton) {
      tapObject(*button());
      runSeconds(0.3);
    } else {
      pressKey(Key::H);
    }
  }
  const LevelState& state() { return GameplayManager::onScreen()->levelState; }
};

TEST_F(Hints, FollowingHintsThroughTheRealInputSolvesALevelOfEachGridSize) {
  int level = 0;
  for (const auto& [size, levels] : levelsBySize()) {
    SCOPED_TRACE("grid " + std::to_string(size.first) + " x " + std::to_string(size.second));
    open(levels.first);
    const int32_t bound = nearestTaps(state());
    int presses = 0;
    for (int round = 0; round <= bound && !state().completed; ++round) {
      step();
      ASSERT_FALSE(dimmed());
      const std::vector<int32_t> before = turns();
      const int moves = MoveCounterManager::numOfDiscRotation;
      // Where to look: the key one level, the button the next.
      pressHint(level % 2 == 1);
      ASSERT_EQ(hint()->layer(), LevelHint::Layer::Where);
      const int cell = hint()->cell();
      ASSERT_NE(mark(), nullptr);
      EXPECT_EQ(mark()->getComponent<TextMesh>()->text, "");
      // What to do.
      pressHint(level % 2 == 0);
      ASSERT_EQ(hint()->layer(), LevelHint::Layer::What);
      const int taps = std::stoi(mark()->getComponent<TextMesh>()->text);
      presses += 2;
      EXPECT_EQ(turns(), before) << "a hint turns no disc";
      EXPECT_EQ(MoveCounterManager::numOfDiscRotation, moves) << "and counts no move";
      step();
      EXPECT_TRUE(dimmed()) << "both layers showing: nothing more to show";
      for (int t = 0; t < taps; ++t) {
        tapObject(*discOn(cell));
        ASSERT_TRUE(waitForUnlock());
        if (t == 0) {
          EXPECT_EQ(hint()->layer(), LevelHint::Layer::None) << "a turn ends the hint";
          EXPECT_EQ(discOn(cell)->findChild("Hint"), nullptr);
        }
      }
    }
    ASSERT_TRUE(state().completed) << "solved by hints alone";
    EXPECT_EQ(state().moves, bound);
    EXPECT_EQ(state().hintsUsed, presses);
    runSeconds(1.5);
    Object* line = world.find("Hints");
    ASSERT_NE(line, nullptr) << "the level-complete popup";
    EXPECT_TRUE(line->activeInHierarchy());
    EXPECT_EQ(line->getComponent<TextMesh>()->text, "Hints: " + std::to_string(presses));
    EXPECT_TRUE(dimmed()) << "a solved level";
    EXPECT_EQ(store.getInt(StoredSettings::bestHelpedKey(levels.first / 100, levels.first % 100)),
              1);
    ++level;
  }
  EXPECT_EQ(level, 19);
  EXPECT_GT(store.getInt(StoredSettings::HINTS_USED), 19 * 2);
  EXPECT_EQ(Log::countErrors(), 0);
}

TEST_F(Hints, TheButtonAndTheKeyStepAsideWhereAHintCannotHelp) {
  open(0);
  step();
  ASSERT_FALSE(dimmed());
  const std::vector<int32_t> dealt = turns();
  auto nothingShown = [&](const char* what) {
    EXPECT_EQ(hint()->layer(), LevelHint::Layer::None) << what;
    EXPECT_EQ(state().hintsUsed, 0) << what;
  };

  // A disc turning: the key in the turn's own frames shows nothing, and the button is dimmed.
  tapObject(*discOn(0));
  EXPECT_NE(InputManager::inputCounter, 0);
  pressKey(Key::H);
  EXPECT_TRUE(dimmed());
  nothingShown("a disc turning");
  ASSERT_TRUE(waitForUnlock());

  // A popup over the level: the pause popup.
  step();
  ASSERT_FALSE(dimmed());
  tapObject(*world.find("Pause"));
  runSeconds(1);
  ASSERT_NE(world.findWithTag("popup"), nullptr);
  pressKey(Key::H);
  step();
  EXPECT_TRUE(dimmed());
  nothingShown("the pause popup");
  tapObject(*world.find("KillParent"));
  runSeconds(1);
  ASSERT_EQ(world.findWithTag("popup"), nullptr);
  step();
  ASSERT_FALSE(dimmed());

  // A hint showing when the solver starts: the solver's turns end it, and while it works,
  // in its pauses too, nothing shows.
  pressKey(Key::H);
  ASSERT_EQ(hint()->layer(), LevelHint::Layer::Where);
  pressKey(Key::Space);
  for (int frame = 0; frame < 90; ++frame) {
    InputFrame f;
    if (frame % 3 == 0) f.keysDown.push_back(Key::H);
    step(f);
    if (frame > 3) {
      EXPECT_TRUE(dimmed()) << "frame " << frame;
      EXPECT_EQ(hint()->layer(), LevelHint::Layer::None) << "frame " << frame;
    }
  }
  EXPECT_EQ(state().hintsUsed, 1);
  runSeconds(6);
  // Solved: dimmed, and the key does nothing.
  ASSERT_TRUE(state().completed);
  pressKey(Key::H);
  step();
  EXPECT_TRUE(dimmed());
  EXPECT_EQ(state().hintsUsed, 1);
  EXPECT_NE(turns(), dealt);
}

class HintsInTheTutorial : public GameFixture {};

TEST_F(HintsInTheTutorial, HaveNoButtonAndTheKeyDoesNothing) {
  TutorialConfig::tutorialScreen = TutorialConfig::TutorialScreen::TUTORIAL_SCREEN_SOVLE_2x2_GRID;
  Scene::loadLevel("Tutorial");
  runSeconds(1.5);
  ASSERT_NE(world.findWithTag("Disc"), nullptr);
  pressKey(Key::H);
  runSeconds(0.3);
  EXPECT_EQ(world.find("Hint"), nullptr);
  EXPECT_EQ(LevelHint::onScreen(), nullptr);
}

}  // namespace
}  // namespace pivora::test
