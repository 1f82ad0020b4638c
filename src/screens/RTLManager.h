// Shows the right-to-left variant of a group in Arabic and the left-to-right one otherwise.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace pivora {

class RTLManager : public Component {
 public:
  ObjectHandle engGo;
  ObjectHandle arabicGo;

  void awake() override;
};

}  // namespace pivora
