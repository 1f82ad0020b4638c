// The move counter text: the shared count, two digits at least, with the localized word.
#include "puzzle/MoveCounterManager.h"

#include "animation/UtilityClass.h"
#include "engine/Drawing.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "presentation/LocalizationManager.h"
#include "puzzle/SavedLevel.h"

namespace pivora {

// Shows a move count shared by the whole class, so other code can set it without holding a
// counter. start() looks for a text mesh on its own object, then on the child "Text", and draws
// the count as it stands by then. Changes made through the methods redraw at once; with no mesh,
// draw() does nothing but the count still moves.
void MoveCounterManager::start() {
  TextMesh* mesh = gameObject().getComponent<TextMesh>();
  if (!mesh) {
    if (Object* child = gameObject().findChild("Text")) mesh = child->getComponent<TextMesh>();
  }
  if (mesh) {
    textMesh = mesh->ref<TextMesh>();
  } else {
    Log::error("MoveCounterManager is attached to an unsuitable object: " + gameObject().name());
  }
  draw();
}

void MoveCounterManager::incrementMoveCounter() {
  // Stops at the same limit as LevelState::turn(), so the two counts stay level there.
  if (numOfDiscRotation < SavedLevel::kMaxMoves) ++numOfDiscRotation;
  draw();
}

void MoveCounterManager::decrementMoveCounter() {
  if (numOfDiscRotation > 0) --numOfDiscRotation;
  draw();
}

void MoveCounterManager::show(int32_t moves) {
  numOfDiscRotation = moves;
  draw();
}

void MoveCounterManager::draw() {
  TextMesh* mesh = textMesh.get();
  if (!mesh) return;
  // Padded to two digits, so 7 reads "07".
  const std::string number = UtilityClass::AddZeroAtBeg(numOfDiscRotation);
  if (noPrefix) {
    mesh->text = number;
    return;
  }
  const std::string word =
      LocalizationManager::getString(LocalizationManager::Popup::LEVEL_COMPLETE_MOVES);
  // Arabic puts the number first.
  mesh->text = LocalizationManager::selectedLang == LocalizationManager::ARABIC
                   ? number + " :" + word
                   : word + ": " + number;
}

}  // namespace pivora
