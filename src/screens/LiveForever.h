// Marks its object to survive every later scene load.
#pragma once

#include "engine/Component.h"

namespace pivora {

class LiveForever : public Component {
 public:
  void awake() override;
};

}  // namespace pivora
