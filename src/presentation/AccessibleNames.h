// The name of every tappable thing, in the player's language: what a screen reader says for a
// button, and the labels of the ease-of-play switches. One table, by the button's object name
// (the name the action table acts on), so a new button gets its name by a new row.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pivora {

class AccessibleNames {
 public:
  // One row: the object name (whole, or its start where the action table matches a start) and
  // the texts by language index (0 English, 1 Russian, 2 French, 3 Arabic).
  struct Row {
    const char* object;
    bool prefix;
    std::array<const char*, 4> text;
  };
  static const Row* rows(size_t& count);

  // The row's text in `language` for a button of that object name; "" when no row names it.
  static std::string of(const std::string& objectName, int32_t language);
  // The same in the language the game shows.
  static std::string of(const std::string& objectName);

  // Texts that are not one button's: composed with numbers and states.
  enum class Phrase : int32_t {
    LEVEL_TILE,      // "Level {n}"
    LOCKED,          // "locked"
    STARS,           // "{n} of 3 stars"
    WORLD_TILE,      // "{name}, {n} of 100 levels done"
    THEME_TILE,      // "Theme {name}"
    SELECTED,        // "selected"
    PAGE_DOT,        // "Page {n}"
    DISC,            // "Row {r}, column {c}"
    COLOURS,         // "colours from the top, clockwise: {list}"
    MATCHES,         // "matches: {list}" / nothing matched
    NO_MATCH,        // "no side matches"
    SIDES,           // the four sides' names, "top,right,bottom,left"
    MARK_NAMES,      // the four marks' names by colour index, "a,b,c,d"
    MOVES,           // "Moves: {n}"
    LEVEL_COMPLETE,  // "Level complete"
    STARS_EARNED,    // "{n} of 3 stars"
    ON,              // "on"
    OFF,             // "off"
    GAME,            // the game's region: "Pivora"
    COUNT
  };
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
