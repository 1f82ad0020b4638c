// The font lookup by weight.
#include "presentation/FontConfig.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "presentation/LocalizationManager.h"

namespace pivora {

FontConfig* FontConfig::getInstance() {
  if (!instance) {
    FontConfig* found = World::hasCurrent() ? world().findObjectOfType<FontConfig>() : nullptr;
    if (!found) {
      Log::error("The scene needs one active FontConfig");
      return nullptr;
    }
    instance = found->ref<FontConfig>();
  }
  return instance.get();
}

std::string FontConfig::getFont(FontType fontType) const {
  return fontType == FontType::Bold ? LocalizationManager::getFont()
                                    : LocalizationManager::getRegularFont();
}

}  // namespace pivora
