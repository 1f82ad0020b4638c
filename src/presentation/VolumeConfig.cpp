// The two sound sources, the effects, the music and the two stored switches.
#include "presentation/VolumeConfig.h"

#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "presentation/VolumeManager.h"
#include "storage/StoredSettings.h"

namespace pivora {
namespace {

ComponentRef<AudioSource> sourceOf(Object& self, const char* child) {
  Object* o = self.findChild(child);
  AudioSource* s = o ? o->getComponent<AudioSource>() : nullptr;
  return s ? s->ref<AudioSource>() : ComponentRef<AudioSource>();
}

void applySwitch(const ComponentRef<AudioSource>& source, int status) {
  if (AudioSource* s = source.get()) s->setVolume(StoredSettings::isOn(status) ? 1.0f : 0.0f);
}

// Flips a stored switch, applies it to its source and refreshes every sound button.
void toggle(const char* key, const ComponentRef<AudioSource>& source) {
  const int value = StoredSettings::toggled(Store::current().getInt(key, 1));
  applySwitch(source, value);
  Store::current().setInt(key, value);
  for (VolumeManager* button : world().findObjectsOfType<VolumeManager>()) button->toggleSprite();
}

}  // namespace

void VolumeConfig::awake() { instance = ref<VolumeConfig>(); }

void VolumeConfig::start() {
  uiAudioSource = sourceOf(gameObject(), "UI");
  backgroudAudioSource = sourceOf(gameObject(), "Background");
  initVolumeStatus();
  if (AudioSource* music = backgroudAudioSource.get()) {
    music->clip = backgroundMusic;
    music->loop = true;
    music->play();
  }
}

void VolumeConfig::initVolumeStatus() {
  applySwitch(uiAudioSource, Store::current().getInt(StoredSettings::UI_VOLUME_STATUS, 1));
  applySwitch(backgroudAudioSource,
              Store::current().getInt(StoredSettings::MUSIC_VOLUME_STATUS, 1));
}

void VolumeConfig::playAudio(AudioType audioType) {
  AudioSource* ui = uiAudioSource.get();
  if (!ui) return;
  // A switched-off source still plays, at volume 0.
  switch (audioType) {
    case AudioType::BUTTON: ui->playOneShot(buttonClickAudio); break;
    case AudioType::DISC: ui->playOneShot(discRotateAudio); break;
  }
}

void VolumeConfig::playDiscAudio(int32_t) { playAudio(AudioType::DISC); }

void VolumeConfig::playSolvedChime(bool newBest) {
  if (AudioSource* ui = uiAudioSource.get())
    ui->playOneShot(newBest ? newBestAudio : levelSolvedAudio);
}

void VolumeConfig::toggleUiVolumeStatus(Object*) {
  toggle(StoredSettings::UI_VOLUME_STATUS, uiAudioSource);
}

void VolumeConfig::toggleMusicVolumeStatus(Object*) {
  // The music keeps playing at volume 0, so switching it back on resumes where it has got to.
  toggle(StoredSettings::MUSIC_VOLUME_STATUS, backgroudAudioSource);
}

}  // namespace pivora
