// Hides its children at start and pops them back in one by one after a delay.
#pragma once

#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace pivora {

class Object;

class DelayedEnabler : public Component {
 public:
  float initialDelay = 0;
  bool animateOnEnable = true;
  std::vector<ObjectHandle> childern;
  std::map<const Object*, Vec3> childScaleDictonary;

  void start() override;
  Routine enableChildren();
};

}  // namespace pivora
