// The statistics popup's figures, filled in from the store as it opens.
#pragma once

#include "engine/Component.h"

namespace pivora {

// On the popup's root. Each row is a label named as below with a child "Value"; the label leads
// from the left and its figure stands at the right, the other way round in Arabic.
class StatisticsSummary : public Component {
 public:
  static constexpr const char* kRows[] = {"LevelsSolved", "Stars",     "ThreeStars",
                                          "WithoutHelp",  "HintsUsed", "DailyStreak",
                                          "BestStreak"};
  void start() override;
};

}  // namespace pivora
