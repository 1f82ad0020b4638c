// The gameplay screen's controller: the level to play, rating prompts, the build and completion.
#include "puzzle/GameplayManager.h"

#include <algorithm>
#include <exception>

#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "puzzle/Brain.h"
#include "puzzle/DailyStore.h"
#include "puzzle/DiscManager.h"
#include "puzzle/GridCreator.h"
#include "puzzle/LevelInProgress.h"
#include "puzzle/LevelSelectConfig.h"
#include "puzzle/MoveCounterManager.h"
#include "puzzle/PuzzleHooks.h"
#include "storage/StoredSettings.h"

namespace pivora {

namespace {

// Runs one level from opening to completion. start copies the chosen level from the
// LevelSelectConfig carrier, may ask for a rating, then has the GridCreator on the same object
// build the grid. LevelCompleted stores progress and either opens the completion popup or leaves
// for the world choice. Popups and scenes go through PuzzleHooks, and a hook that is not set is
// skipped.
void openPopup(const std::string& templateName) {
  if (const PuzzleHooks& hooks = PuzzleHooks::instance(); hooks.openPopup)
    hooks.openPopup(templateName);
}

void loadScene(const std::string& scene) {
  if (const PuzzleHooks& hooks = PuzzleHooks::instance(); hooks.loadScene) hooks.loadScene(scene);
}

bool rateDialogShown() {
  const PuzzleHooks& hooks = PuzzleHooks::instance();
  return hooks.rateDialogShown && hooks.rateDialogShown();
}

}  // namespace

GameplayManager* GameplayManager::onScreen() {
  static ComponentRef<GameplayManager> cached;
  GameplayManager* gm = cached.get();
  if (gm && gm->gameObject().activeInHierarchy() && gm->gameObject().compareTag("Creator"))
    return gm;
  Object* creator = World::current().findWithTag("Creator");
  gm = creator ? creator->getComponent<GameplayManager>() : nullptr;
  cached = gm ? gm->ref<GameplayManager>() : ComponentRef<GameplayManager>{};
  return gm;
}

LevelState* GameplayManager::stateOf(const Object& disc) {
  const GridCreator* grid = gameObject().getComponent<GridCreator>();
  const Object* container = grid ? grid->gameplayItemContainer.get() : nullptr;
  if (!container || disc.parent() != container) return nullptr;
  return levelState.disc(GridCreator::cellOf(disc)) ? &levelState : nullptr;
}

void GameplayManager::start() {
  MoveCounterManager::numOfDiscRotation = 0;
  levelState = {};
  LevelSelectConfig* carrier = LevelSelectConfig::getInstance();
  if (!carrier) return;
  levelIndex = carrier->levelIndex;
  worldIndex = carrier->worldIndex;
  if (dealt) {
    // A level dealt whole is not the carrier's level: the prompts of the catalogue's levels
    // wait for one of those.
    openedOn = Calendar::today();
    LoadLevelData();
    takeState();
    if (auto* kept = gameObject().getComponent<LevelInProgress>()) kept->levelOpened();
    return;
  }

  Store& store = Store::current();
  // The prompts' marks and a kept level given up reach the file together.
  const Store::Change opening(store);
  // Highest completed level index per world, summed as stored (a migrated world holds -1, and
  // one migrated at 100 holds 100), in a width five of them cannot overflow.
  long long total = 0;
  for (int w = 0; w < 5; ++w) total += store.getInt(StoredSettings::worldProgressKey(w), 0);
  const bool reviewed = store.getInt(StoredSettings::GOOGLE_PLAY_REVIEW, 0) != 0;

  const std::string totalKey = StoredSettings::rateKeyForTotal(total);
  if (total % 50 == 0 && store.getInt(totalKey, 0) == 0 && !reviewed && !rateDialogShown()) {
    store.setInt(totalKey, 1);
    openPopup("RatePopup");
  }
  if (worldIndex == 0 && levelIndex == 10 && store.getInt(StoredSettings::LEVEL_10_RATE, 0) == 0 &&
      !reviewed && !rateDialogShown()) {
    store.setInt(StoredSettings::LEVEL_10_RATE, 1);
    openPopup("RatePopup");
  }
  LoadLevelData();
  takeState();
  if (auto* kept = gameObject().getComponent<LevelInProgress>()) kept->levelOpened();
}

void GameplayManager::takeState() {
  const GridCreator* grid = gameObject().getComponent<GridCreator>();
  Object* judgeObject = grid ? grid->brain.get() : nullptr;
  const Brain* judge = judgeObject ? judgeObject->getComponent<Brain>() : nullptr;
  // A level that did not build has no state.
  if (!judge) return;
  if (dealt) {
    levelState = *dealt;
  } else {
    levelState = LevelState::ofGrid(grid->rowCount, grid->columnCount, grid->discIndexList);
    levelState.world = worldIndex;
    levelState.level = levelIndex;
  }
  // The build coloured and dealt the discs themselves; from here on they draw from the state.
  for (const ObjectHandle& h : judge->discFeteched) {
    const Object* o = h.get();
    const DiscManager* d = o ? o->getComponent<DiscManager>() : nullptr;
    if (Board::Disc* mine = d ? levelState.disc(GridCreator::cellOf(*o)) : nullptr) *mine = *d;
  }
  levelState.par = levelState.dealtPar();
  levelState.moves = 0;
  levelState.history = {};
  levelState.solverRan = false;
  levelState.hintsUsed = 0;
  levelState.completed = false;
}

void GameplayManager::LoadLevelData() {
  GridCreator* builder = gameObject().getComponent<GridCreator>();
  if (!builder) {
    Log::error("GameplayManager on " + gameObject().name() +
               " needs a GridCreator on the same object");
    return;
  }
  try {
    if (dealt) {
      builder->CreateDealtLevel(*dealt);
    } else {
      builder->CreateLevel(levelIndex, worldIndex);
    }
  } catch (const std::exception& e) {
    Log::error("Level " + std::to_string(levelIndex) + " of world " + std::to_string(worldIndex) +
               " could not be built: " + e.what());
  }
}

void GameplayManager::LevelCompleted() {
  levelState.completed = true;
  if (!levelState.date.empty()) {
    dailyCompleted();
    return;
  }
  LevelSelectConfig* carrier = LevelSelectConfig::getInstance();
  if (!carrier) return;
  Store& store = Store::current();
  // The progress, the best and the kept level cleared are one write: a crash between them
  // would leave a level solved with no best, or kept one turn before its solve.
  const Store::Change solve(store);
  const std::string key = StoredSettings::worldProgressKey(worldIndex);
  store.setInt(key, std::max(store.getInt(key, 0), carrier->levelIndex));
  if (auto* kept = gameObject().getComponent<LevelInProgress>()) kept->levelSolved();
  if (carrier->incremetLevel()) {
    openPopup("LevelCompletedPopup");
  } else {
    loadScene("WorldSelect");
  }
}

void GameplayManager::dailyCompleted() {
  // The day solved and the kept level cleared are one write.
  const Store::Change solve;
  if (auto* kept = gameObject().getComponent<LevelInProgress>()) kept->levelSolved();
  DailyStore::recordSolve(levelState, openedOn);
  openPopup("DailyCompletedPopup");
}

void GameplayManager::restartLevel() {
  const Store::Change restart;
  if (auto* kept = gameObject().getComponent<LevelInProgress>()) kept->forget();
  loadScene(restartScene);
}

void GameplayManager::LoadNextLevel() { loadScene("GameplayLoad"); }

}  // namespace pivora
