// Dims the undo button while the level has nothing to undo.
#include "screens/UndoButton.h"

#include "engine/Object.h"
#include "puzzle/LevelInProgress.h"
#include "screens/ButtonManager.h"

namespace pivora {

void UndoButton::update() {
  const LevelInProgress* kept = LevelInProgress::onScreen();
  const int available = kept && kept->undoAvailable() ? 1 : 0;
  if (available == shown_) return;
  shown_ = available;
  if (auto* button = gameObject().getComponent<ButtonManager>()) button->interactable = available;
  if (Object* tint = gameObject().findChild("Forward/Tint")) tint->setActive(!available);
}

}  // namespace pivora
