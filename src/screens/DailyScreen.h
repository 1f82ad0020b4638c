// The daily puzzle's screen: the day it plays (today, or a day picked from the calendar), that
// day's puzzle handed to the gameplay controller before it starts, and the screen's header.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/RunState.h"
#include "screens/ScreensRun.h"

namespace pivora {

class DailyScreen : public Component {
 public:
  // A day picked from the calendar, kept across the screen's reloads (restart, a language);
  // none plays today's. The main menu's button clears it.
  static inline RunField<ScreensRun, std::optional<int32_t>, &ScreensRun::dailyDay> chosenDay;
  // The day the screen plays: the one picked, else today.
  static int32_t dayToPlay();

  // The day and what the screen made of it.
  int32_t day = 0;
  int weekday = 0;
  int32_t rounds = 0;
  int32_t taps = 0;
  std::string puzzle;  // DailyPuzzle::text(), for the dump

  // Makes the day's puzzle and hands it to the controller on "Creator"; fills the header's
  // "DailyDate" and "DailyDifficulty" texts.
  void awake() override;
  void describe(JsonWriter& out) const override;
};

}  // namespace pivora
