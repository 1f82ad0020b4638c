// Grid placement and number texts shared by the screens.
#include "animation/HelperUtils.h"

#include <climits>
#include <cmath>

#include "animation/ScreenUtils.h"

namespace pivora {

Vec2 HelperUtils::getGridTopLeftPosition(int rowCount, int columnCount, float size, float gap) {
  return getGridTopLeftPosition(ScreenUtils::getScreenCenter(), rowCount, columnCount, size, gap);
}

Vec2 HelperUtils::getGridTopLeftPosition(Vec2 center, int rowCount, int columnCount, float size,
                                         float gap) {
  float pitch = size + gap;
  float halfPitch = size * 0.5f + gap * 0.5f;
  float x = center.x - pitch * static_cast<float>(columnCount / 2 - 1) -
            (columnCount % 2 != 0 ? pitch : halfPitch);
  float y = center.y + pitch * static_cast<float>(rowCount / 2 - 1) +
            (rowCount % 2 != 0 ? pitch : halfPitch);
  return {x, y};
}

std::string HelperUtils::getFormattedTime(float timeInSec) {
  // Truncate toward zero; a time no int can hold (or NaN) is held at the int range
  // rather than converted, which would be undefined.
  int s = 0;
  if (std::isnan(timeInSec)) {
    s = 0;
  } else if (timeInSec >= 2147483647.0f) {
    s = INT_MAX;
  } else if (timeInSec <= -2147483648.0f) {
    s = INT_MIN;
  } else {
    s = static_cast<int>(timeInSec);
  }
  return getNormalizedInteger(s / 60, 2) + ":" + getNormalizedInteger(s % 60, 2);
}

std::string HelperUtils::getNormalizedInteger(int num, int requiredNumOfDigits) {
  int count = 1;
  for (int v = num; v > 9 || v < -9; v /= 10) ++count;
  if (count > requiredNumOfDigits) return std::to_string(num);
  return std::string(static_cast<size_t>(requiredNumOfDigits - count), '0') + std::to_string(num);
}

}  // namespace pivora
