// The gameplay screen's controller: level choice, rating prompts, the build and level completion.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "puzzle/LevelState.h"

namespace pivora {

class Object;

class GameplayManager : public Component {
 public:
  int32_t levelIndex = 0;
  int32_t worldIndex = 0;
  // The level in play, from its build to its end: the discs of its grid draw from it, undo and
  // the kept level work on it.
  LevelState levelState;
  // A level dealt whole (the daily puzzle's grid, colours, turns and date): when set before the
  // controller starts, it is built instead of the catalogue's level and its random deal.
  std::optional<LevelState> dealt;
  // The scene "Restart" opens: the relay to a fresh deal of the carrier's level, or the scene
  // of a level dealt whole, which deals it the same again.
  std::string restartScene = "GameplayLoad";
  // The day a dated level was opened on (engine/Calendar's): solved as the puzzle of that very
  // day, it counts for the daily's streak.
  int32_t openedOn = 0;

  // The controller of the screen showing, if any (none in the tutorial).
  static GameplayManager* onScreen();
  // The state a disc of this controller's grid draws from; nullptr for any other disc.
  LevelState* stateOf(const Object& disc);

  void start() override;
  void LoadLevelData();
  void LevelCompleted();
  void restartLevel();
  void LoadNextLevel();

 private:
  // The state of the grid just built: its cells, and the colours and turns the build dealt.
  void takeState();
  // A dated level solved: the daily's record, the kept level cleared, the daily's popup.
  void dailyCompleted();
};

}  // namespace pivora
