// The tutorial's table: each counted screen's goal is the taps that bring its hand-placed discs
// back home, only there do their colours line up, and only the grid screen is judged instead.
#include "assets/TutorialSteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

// Every combination of taps on each counted screen: the facing quarters all match in exactly
// the position its goal counts, so colours that line up always bring the note, and a note
// never comes while a pair still shows two colours.
TEST(TutorialSteps, ColoursMatchOnlyWhereTheGoalIsCounted) {
  const auto& steps = tutorialSteps();
  for (size_t screen = 1; screen < steps.size(); ++screen) {
    const TutorialStep& step = steps[screen];
    const size_t n = step.discs.size();
    if (step.grid || n < 2) continue;  // one disc alone has nothing to match
    // Neighbours by where the discs stand: beside each other on a row or above on a column.
    auto neighbours = [&](const std::vector<Board::Disc>& discs, size_t i) {
      Board::Neighbours out{};
      for (size_t j = 0; j < n; ++j) {
        if (j == i) continue;
        const Vec3 a = step.discs[i].position, b = step.discs[j].position;
        const float dx = b.x - a.x, dy = b.y - a.y;
        if (std::fabs(dy) < 1e-3f && std::fabs(std::fabs(dx) - 1.4f) < 1e-3f)
          out[dx > 0 ? 1 : 3] = &discs[j];
        if (std::fabs(dx) < 1e-3f && std::fabs(std::fabs(dy) - 1.4f) < 1e-3f)
          out[dy > 0 ? 0 : 2] = &discs[j];
      }
      return out;
    };
    int combinations = 0, matching = 0;
    std::vector<int> taps(n, 0);
    for (int code = 0; code < (1 << (2 * n)); ++code) {
      std::vector<Board::Disc> discs(n);
      bool counted = true;
      for (size_t i = 0; i < n; ++i) {
        taps[i] = (code >> (2 * i)) & 3;
        discs[i].pieColor = step.discs[i].pieColor;
        discs[i].discFilled = true;
        Board::deal(discs[i], step.discs[i].turns);
        for (int t = 0; t < taps[i]; ++t) Board::turn(discs[i]);
        counted = counted && taps[i] == step.requiredTurns[i];
      }
      bool looksSolved = true;
      for (size_t i = 0; i < n; ++i)
        looksSolved = looksSolved && Board::solved(discs[i], neighbours(discs, i));
      ++combinations;
      matching += looksSolved;
      EXPECT_EQ(looksSolved, counted) << "screen " << screen << ", taps " << taps[0] << " "
                                      << (n > 1 ? taps[1] : 0) << " " << (n > 2 ? taps[2] : 0);
    }
    EXPECT_EQ(combinations, 1 << (2 * n));
    EXPECT_EQ(matching, 1) << "screen " << screen;
  }
}

}  // namespace
}  // namespace pivora::content
