// The font lookup by weight; the fonts themselves follow the language.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "presentation/FontType.h"

namespace pivora {

// A font is a font role name the text backend resolves ("bold", "regular").
class FontConfig : public Component {
 public:
  static inline ComponentRef<FontConfig> instance;

  static FontConfig* getInstance();
  // Bold gives LocalizationManager::getFont(); Regular and any other value getRegularFont().
  std::string getFont(FontType fontType) const;
};

}  // namespace pivora
