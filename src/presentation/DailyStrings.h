// The daily puzzle's texts (rows of each language's table, assets/Texts.h) and the lines made of
// them.
#pragma once

#include <cstdint>
#include <string>

#include "assets/LocalizationKeys.h"

namespace pivora {

class DailyStrings {
 public:
  // `language` is the game's index (0 English, 1 Russian, 2 French, 3 Arabic; any other reads
  // as English); NO_VALUE and a key without a text give "".
  static std::string get(LocalizationKeys::Daily key, int language);
  // The difficulty of a weekday, 0 Monday .. 6 Sunday.
  static LocalizationKeys::Daily difficulty(int weekday);

  // The one line a solved daily shares: the date in the language's way, the moves against par,
  // the stars and the streak, then the game's link; nothing of the grid or its colours.
  static std::string shareLine(int language, int32_t day, int32_t moves, int32_t par, int32_t stars,
                               int32_t streak, const std::string& link);
  // A label and its number as the game writes them: the number first in Arabic.
  static std::string labelled(int language, const std::string& label, int32_t number);
};

}  // namespace pivora
