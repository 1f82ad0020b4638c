// Fills the level-complete popup: the solved level's label, the stars its tile shows, the best
// moves and a new best's badge, and the hints used.
#include "screens/LevelCompletedSummary.h"

#include <string>

#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "presentation/LocalizationManager.h"
#include "puzzle/Board.h"
#include "puzzle/Brain.h"
#include "puzzle/GameplayManager.h"
#include "puzzle/LevelInProgress.h"
#include "puzzle/LevelSelectConfig.h"
#include "puzzle/MoveCounterManager.h"
#include "storage/StoredSettings.h"

namespace pivora {

namespace {

// One line of "Word: N" (the number first in Arabic, as the move counter), shown or hidden.
void showLine(Object& popup, const char* name, LocalizationManager::Popup word, int number,
              bool shown) {
  Object* line = popup.findChild(name);
  if (!line) return;
  auto* text = line->getComponent<TextMesh>();
  line->setActive(shown && text);
  if (!text) return;
  const std::string label = LocalizationManager::getString(word);
  const std::string digits = std::to_string(number);
  text->text = LocalizationManager::selectedLang == LocalizationManager::ARABIC
                   ? digits + " :" + label
                   : label + ": " + digits;
}

}  // namespace

// Fills the popup once, in start, from the gameplay controller, the store and the static move
// counter. The controller's level and world select the stored best, while the stars are worked out
// from the moves just made against the judge's least rotation count. Each label or star is looked
// up by name and skipped if absent.
int32_t LevelCompletedSummary::starsFor(int32_t moves) {
  return Board::starsFor(Brain::leastRotaionReqToSolve, moves);
}

void LevelCompletedSummary::start() {
  Object& self = gameObject();
  // The carrier has already moved on to the next level; the gameplay controller still holds
  // the one just solved.
  int32_t solved = -1, world = -1, hints = 0;
  bool catalogue = true;  // a level of the worlds, which keeps a best (not one dealt for a date)
  if (Object* creator = World::current().findWithTag("Creator")) {
    if (auto* gm = creator->getComponent<GameplayManager>()) {
      solved = gm->levelIndex;
      world = gm->worldIndex;
      hints = gm->levelState.hintsUsed;
      catalogue = gm->levelState.date.empty();
    }
  }
  if (solved < 0) {
    if (LevelSelectConfig* carrier = LevelSelectConfig::getInstance()) solved = carrier->levelIndex;
  }
  if (Object* label = self.findChild("LevelNumber")) {
    if (auto* text = label->getComponent<TextMesh>()) {
      const std::string word = LocalizationManager::getString(LocalizationManager::Button::LEVEL);
      const std::string number = std::to_string(solved + 1);
      text->text = LocalizationManager::selectedLang == LocalizationManager::ARABIC
                       ? number + " " + word
                       : word + " " + number;
    }
  }
  const int best = StoredSettings::bestMoves(Store::current().getInt(
      StoredSettings::bestMovesKey(world, solved), StoredSettings::NO_BEST));
  showLine(self, "Best", LocalizationManager::Popup::LEVEL_COMPLETE_BEST, best,
           world >= 0 && best != StoredSettings::NO_BEST);
  showLine(self, "Hints", LocalizationManager::Popup::LEVEL_COMPLETE_HINTS, hints, hints > 0);
  // The stars the level's tile shows from now on: its best, which a solve by the solver leaves
  // as it was. Without a level of the worlds to look up, what the moves earned.
  const int32_t earned = world >= 0 && solved >= 0 && catalogue
                             ? StoredSettings::bestStars(Store::current().getInt(
                                   StoredSettings::bestStarsKey(world, solved), 0))
                             : starsFor(MoveCounterManager::numOfDiscRotation);
  // A solve in fewer moves than the best before it wears its badge.
  const LevelInProgress* kept = LevelInProgress::onScreen();
  if (Object* badge = self.findChild("NewBest")) badge->setActive(kept && kept->newBest());
  for (int32_t s = 1; s <= 3; ++s) {
    if (Object* star = self.findChild("Stars/Star " + std::to_string(s))) {
      if (auto* sprite = star->getComponent<SpriteRenderer>())
        sprite->sprite = s <= earned ? "star" : "star_empty";
    }
  }
}

}  // namespace pivora
