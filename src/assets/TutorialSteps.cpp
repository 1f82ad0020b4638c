// What each tutorial screen asks of the player.
#include "assets/TutorialSteps.h"

namespace pivora::content {

const std::array<TutorialStep, 6>& tutorialSteps() {
  // The facing quarters of a screen's discs match in exactly one position, the one the required
  // taps reach: every other combination of turns leaves a pair apart, so a player who sees the
  // colours line up has always done what the screen asks. A pair of discs can do that only with
  // one colour in common, shown once by each; three in a row share two.
  // The discs stand low enough to leave the instruction's card room above them.
  static const std::array<TutorialStep, 6> steps = {{
      // 0: the welcome note, nothing to turn.
      {{}, {0, 0, 0, 0}, nullptr},
      // 1: one disc, a full turn of four taps brings its count round to 0.
      {{{{0, -0.3f, 0}, {0, 1, 2, 3}, 0}}, {0, 0, 0, 0}, nullptr},
      // 2: side by side, 2 and 2 taps.
      {{{{-0.7f, -0.3f, 0}, {0, 1, 2, 0}, 2}, {{0.7f, -0.3f, 0}, {3, 3, 3, 1}, 2}},
       {2, 2, 0, 0},
       nullptr},
      // 3: a row of three, 1, 1 and 2 taps.
      {{{{-1.4f, -0.3f, 0}, {3, 2, 3, 1}, 3},
        {{0, -0.3f, 0}, {1, 0, 1, 2}, 3},
        {{1.4f, -0.3f, 0}, {3, 2, 3, 0}, 2}},
       {1, 1, 2, 0},
       nullptr},
      // 4: one above the other, 2 and 1 taps.
      {{{{0, 0.4f, 0}, {3, 0, 1, 0}, 2}, {{0, -1.0f, 0}, {1, 2, 2, 2}, 3}}, {2, 1, 0, 0}, nullptr},
      // 5: a dealt 2 x 2 grid, judged by its judge.
      {{}, {-1, -1, -1, -1}, "2,2,0,1,2,3", {0, -0.35f, 0}},
  }};
  return steps;
}

}  // namespace pivora::content
