// The main menu's rating prompt, shown on every fourth launch at most once per run.
#pragma once

#include "engine/Component.h"

namespace pivora {

class MainMenuManager : public Component {
 public:
  void start() override;
};

}  // namespace pivora
