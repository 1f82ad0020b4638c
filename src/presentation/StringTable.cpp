// The six lookups over a language's table.
#include "presentation/StringTable.h"

namespace pivora {

// Answers all six key families through one search of the language's table, so the overloads differ
// only in the key type they accept.
std::string StringTable::lookUp(texts::Key key) const {
  // The conversion gives the caller a string of its own, independent of the table.
  return std::string(texts::find(texts_, key));
}

std::string StringTable::getString(Button button) const { return lookUp(button); }
std::string StringTable::getString(Tutorial tutorial) const { return lookUp(tutorial); }
std::string StringTable::getString(WorldSelect worldSelect) const { return lookUp(worldSelect); }
std::string StringTable::getString(ThemeSelect themeSelect) const { return lookUp(themeSelect); }
std::string StringTable::getString(Splash splash) const { return lookUp(splash); }
std::string StringTable::getString(Popup popup) const { return lookUp(popup); }

}  // namespace pivora
