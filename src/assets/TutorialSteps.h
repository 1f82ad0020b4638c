// The tutorial's numbers: the discs each screen places by hand, the turns its goal counts, and
// the grid of its last screen.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace pivora::content {

// A disc placed by hand: the quarter colours of its solved position and the quarter turns it
// starts with. A tap adds one turn, so a disc that starts r turns round needs (4 - r) mod 4.
struct HandDisc {
  Vec3 position;
  std::array<int32_t, 4> pieColor;
  int32_t turns;
};

struct TutorialStep {
  std::vector<HandDisc> discs;
  // The taps on discs 0..3 (counted modulo 4) that solve the screen; -1 where counting never
  // succeeds because the screen's grid is judged instead.
  std::array<int32_t, 4> requiredTurns;
  // The level string of the grid the screen builds, or nullptr, and where its middle stands.
  const char* grid;
  Vec3 gridPosition{};
};

// Screen 0 (the welcome note) to screen 5, by tutorial screen number.
const std::array<TutorialStep, 6>& tutorialSteps();

}  // namespace pivora::content
