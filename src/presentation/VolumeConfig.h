// Plays the effects, starts the music and applies the two stored sound switches.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RunState.h"
#include "presentation/PresentationRun.h"

namespace pivora {

class Object;

// Lives on a persistent object with children "UI" and "Background", each with an AudioSource,
// so the music starts once and plays on across scene changes.
class VolumeConfig : public Component {
 public:
  enum class AudioType : int32_t { DISC = 0, BUTTON = 1 };

  // The component created last; every caller plays through it.
  static inline RunField<PresentationRun, ComponentRef<VolumeConfig>,
                         &PresentationRun::volumeConfig>
      instance;

  std::string discRotateAudio = "disc";
  std::string buttonClickAudio = "button";
  std::string levelSolvedAudio = "chime";
  std::string newBestAudio = "chime_best";
  std::string backgroundMusic = "music";
  ComponentRef<AudioSource> uiAudioSource;
  ComponentRef<AudioSource> backgroudAudioSource;

  void awake() override;
  void start() override;

  void playAudio(AudioType audioType);
  // The index does not change the sound.
  void playDiscAudio(int32_t discIndex);
  // The chime of a solved level (a brighter one for a new best), an effect like the others (the
  // effects switch silences it).
  void playSolvedChime(bool newBest = false);
  // volumeGo is the pressed button; not used.
  void toggleUiVolumeStatus(Object* volumeGo);
  void toggleMusicVolumeStatus(Object* volumeGo);
  void initVolumeStatus();
};

}  // namespace pivora
