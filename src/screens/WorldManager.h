// A world tile on the world select screen: shows how many levels of its world are done.
#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace pivora {

class WorldManager : public Component {
 public:
  int32_t worldIndex = 0;

  void start() override;
};

}  // namespace pivora
