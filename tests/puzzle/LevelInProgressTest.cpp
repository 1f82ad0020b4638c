// A level survives being closed, and the player's best of each level is kept: through the real
// input path, over launches that share one store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "presentation/StringTable.h"
#include "puzzle/Board.h"
#include "puzzle/DiscManager.h"
#include "puzzle/LevelInProgress.h"
#include "puzzle/LevelSelectConfig.h"
#include "puzzle/SavedLevel.h"
#include "reliability/GameRun.h"
#include "storage/StoredSettings.h"

namespace pivora::test {
namespace {

struct DiscLook {
  std::array<int32_t, 4> pieColor;
  int32_t initial, actual;
  float angle;
  bool operator==(const DiscLook&) const = default;
};

class Kept : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    Random::seed(11);
    // Past the first run, and no rating prompt over the grid.
    store.setInt(StoredSettings::IS_PREFACE_SHOWN, 1);
    store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
    store.setInt(StoredSettings::SESSION_COUNT, 1);
  }

  // A launch, taken to the level select of world 0 the way a player goes: main menu, "Lets
  // Play", the world's tile.
  std::unique_ptr<GameRun> launch() {
    auto run = std::make_unique<GameRun>(store);
    EXPECT_TRUE(run->waitForScene("MainMenu"));
    run->runSeconds(0.5);
    tap(*run, "OpenWorldSelect");
    EXPECT_TRUE(run->waitForScene("WorldSelect"));
    run->runSeconds(0.5);
    tap(*run, "World 1");
    EXPECT_TRUE(run->waitForScene("LevelSelect"));
    run->runSeconds(1);
    return run;
  }
  static void tap(GameRun& run, const std::string& name) {
    Object* o = run.world().find(name);
    ASSERT_NE(o, nullptr) << name << " on " << Scene::CURRENT_SCENE;
    run.tapObject(*o);
  }
  // From level select: its tile, then the grid grown in.
  static void openFromLevelSelect(GameRun& run, int level) {
    tap(run, "Level " + std::to_string(level));
    ASSERT_TRUE(run.waitForScene("Gameplay"));
    run.runSeconds(1.5);
  }
  // The carrier's level, opened afresh as "NextLevel" and "Restart" do.
  static void reopen(GameRun& run, int level) {
    LevelSelectConfig::getInstance()->levelIndex = level;
    Scene::loadLevel("GameplayLoad");
    run.steps(3);
    ASSERT_TRUE(run.waitForScene("Gameplay"));
    run.runSeconds(1.5);
  }
  static DiscManager* disc(GameRun& run, int cell) {
    Object* o = run.world().find("Disc " + std::to_string(cell));
    EXPECT_NE(o, nullptr) << "no disc on cell " << cell;
    return o ? o->getComponent<DiscManager>() : nullptr;
  }
  static void tapDisc(GameRun& run, int cell) {
    run.tapObject(disc(run, cell)->gameObject());
    ASSERT_TRUE(run.waitForUnlock());
  }
  static std::vector<DiscLook> looks(GameRun& run) {
    std::vector<DiscLook> out;
    for (Object* o : run.world().findAllWithTag("Disc")) {
      const DiscManager* d = o->getComponent<DiscManager>();
      const float a = std::fmod(std::fmod(o->rotation(), 360.0f) + 360.0f, 360.0f);
      out.push_back({d->pieColor, d->initialRotaion, d->actualRotaion, std::round(a)});
    }
    return out;
  }
  static Object* note(GameRun& run) {
    for (const auto& o : run.world().objects())
      if (o->name() == "WelcomeBack" && !o->isDestroyed()) return o.get();
    return nullptr;
  }
  static bool noteShown(GameRun& run) {
    Object* n = note(run);
    return n && n->activeInHierarchy();
  }
  // Taps every disc home until the level is complete; the taps made.
  static int solveByTaps(GameRun& run) {
    int taps = 0;
    for (Object* o : run.world().findAllWithTag("Disc")) {
      DiscManager* d = o->getComponent<DiscManager>();
      while (d->actualRotaion != 0 &&
             !run.world().findWithTag("Brain")->getComponent<Brain>()->winOptionGenerated) {
        run.tapObject(*o);
        EXPECT_TRUE(run.waitForUnlock());
        ++taps;
      }
    }
    run.steps(2);
    return taps;
  }
  std::string kept() const { return store.getString(StoredSettings::LEVEL_IN_PROGRESS, "none"); }
  int errors() const { return static_cast<int>(errorsSince(0).size()); }

  Store store;
};

TEST_F(Kept, ALevelLeftMidWayOpensAgainAsItWasWithANote) {
  std::vector<DiscLook> left;
  int par = 0;
  {
    auto run = launch();
    openFromLevelSelect(*run, 0);
    EXPECT_EQ(kept(), "none") << "a fresh deal is kept from its first turn on";
    EXPECT_FALSE(noteShown(*run));
    tapDisc(*run, 0);
    tapDisc(*run, 5);
    tapDisc(*run, 5);
    left = looks(*run);
    par = Brain::leastRotaionReqToSolve;
    const auto saved = SavedLevel::decode(kept(), nullptr);
    ASSERT_TRUE(saved.has_value()) << kept();
    EXPECT_EQ(saved->moves, 3);
    EXPECT_EQ(saved->history, (std::vector<int32_t>{0, 5, 5}));
  }
  // The next launch's way to the level: it is back as it was left, undo included.
  auto run = launch();
  openFromLevelSelect(*run, 0);
  EXPECT_EQ(looks(*run), left);
  EXPECT_EQ(Brain::leastRotaionReqToSolve, par) << "the deal's par, not a new one";
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 3);
  EXPECT_EQ(run->world().find("MoveCounter")->getComponent<TextMesh>()->text, "Moves: 03");
  ASSERT_TRUE(noteShown(*run));
  EXPECT_EQ(note(*run)->findChild("Text")->getComponent<TextMesh>()->text, "Welcome back");
  run->runSeconds(2.6);
  EXPECT_FALSE(noteShown(*run)) << "the note is brief";
  for (int i = 0; i < 3; ++i) {
    run->pressKey(Key::Backspace);
    ASSERT_TRUE(run->waitForUnlock());
  }
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 0);
  EXPECT_EQ(disc(*run, 0)->actualRotaion, disc(*run, 0)->initialRotaion);
  EXPECT_EQ(disc(*run, 5)->actualRotaion, disc(*run, 5)->initialRotaion);
  EXPECT_EQ(errors(), 0);
}

TEST_F(Kept, OpeningAnotherLevelOrRestartingGivesTheKeptLevelUp) {
  auto run = launch();
  openFromLevelSelect(*run, 0);
  tapDisc(*run, 1);
  ASSERT_NE(kept(), "none");
  reopen(*run, 1);
  EXPECT_EQ(kept(), "");
  EXPECT_FALSE(noteShown(*run));
  tapDisc(*run, 0);
  reopen(*run, 0);
  EXPECT_FALSE(noteShown(*run)) << "level 0 was given up when level 1 opened";
  EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 0);

  tapDisc(*run, 1);
  tap(*run, "Restart");
  run->runSeconds(1.5);
  EXPECT_EQ(kept(), "");
  EXPECT_FALSE(noteShown(*run));
  EXPECT_EQ(errors(), 0);

  // A disc tapped as the restart button's press plays out can end its turn in the frame the
  // restart gives the level up, before the screen is built again: that turn keeps nothing.
  tapDisc(*run, 1);
  run->tapObject(disc(*run, 0)->gameObject());
  ASSERT_NE(InputManager::inputCounter, 0) << "the disc still turns";
  LevelInProgress::onScreen()->forget();
  ASSERT_TRUE(run->waitForUnlock());
  EXPECT_EQ(kept(), "");
  EXPECT_EQ(errors(), 0);
}

TEST_F(Kept, AKeptLevelThatDoesNotFitIsDroppedWithOneErrorLineAndAFreshDeal) {
  // A real level in progress of world 0 level 0, to damage in each case's way.
  std::string good;
  {
    auto run = launch();
    openFromLevelSelect(*run, 0);
    tapDisc(*run, 1);
    good = kept();
  }
  auto edited = [&](void (*edit)(SavedLevel&)) {
    SavedLevel s = *SavedLevel::decode(good, nullptr);
    edit(s);
    return s.encode();
  };
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"damaged", good.substr(0, good.size() / 2)},
      {"another version", "pivora-level 2" + good.substr(std::string("pivora-level 1").size())},
      {"the grid of another level", edited([](SavedLevel& s) {
         for (auto& d : s.discs)
           if (d.cell == 5) d.cell = 4;  // level 1 of world 0 has cell 4, not 5
         std::sort(s.discs.begin(), s.discs.end(),
                   [](const auto& a, const auto& b) { return a.cell < b.cell; });
       })},
      {"colours no turns can match", edited([](SavedLevel& s) { s.discs[0].pieColor[1] ^= 1; })},
      // Hostile kept levels: one tap would store a best of one move and three stars.
      {"every disc home but one, no turn made", edited([](SavedLevel& s) {
         for (auto& d : s.discs) d.actualRotaion = 0;
         s.discs[0].actualRotaion = 3;
         s.moves = 0;
         s.history.clear();
       })},
      {"moves that undo's history does not hold", edited([](SavedLevel& s) { s.moves += 5; })},
      {"the version written with zeros",
       "pivora-level 0000000001" + good.substr(std::string("pivora-level 1").size())},
      {"a move count the next turn overflows", edited([](SavedLevel& s) {
         s.solverRan = true;
         s.moves = 2147483647;
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.setString(StoredSettings::LEVEL_IN_PROGRESS, c.text);
    auto run = launch();
    const size_t before = Log::lines().size();
    openFromLevelSelect(*run, 0);
    const std::vector<std::string> lines = errorsSince(before);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("dealt afresh"), std::string::npos) << lines[0];
    EXPECT_FALSE(noteShown(*run));
    EXPECT_EQ(MoveCounterManager::numOfDiscRotation, 0);
    EXPECT_EQ(kept(), "");
    // The fresh deal plays on and is kept in its turn.
    tapDisc(*run, 1);
    EXPECT_TRUE(SavedLevel::decode(kept(), nullptr).has_value());
  }
  // A number where the text belongs.
  store.setInt(StoredSettings::LEVEL_IN_PROGRESS, 7);
  auto run = launch();
  const size_t before = Log::lines().size();
  openFromLevelSelect(*run, 0);
  EXPECT_EQ(errorsSince(before).size(), 1u);
  EXPECT_EQ(kept(), "");
}

// The popup shows the stars the level's tile will show, and a solve in fewer moves than the
// best wears its badge to a brighter chime.
TEST_F(Kept, ThePlayersSolvesKeepTheFewestMovesAndMostStarsTheSolversKeepTheOldBest) {
  const std::string movesKey = StoredSettings::bestMovesKey(0, 0);
  const std::string starsKey = StoredSettings::bestStarsKey(0, 0);
  auto popupLine = [](GameRun& r) -> std::string {
    Object* line = r.world().find("Best");
    return line && line->activeInHierarchy() ? line->getComponent<TextMesh>()->text : "(hidden)";
  };
  // The popup's filled stars (what the level's tile shows from now on), whether it wears the
  // new best's badge, and the chime the solve sounded.
  auto popupStars = [](GameRun& r) {
    int filled = 0;
    for (int s = 1; s <= 3; ++s)
      if (Object* star =
              r.world().find("LevelCompletedPopup")->findChild("Stars/Star " + std::to_string(s)))
        filled += star->getComponent<SpriteRenderer>()->sprite == "star";
    return filled;
  };
  auto badge = [](GameRun& r) {
    Object* b = r.world().find("LevelCompletedPopup")->findChild("NewBest");
    return b && b->activeInHierarchy();
  };
  auto chime = [] {
    std::string last;
    for (const PlayedSound& s : AudioSource::played())
      if (s.clip.rfind("chime", 0) == 0) last = s.clip;
    AudioSource::clearPlayed();
    return last;
  };
  auto run = launch();
  openFromLevelSelect(*run, 0);

  // Solved by the solver: no best, and the popup has no best to show.
  run->pressKey(Key::Space);
  run->runSeconds(6);
  ASSERT_NE(run->world().find("NextLevel"), nullptr);
  EXPECT_FALSE(store.hasKey(movesKey));
  EXPECT_EQ(popupLine(*run), "(hidden)");
  EXPECT_EQ(popupStars(*run), 0) << "the solver earns no stars, as the tile shows";
  EXPECT_FALSE(badge(*run));
  EXPECT_EQ(chime(), "chime");
  EXPECT_EQ(kept(), "") << "a solved level is no longer in progress";

  // By the player, with a wasted round of four turns: stars by the popup's own thresholds.
  reopen(*run, 0);
  const int par = Brain::leastRotaionReqToSolve;
  for (int i = 0; i < 4; ++i) tapDisc(*run, 7);
  const int first = 4 + solveByTaps(*run);
  const int firstStars = Board::starsFor(par, first);
  EXPECT_EQ(store.getInt(movesKey, -9), first);
  EXPECT_EQ(store.getInt(starsKey, -9), firstStars);
  EXPECT_EQ(popupLine(*run), "Best: " + std::to_string(first));
  EXPECT_EQ(popupStars(*run), firstStars);
  EXPECT_FALSE(badge(*run)) << "a first solve beats no best";
  EXPECT_EQ(chime(), "chime");
  EXPECT_EQ(kept(), "");

  // Straight home this time: fewer moves; the stars of this deal's targets if more.
  reopen(*run, 0);
  const int second = solveByTaps(*run);
  const int secondStars = Board::starsFor(Brain::leastRotaionReqToSolve, second);
  EXPECT_EQ(store.getInt(movesKey, -9), std::min(first, second));
  EXPECT_EQ(store.getInt(starsKey, -9), std::max(firstStars, secondStars));
  EXPECT_EQ(popupLine(*run), "Best: " + std::to_string(std::min(first, second)));
  EXPECT_EQ(popupStars(*run), std::max(firstStars, secondStars));
  EXPECT_EQ(badge(*run), second < first) << "the badge for fewer moves than the best only";
  EXPECT_EQ(chime(), second < first ? "chime_best" : "chime");
  // A best far above any solve of this level: the next solve beats it.
  store.setInt(movesKey, 999);
  reopen(*run, 0);
  const int third = solveByTaps(*run);
  EXPECT_EQ(store.getInt(movesKey, -9), third);
  EXPECT_TRUE(badge(*run));
  EXPECT_EQ(chime(), "chime_best");

  // The solver once more: the best stays as it was, and the popup shows it, the number first in
  // Arabic.
  const int bestMoves = store.getInt(movesKey, -9), bestStars = store.getInt(starsKey, -9);
  LocalizationManager::updateLanguage(3);
  reopen(*run, 0);
  tapDisc(*run, 7);
  run->pressKey(Key::Space);
  run->runSeconds(6);
  EXPECT_EQ(store.getInt(movesKey, -9), bestMoves);
  EXPECT_EQ(store.getInt(starsKey, -9), bestStars);
  EXPECT_EQ(popupLine(*run),
            std::to_string(bestMoves) + " :" +
                ArabicStrings().getString(LocalizationKeys::Popup::LEVEL_COMPLETE_BEST));
  EXPECT_EQ(popupStars(*run), bestStars) << "the best's stars, as the tile shows them";
  EXPECT_FALSE(badge(*run));
  EXPECT_EQ(chime(), "chime");
  EXPECT_EQ(errors(), 0);
}

}  // namespace
}  // namespace pivora::test
