// Hides its object when the game speaks Arabic.
#pragma once

#include "engine/Component.h"

namespace pivora {

class HideForArabic : public Component {
 public:
  void start() override;
};

}  // namespace pivora
