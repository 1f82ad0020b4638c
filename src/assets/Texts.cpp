// The lookup over the four tables (each in its own Texts<Language>.cpp).
#include "assets/Texts.h"

#include <algorithm>

namespace pivora::texts {

Table of(int32_t language) {
  switch (language) {
    case 1: return russian();
    case 2: return french();
    case 3: return arabic();
    default: return english();
  }
}

// A table is under two hundred rows and a text is looked up only when a text object is filled, so
// a plain search is enough and keeps the tables in the order they are authored.
std::string_view find(Table table, Key key) {
  // Not std::ranges::find: the browser build's standard library has no ranges algorithms.
  const auto row =
      std::find_if(table.begin(), table.end(), [key](const Entry& e) { return e.key == key; });
  return row == table.end() ? std::string_view{} : row->text;
}

}  // namespace pivora::texts
