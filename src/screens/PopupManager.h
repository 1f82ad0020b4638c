// A popup: tags and names itself, keeps only the newest popup, slides in and out vertically.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace pivora {

class PopupManager : public Component {
 public:
  static constexpr float kSlideDuration = 0.45f;
  static constexpr float kSlideDistance = 10.0f;

  bool animateFromBottom = false;
  // True once a "RatePopup" has started in this run.
  static inline bool rateDialogShown = false;

  void start() override;
  Routine _EntryAnimation();
  Routine _ExitAnimation();
  void setBlurStatus(bool isActive);
  void setBackgroundStatus(bool isActive);
  void disableKillParent();
};

}  // namespace pivora
