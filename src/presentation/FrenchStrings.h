// The French string table: every text the game shows in French.
#pragma once

#include <string>

#include "presentation/BaseStrings.h"

namespace pivora {

// Only three French texts are fields; the others are returned directly by the lookups.
class FrenchStrings final : public BaseStrings {
 public:
  FrenchStrings();

  std::string getString(Button button) const override;
  std::string getString(Tutorial tutorial) const override;
  std::string getString(WorldSelect worldSelect) const override;
  std::string getString(ThemeSelect themeSelect) const override;
  std::string getString(Splash splash) const override;
  std::string getString(Popup popup) const override;

  const std::string SAVE;
  const std::string LEVEL;
  const std::string LANGUAGE;
};

}  // namespace pivora
