// The level-complete popup's summary: which level was solved and the stars its moves earned.
#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace pivora {

class LevelCompletedSummary : public Component {
 public:
  void start() override;

  // Stars for a move count against the judge's targets: 3, 2, 1, or 0 beyond the last one.
  static int32_t starsFor(int32_t moves);
};

}  // namespace pivora
