// The tutorial controller: which screen shows what, how each goal is recognised, what follows.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/RunState.h"
#include "screens/ScreensRun.h"

namespace pivora {

class Brain;
class Object;
struct Template;

class TutorialConfig : public Component {
 public:
  using TutorialScreen = pivora::TutorialScreen;

  // Shared across reloads of the tutorial scene.
  static inline RunField<ScreensRun, TutorialScreen, &ScreensRun::tutorialScreen> tutorialScreen;
  static inline RunField<ScreensRun, bool, &ScreensRun::fromGameplay> fromGameplay;

  static TutorialConfig* getInstance();

  int32_t disc0MoveCounter = 0, disc1MoveCounter = 0, disc2MoveCounter = 0, disc3MoveCounter = 0;
  int32_t disc0ReqMove = 0, disc1ReqMove = 0, disc2ReqMove = 0, disc3ReqMove = 0;
  Vec3 popupSpawnPosition{0, 2.36f, -5};
  const Template* tutorial0Popup = nullptr;
  const Template* tutorial1Screen = nullptr;
  const Template* tutorial2Screen = nullptr;
  const Template* tutorial3Screen = nullptr;
  const Template* tutorial4Screen = nullptr;
  const Template* tutorial5Screen = nullptr;
  const Template* tutorial1Popup = nullptr;
  const Template* tutorial2Popup = nullptr;
  const Template* tutorial3Popup = nullptr;
  const Template* tutorial4Popup = nullptr;
  const Template* tutorial5Popup = nullptr;
  ObjectHandle currentScreen;
  ComponentRef<Brain> brain;

  void start() override;
  const Template& getScreenObject() const;
  const Template& getpopupObject() const;
  void discRotated(int discIndex);
  void loadPopup();
  Routine _loadPopup();

  // Found on first use; nullptr with an error line when no active one is in the scene.
  static inline RunField<ScreensRun, ComponentRef<TutorialConfig>, &ScreensRun::tutorialConfig>
      instance;
};

}  // namespace pivora
