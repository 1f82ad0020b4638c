// Dims the undo and hint buttons while their actions would do nothing.
#include "screens/LiveButton.h"

#include "engine/Object.h"
#include "puzzle/LevelHint.h"
#include "puzzle/LevelInProgress.h"
#include "screens/ButtonManager.h"

namespace pivora {

namespace {

// Asks every frame whether the button's action could do anything now, and passes the answer on to
// the button and its tint only when it changes.
bool live(LiveButton::Action action) {
  switch (action) {
    case LiveButton::Action::Undo: {
      const LevelInProgress* kept = LevelInProgress::onScreen();
      return kept && kept->undoAvailable();
    }
    case LiveButton::Action::Hint: {
      LevelHint* hint = LevelHint::onScreen();
      return hint && hint->available();
    }
  }
  return false;
}

}  // namespace

void LiveButton::update() {
  const int now = live(action) ? 1 : 0;
  // The initial -1 equals neither 0 nor 1, so the first update gets past this check and sets both
  // button and tint.
  if (now == shown_) return;
  shown_ = now;
  if (auto* button = gameObject().getComponent<ButtonManager>()) button->interactable = now;
  if (Object* tint = gameObject().findChild("Forward/Tint")) tint->setActive(!now);
}

}  // namespace pivora
