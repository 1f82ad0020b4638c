// The tutorial's table: each counted screen's goal is the taps that bring its hand-placed discs
// back home, and only the grid screen is judged instead.
#include "content/assets/TutorialSteps.h"

#include <gtest/gtest.h>

#include "puzzle/Board.h"

namespace pivora::content {
namespace {

TEST(TutorialSteps, GoalsAreTheTapsThatBringTheDiscsHome) {
  const auto& steps = tutorialSteps();
  for (size_t screen = 0; screen < steps.size(); ++screen) {
    const TutorialStep& step = steps[screen];
    ASSERT_LE(step.discs.size(), 4u) << "screen " << screen;
    if (step.grid) {
      EXPECT_TRUE(step.discs.empty()) << "screen " << screen;
      EXPECT_EQ(step.requiredTurns, (std::array<int32_t, 4>{-1, -1, -1, -1}))
          << "screen " << screen;
      continue;
    }
    for (size_t i = 0; i < 4; ++i) {
      int32_t home = 0;
      if (i < step.discs.size()) {
        Board::Disc d;
        Board::deal(d, step.discs[i].turns);
        home = Board::turnsHome(d);
      }
      EXPECT_EQ(step.requiredTurns[i], home) << "screen " << screen << ", disc " << i;
    }
  }
  EXPECT_STREQ(steps[5].grid, "2,2,0,1,2,3");
}

}  // namespace
}  // namespace pivora::content
