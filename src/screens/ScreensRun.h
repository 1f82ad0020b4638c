// The screens' run-wide values: the scene showing, the launch number, the rating flag, the
// tutorial's screen, the keyboard mode, the template pool, the daily's day. One per run
// (engine/RunState.h); the classes' statics of the same names forward here.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/World.h"

namespace pivora {

class TutorialConfig;

// The tutorial's screens, in their order (`TutorialConfig::TutorialScreen`).
enum class TutorialScreen : int32_t {
  TUTORIAL_SCREEN_WELCOME_MSG = 0,
  TUTORIAL_SCREEN_ROTATE_DISC_360 = 1,
  TUTORIAL_SCREEN_SOLVE_2_DISC_HORIZ = 2,
  TUTORIAL_SCREEN_SOLVE_3_DISC_HORIZ = 3,
  TUTORIAL_SCREEN_SOLVE_2_DISC_VERTICAL = 4,
  TUTORIAL_SCREEN_SOVLE_2x2_GRID = 5,
};

struct ScreensRun {
  std::string CURRENT_SCENE = "Splash";
  // Where a launch goes once the first run's tutorial is behind it.
  std::string firstScreen = "MainMenu";
  int32_t sessionCount = 0;
  bool rateDialogShown = false;
  TutorialScreen tutorialScreen = TutorialScreen::TUTORIAL_SCREEN_WELCOME_MSG;
  bool fromGameplay = false;
  bool keyboardMode = false;
  // Filled on first request of each name.
  std::map<std::string, Template> prefabPool;
  ComponentRef<TutorialConfig> tutorialConfig;
  // The day the daily's screen plays when one is picked from its calendar (DailyScreen).
  std::optional<int32_t> dailyDay;
  // The screen reader's mirror: the acts it asked for, by serial and kind, for the next frame,
  // and its live line, counted.
  std::vector<std::pair<long, int>> mirrorActs;
  long mirrorLiveSeq = 0;
  std::string mirrorLiveText;
};

}  // namespace pivora
