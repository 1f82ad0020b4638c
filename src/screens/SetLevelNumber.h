// Labels its child "Text" with the word for level and the chosen level's number.
#pragma once

#include "engine/Component.h"

namespace pivora {

class SetLevelNumber : public Component {
 public:
  void awake() override;
};

}  // namespace pivora
