// The interface of a string table: one text lookup per family of text keys.
#pragma once

#include <string>

#include "assets/LocalizationKeys.h"

namespace pivora {

// A table answers every key of every family; a key without a text, and any value outside its
// enumeration, gives EMPTY_STRING.
//
// Texts are returned by value, not as references into the table: LocalizationManager replaces
// its table at each language change, and a caller still holding a reference into the old one
// would be left with a dangling string. The copies are short and made only when a text object
// is (re)filled.
class BaseStrings : public LocalizationKeys {
 public:
  inline static const std::string EMPTY_STRING{};

  virtual ~BaseStrings() = default;
  BaseStrings(const BaseStrings&) = delete;
  BaseStrings& operator=(const BaseStrings&) = delete;

  // The order of these six operations is the order of the table's virtual slots; keep it.
  virtual std::string getString(Button button) const = 0;
  virtual std::string getString(Tutorial tutorial) const = 0;
  virtual std::string getString(WorldSelect worldSelect) const = 0;
  virtual std::string getString(ThemeSelect themeSelect) const = 0;
  virtual std::string getString(Splash splash) const = 0;
  virtual std::string getString(Popup popup) const = 0;

 protected:
  BaseStrings() = default;
};

}  // namespace pivora
