// The name of every tappable thing, in the player's language: what a screen reader says for a
// button, and the labels of the ease-of-play switches. One table, by the button's object name
// (the name the action table acts on), of keys into each language's texts, so a new button gets
// its name by a row here and a row in each language's table.
#pragma once

#include <cstdint>
#include <string>

#include "assets/LocalizationKeys.h"

namespace pivora {

class AccessibleNames {
 public:
  // The text in `language` for a button of that object name; "" when no row names it.
  static std::string of(const std::string& objectName, int32_t language);
  // The same in the language the game shows.
  static std::string of(const std::string& objectName);

  // Texts that are not one button's: composed with numbers and states.
  using Phrase = LocalizationKeys::Phrase;
  static std::string phrase(Phrase p, int32_t language);
  static std::string phrase(Phrase p);
  // A phrase with its "{n}", "{r}", "{c}", "{name}" or "{list}" filled in.
  static std::string fill(std::string text, const std::string& slot, const std::string& value);

  // The word for pie colour `colour` (0..3) of theme `theme`, in `language`: words that tell the
  // theme's four colours apart, as a player would name them.
  static std::string colourName(int32_t theme, int32_t colour, int32_t language);
  // Between the items of a spoken list: ", " or the Arabic comma.
  static std::string listSeparator(int32_t language);
};

}  // namespace pivora
