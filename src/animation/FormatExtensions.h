// The number texts of HelperUtils again, under the name some screens use.
#pragma once

#include <string>

#include "engine/Component.h"

namespace pivora {

class FormatExtensions : public Component {
 public:
  static std::string getFormattedTime(float timeInSec);
  static std::string getNormalizedInteger(int num, int requiredNumOfDigits);
};

}  // namespace pivora
