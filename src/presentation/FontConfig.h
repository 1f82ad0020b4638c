// The font lookup by weight; the fonts themselves follow the language.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RunState.h"
#include "presentation/FontType.h"
#include "presentation/PresentationRun.h"

namespace pivora {

// A font is a font role name the text backend resolves ("bold", "regular").
class FontConfig : public Component {
 public:
  static inline RunField<PresentationRun, ComponentRef<FontConfig>, &PresentationRun::fontConfig>
      instance;

  static FontConfig* getInstance();
  // Bold gives LocalizationManager::getFont(); Regular and any other value getRegularFont().
  std::string getFont(FontType fontType) const;
};

}  // namespace pivora
