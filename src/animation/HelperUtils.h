// Grid corner placement on the screen and zero-padded number texts.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace pivora {

class HelperUtils : public Component {
 public:
  // Centre of the top-left cell of a rowCount x columnCount grid centred on the screen, or
  // on `center`. Counts below 1 give no meaningful point.
  static Vec2 getGridTopLeftPosition(int rowCount, int columnCount, float size, float gap);
  static Vec2 getGridTopLeftPosition(Vec2 center, int rowCount, int columnCount, float size,
                                     float gap);

  // Whole minutes and seconds, each at least two digits: 75.9 gives "01:15".
  static std::string getFormattedTime(float timeInSec);
  // num with leading zeros up to requiredNumOfDigits digits; zeros go before a minus sign.
  static std::string getNormalizedInteger(int num, int requiredNumOfDigits);
};

}  // namespace pivora
