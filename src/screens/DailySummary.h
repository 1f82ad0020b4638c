// The daily's complete popup: the day, the moves and stars of this solve, the streak and the
// best streak, a note when a past day was played; and the line its Share button hands on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace pivora {

class DailySummary : public Component {
 public:
  // Fills "Date", "Stars/Star 1".."Star 3", "Streak", "BestStreak" and shows "PastDay" when
  // the day was not solved on its day ("Moves" counts itself).
  void start() override;

  // The solve on screen, as the popup and the share line tell it.
  struct Solve {
    int32_t day = 0;
    int32_t moves = 0;
    int32_t par = 0;
    int32_t stars = 0;
    bool onTime = false;
    int32_t streak = 0;
    int32_t bestStreak = 0;
  };
  // Nothing when no dated level is on screen.
  static bool onScreen(Solve* out);
  // The share sheet (the clipboard with its notice where there is none) with the day's line.
  static void share();
};

}  // namespace pivora
