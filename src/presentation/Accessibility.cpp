// The ease-of-play switches, their defaults and their toggles.
#include "presentation/Accessibility.h"

#include "assets/Themes.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "presentation/SymbolMarks.h"
#include "presentation/ThemeManager.h"
#include "storage/StoredSettings.h"

namespace pivora {

// The select screen is recognised by a ThemeManager being present in `world`; the -1 sends
// symbolsOnFor() to the stored index.
int32_t Accessibility::themeInView(World& world) {
  if (auto* themes = world.findObjectOfType<ThemeManager>()) return themes->selectedThemeIndex;
  return -1;
}

bool Accessibility::symbolsOnFor(int32_t theme) {
  const Store& store = Store::current();
  // Presence of the key is tested, not its value: a stored 0 keeps symbols off even under the
  // colour-vision theme.
  if (store.hasKey(StoredSettings::SYMBOLS_ON))
    return StoredSettings::isOn(store.getInt(StoredSettings::SYMBOLS_ON, 0));
  // With no theme stored either, index 0 is compared.
  if (theme < 0) theme = store.getInt(StoredSettings::SELECTED_THEME_INDEX, 0);
  return theme == static_cast<int32_t>(content::COLOUR_VISION_THEME);
}

bool Accessibility::symbolsOn() { return symbolsOnFor(themeInView(World::current())); }

bool Accessibility::reduceMotion() {
  const Store& store = Store::current();
  if (store.hasKey(StoredSettings::REDUCE_MOTION))
    return StoredSettings::isOn(store.getInt(StoredSettings::REDUCE_MOTION, 0));
  return Platform::current().prefersReducedMotion();
}

void Accessibility::toggleSymbols(World& world) {
  // Flips the effective state, not the stored one: with no key and the colour-vision theme in
  // view, symbols count as on, so the first press stores 0. From then on the theme has no say.
  Store::current().setInt(StoredSettings::SYMBOLS_ON, symbolsOnFor(themeInView(world)) ? 0 : 1);
  for (SymbolMarks* marks : world.findObjectsOfType<SymbolMarks>()) marks->refresh();
}

void Accessibility::toggleReduceMotion() {
  // The first press likewise starts from the platform's preference, which is not consulted again
  // while the key exists.
  Store::current().setInt(StoredSettings::REDUCE_MOTION, reduceMotion() ? 0 : 1);
}

}  // namespace pivora
