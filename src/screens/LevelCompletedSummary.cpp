// Fills the level-complete popup: the solved level's label and its stars.
#include "screens/LevelCompletedSummary.h"

#include <string>

#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/LocalizationManager.h"
#include "puzzle/Brain.h"
#include "puzzle/GameplayManager.h"
#include "puzzle/LevelSelectConfig.h"
#include "puzzle/MoveCounterManager.h"

namespace pivora {

int32_t LevelCompletedSummary::starsFor(int32_t moves) {
  for (int32_t stars = 3; stars >= 1; --stars) {
    if (moves <= Brain::MovesToGetStar(stars)) return stars;
  }
  return 0;
}

void LevelCompletedSummary::start() {
  Object& self = gameObject();
  // The carrier has already moved on to the next level; the gameplay controller still holds
  // the one just solved.
  int32_t solved = -1;
  if (Object* creator = World::current().findWithTag("Creator")) {
    if (auto* gm = creator->getComponent<GameplayManager>()) solved = gm->levelIndex;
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
  const int32_t earned = starsFor(MoveCounterManager::numOfDiscRotation);
  for (int32_t s = 1; s <= 3; ++s) {
    if (Object* star = self.findChild("Stars/Star " + std::to_string(s))) {
      if (auto* sprite = star->getComponent<SpriteRenderer>())
        sprite->sprite = s <= earned ? "star" : "star_empty";
    }
  }
}

}  // namespace pivora
