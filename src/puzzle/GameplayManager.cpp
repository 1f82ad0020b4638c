// The gameplay screen's controller: the level to play, rating prompts, the build and completion.
#include "puzzle/GameplayManager.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "puzzle/GridCreator.h"
#include "puzzle/LevelInProgress.h"
#include "puzzle/LevelSelectConfig.h"
#include "puzzle/MoveCounterManager.h"
#include "puzzle/PuzzleHooks.h"
#include "storage/StoredSettings.h"

namespace pivora {

namespace {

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

void GameplayManager::start() {
  MoveCounterManager::numOfDiscRotation = 0;
  LevelSelectConfig* carrier = LevelSelectConfig::getInstance();
  if (!carrier) return;
  levelIndex = carrier->levelIndex;
  worldIndex = carrier->worldIndex;

  Store& store = Store::current();
  // The prompts' marks and a kept level given up reach the file together.
  const Store::Change opening(store);
  // Highest completed level index per world, summed as stored (a migrated world holds -1),
  // each held to a world's levels.
  int total = 0;
  for (int w = 0; w < 5; ++w)
    total += StoredSettings::progress(store.getInt(StoredSettings::worldProgressKey(w), 0));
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
  if (auto* kept = gameObject().getComponent<LevelInProgress>())
    kept->levelOpened(worldIndex, levelIndex);
}

void GameplayManager::LoadLevelData() {
  GridCreator* builder = gameObject().getComponent<GridCreator>();
  if (!builder) {
    Log::error("GameplayManager on " + gameObject().name() +
               " needs a GridCreator on the same object");
    return;
  }
  try {
    builder->CreateLevel(levelIndex, worldIndex);
  } catch (const std::exception& e) {
    Log::error("Level " + std::to_string(levelIndex) + " of world " + std::to_string(worldIndex) +
               " could not be built: " + e.what());
  }
}

void GameplayManager::LevelCompleted() {
  LevelSelectConfig* carrier = LevelSelectConfig::getInstance();
  if (!carrier) return;
  Store& store = Store::current();
  // The progress, the best and the kept level cleared are one write: a crash between them
  // would leave a level solved with no best, or kept one turn before its solve.
  const Store::Change solve(store);
  const std::string key = StoredSettings::worldProgressKey(worldIndex);
  store.setInt(key, std::max(StoredSettings::progress(store.getInt(key, 0)), carrier->levelIndex));
  if (auto* kept = gameObject().getComponent<LevelInProgress>())
    kept->levelSolved(worldIndex, levelIndex);
  if (carrier->incremetLevel()) {
    openPopup("LevelCompletedPopup");
  } else {
    loadScene("WorldSelect");
  }
}

void GameplayManager::restartLevel() {
  const Store::Change restart;
  if (auto* kept = gameObject().getComponent<LevelInProgress>()) kept->forget();
  loadScene("GameplayLoad");
}

void GameplayManager::LoadNextLevel() { loadScene("GameplayLoad"); }

}  // namespace pivora
