// What each tutorial screen asks of the player.
#include "content/assets/TutorialSteps.h"

namespace pivora::content {

const std::array<TutorialStep, 6>& tutorialSteps() {
  // Colours are chosen so that the facing quarters match only in the solved position reachable
  // with the required taps, and never at the start.
  static const std::array<TutorialStep, 6> steps = {{
      // 0: the welcome note, nothing to turn.
      {{}, {0, 0, 0, 0}, nullptr},
      // 1: one disc, a full turn of four taps brings its count round to 0.
      {{{{0, 0, 0}, {0, 1, 2, 3}, 0}}, {0, 0, 0, 0}, nullptr},
      // 2: side by side, 2 and 2 taps.
      {{{{-0.7f, 0, 0}, {0, 1, 2, 3}, 2}, {{0.7f, 0, 0}, {3, 2, 0, 1}, 2}}, {2, 2, 0, 0}, nullptr},
      // 3: a row of three, 1, 1 and 2 taps.
      {{{{-1.4f, 0, 0}, {0, 1, 2, 3}, 3},
        {{0, 0, 0}, {0, 3, 2, 1}, 3},
        {{1.4f, 0, 0}, {1, 2, 0, 3}, 2}},
       {1, 1, 2, 0},
       nullptr},
      // 4: one above the other, 2 and 1 taps.
      {{{{0, 0.7f, 0}, {0, 1, 2, 3}, 2}, {{0, -0.7f, 0}, {2, 0, 3, 1}, 3}}, {2, 1, 0, 0}, nullptr},
      // 5: a dealt 2 x 2 grid, judged by its judge.
      {{}, {-1, -1, -1, -1}, "2,2,0,1,2,3"},
  }};
  return steps;
}

}  // namespace pivora::content
