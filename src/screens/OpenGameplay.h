// The relay scene's only behaviour: open the gameplay scene afresh.
#pragma once

#include "engine/Component.h"

namespace pivora {

class OpenGameplay : public Component {
 public:
  void start() override;
};

}  // namespace pivora
