// The font lookup by weight.
#include "presentation/FontConfig.h"

#include "engine/FirstUse.h"
#include "presentation/LocalizationManager.h"

namespace pivora {

// Looks up the scene's FontConfig through the instance slot and leaves font names to
// LocalizationManager, so in Arabic both weights give the same name.
FontConfig* FontConfig::getInstance() {
  return findOnFirstUse(instance.value(), "The scene needs one active FontConfig");
}

std::string FontConfig::getFont(FontType fontType) const {
  return fontType == FontType::Bold ? LocalizationManager::getFont()
                                    : LocalizationManager::getRegularFont();
}

}  // namespace pivora
