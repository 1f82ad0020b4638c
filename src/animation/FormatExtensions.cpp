// One implementation of the number texts: these forward to HelperUtils.
#include "animation/FormatExtensions.h"

#include "animation/HelperUtils.h"

namespace pivora {

std::string FormatExtensions::getFormattedTime(float timeInSec) {
  return HelperUtils::getFormattedTime(timeInSec);
}

std::string FormatExtensions::getNormalizedInteger(int num, int requiredNumOfDigits) {
  return HelperUtils::getNormalizedInteger(num, requiredNumOfDigits);
}

}  // namespace pivora
