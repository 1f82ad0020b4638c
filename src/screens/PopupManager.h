// A popup: tags and names itself, keeps only the newest popup, slides in and out vertically.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/RunState.h"
#include "screens/ScreensRun.h"

namespace pivora {

class PopupManager : public Component {
 public:
  static constexpr float kSlideDuration = 0.45f;
  static constexpr float kSlideDistance = 10.0f;
  // With calm motion, a popup fades in and out in place instead, in this time.
  static constexpr float kFadeDuration = 0.2f;

  bool animateFromBottom = false;
  // True once a "RatePopup" has started in this run.
  static inline RunField<ScreensRun, bool, &ScreensRun::rateDialogShown> rateDialogShown;

  // A popup opened late in a frame is drawn once before it starts: it waits where its slide
  // begins, not where it ends (with its parts still to be laid out).
  void awake() override;
  void start() override;
  Routine _EntryAnimation();
  Routine _ExitAnimation();
  void setBlurStatus(bool isActive);
  void setBackgroundStatus(bool isActive);
  void disableKillParent();

 private:
  Vec3 destination_{};
  bool waiting_ = false;  // at the start of its slide since it woke
};

}  // namespace pivora
