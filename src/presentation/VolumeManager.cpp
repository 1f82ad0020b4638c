// The on/off picture of a sound button.
#include "presentation/VolumeManager.h"

#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "storage/StoredSettings.h"

namespace pivora {
namespace {

// The icon may sit on its own child "Forward/Icon" above the face; otherwise it is the face.
ComponentRef<SpriteRenderer> findDisplay(Object& button) {
  for (const char* path : {"Forward/Icon", "Forward/Top"}) {
    if (Object* o = button.findChild(path)) {
      if (auto* s = o->getComponent<SpriteRenderer>()) return s->ref<SpriteRenderer>();
    }
  }
  return {};
}

}  // namespace

void VolumeManager::start() {
  spriteRenderer = findDisplay(gameObject());
  toggleSprite();
}

void VolumeManager::toggleSprite() {
  if (!spriteRenderer) spriteRenderer = findDisplay(gameObject());
  SpriteRenderer* display = spriteRenderer.get();
  if (!display) return;
  const Store& store = Store::current();
  const bool ui = StoredSettings::isOn(store.getInt(StoredSettings::UI_VOLUME_STATUS, 1));
  const bool music = StoredSettings::isOn(store.getInt(StoredSettings::MUSIC_VOLUME_STATUS, 1));
  const std::string& name = gameObject().name();
  if (name == "UiVolume")
    display->sprite = volumeGFX[ui ? 1 : 0];
  else if (name == "MusicVolume")
    display->sprite = volumeGFX[music ? 1 : 0];
  else if (name == "Volume")
    display->sprite = volumeGFX[ui || music ? 1 : 0];
}

}  // namespace pivora
