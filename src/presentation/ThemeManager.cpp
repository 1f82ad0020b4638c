// The theme select screen's tiles, tick and save.
#include "presentation/ThemeManager.h"

#include <string>

#include "animation/UtilityClass.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "presentation/Accessibility.h"
#include "presentation/ColorConfig.h"
#include "presentation/LocalizationManager.h"
#include "presentation/SymbolMarks.h"
#include "storage/StoredSettings.h"

namespace pivora {

// Shows the theme tiles growing in, ticks the stored theme and stores the player's choice. awake
// loads the index and passes it to selectTheme, which moves the tick and tells the rest of the
// screen. The choice lives in selectedThemeIndex until saveTheme writes it to the store.
void ThemeManager::awake() {
  World& w = gameObject().world();
  if (Object* save = w.find("SaveTheme")) {
    if (Object* label = save->findChild("Forward/Text")) {
      if (auto* text = label->getComponent<TextMesh>()) {
        text->text = LocalizationManager::getString(LocalizationManager::Button::SAVE);
      }
    }
  }
  for (const ObjectHandle& tile : themes) {
    Object* go = tile.get();
    if (!go) continue;
    // Read before the scale is zeroed below, because it is the size the tile grows back to.
    const float destination = go->localScale().x;
    const float delay = Random::range(0.0f, 0.25f);
    // Leaves before the scale is zeroed, so with reduced motion the tile simply stands at its
    // authored size.
    if (Accessibility::reduceMotion()) continue;
    go->setLocalScale({0, 0, 0});
    startRoutine(UtilityClass::ZoomInOut(go, destination, 5, delay, 0.25f));
  }
  selectedThemeIndex = Store::current().getInt(StoredSettings::SELECTED_THEME_INDEX, 0);
  // A stored theme with no tile is shown, and saved, as the theme the colours fall back to.
  if (!w.find("Theme " + std::to_string(selectedThemeIndex))) selectedThemeIndex = 0;
  selectTheme(selectedThemeIndex);
}

void ThemeManager::selectTheme(int32_t pSelectedThemeIndex) {
  selectedThemeIndex = pSelectedThemeIndex;
  // Clears the ticks first, so the old one goes whichever theme had it; an index without a tile
  // leaves none ticked.
  for (const ObjectHandle& tile : themes) {
    if (Object* go = tile.get()) {
      if (Object* tick = go->findChild("Forward/Tick")) tick->setActive(false);
    }
  }
  if (Object* chosen = gameObject().world().find("Theme " + std::to_string(pSelectedThemeIndex))) {
    if (Object* tick = chosen->findChild("Forward/Tick")) tick->setActive(true);
  }
  // Until the player sets it, the symbols switch follows the theme ticked here.
  for (SymbolMarks* marks : gameObject().world().findObjectsOfType<SymbolMarks>()) marks->refresh();
  // Called last, when the index, the ticks and the marks are already up to date.
  if (const auto& changed = onTicked) changed();
}

void ThemeManager::saveTheme() {
  Store::current().setInt(StoredSettings::SELECTED_THEME_INDEX, selectedThemeIndex);
  if (ColorConfig* config = ColorConfig::getInstance()) config->init();
}

}  // namespace pivora
