// The four string tables: each answers the six lookups from its language's table of key and text
// (assets/Texts.h), so a text is written once, in the data, and every table looks it up alike.
#pragma once

#include <string>

#include "assets/Texts.h"
#include "presentation/BaseStrings.h"
#include "presentation/TextAlignment.h"

namespace pivora {

class StringTable : public BaseStrings {
 public:
  std::string getString(Button button) const final;
  std::string getString(Tutorial tutorial) const final;
  std::string getString(WorldSelect worldSelect) const final;
  std::string getString(ThemeSelect themeSelect) const final;
  std::string getString(Splash splash) const final;
  std::string getString(Popup popup) const final;

  // The language's table itself, for what walks every text.
  texts::Table texts() const { return texts_; }

 protected:
  explicit StringTable(texts::Table texts) : texts_(texts) {}

 private:
  std::string lookUp(texts::Key key) const;
  texts::Table texts_;
};

class EnglishStrings final : public StringTable {
 public:
  EnglishStrings() : StringTable(texts::english()) {}
};

class RussianStrings final : public StringTable {
 public:
  RussianStrings() : StringTable(texts::russian()) {}
};

class FrenchStrings final : public StringTable {
 public:
  FrenchStrings() : StringTable(texts::french()) {}
};

// Texts are in logical order, in ordinary Arabic letters; shaping and right-to-left layout are
// the text display's work.
class ArabicStrings final : public StringTable {
 public:
  ArabicStrings() : StringTable(texts::arabic()) {}

  // Right; no lookup reads it (the language's alignment lives in LocalizationManager).
  const TextAlignment alignment = TextAlignment::Right;
};

}  // namespace pivora
