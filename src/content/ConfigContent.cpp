// Configuration objects every scene needs: colours, fonts, languages and sound.
#include "content/ConfigObjects.h"

#include <memory>
#include <vector>

#include "assets/Celebration.h"
#include "assets/Themes.h"
#include "content/Game.h"
#include "engine/Audio.h"
#include "engine/World.h"
#include "presentation/ColorConfig.h"
#include "presentation/FontConfig.h"
#include "presentation/LocalizationManager.h"
#include "presentation/VolumeConfig.h"
#include "screens/LiveForever.h"

namespace pivora::content {
namespace {

Color toColor(ThemeColour c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

// The configuration objects are made by the scenes themselves, so that whichever scene opens
// first brings them: they have nothing to register.
void ensureConfigObjects(World& world) {
  if (world.find("Storage")) return;
  World::BuildScope scope(world);

  Object* storage = world.createObject("Storage");
  storage->setTag("Storage");
  auto* config = storage->addComponent<ColorConfig>();
  config->themeIndex = 0;
  config->nightModeBackground = toColor(nightModeBackground());
  config->nightModeBlur = toColor(nightModeBlur());
  storage->addComponent<LiveForever>();
  // The towers ride along under "Storage" so they persist with it.
  const auto& all = themes();
  for (size_t i = 0; i < all.size(); ++i) {
    Object* tower = world.createObject(ColorConfig::towerName(static_cast<int32_t>(i)), storage);
    auto* towerConfig = tower->addComponent<ColorConfig>();
    towerConfig->themeIndex = static_cast<int32_t>(i);
    auto colours = std::make_shared<std::vector<Color>>();
    for (const ThemeColour& c : all[i]) colours->push_back(toColor(c));
    towerConfig->allColor = std::move(colours);
  }

  Object* localization = world.createObject("Localization");
  localization->addComponent<FontConfig>();
  auto* languages = localization->addComponent<LocalizationManager>();
  languages->engLishFont = "bold";
  languages->engLishRegularFont = "regular";
  languages->arabicFont = "arabic";
  localization->addComponent<LiveForever>();

  Object* volume = world.createObject("VolumeConfig");
  auto* sound = volume->addComponent<VolumeConfig>();
  sound->discRotateAudio = "disc";
  sound->buttonClickAudio = "button";
  sound->levelSolvedAudio = celebration().chime;
  sound->newBestAudio = celebration().bestChime;
  sound->backgroundMusic = "music";
  world.createObject("UI", volume)->addComponent<AudioSource>();
  world.createObject("Background", volume)->addComponent<AudioSource>();
  volume->addComponent<LiveForever>();
}

}  // namespace pivora::content
