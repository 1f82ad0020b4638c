// A star label: "Less than N moves" for its star count, then its parent hides 2 seconds later.
#include "puzzle/StarManager.h"

#include <string>

#include "animation/UtilityClass.h"
#include "engine/Drawing.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "puzzle/Brain.h"

namespace pivora {

// Turns the number at the front of the object's name into a move target, writes it on the "Text"
// child, and schedules DisableParent. A name such as "3 Stars" gives 3; std::stoi throws if the
// name does not start with a number. SetStarGFX works apart from this and swaps the object's own
// sprite.
void StarManager::ShowStar() {
  const std::string& n = gameObject().name();
  const int stars = std::stoi(n.substr(0, n.find(' ')));
  if (Object* text = gameObject().findChild("Text")) {
    if (TextMesh* mesh = text->getComponent<TextMesh>()) {
      // "Less than" excludes its own number, hence the + 1: a target of 12 is worded with 13.
      mesh->text =
          "Less than " + UtilityClass::AddZeroAtBeg(Brain::MovesToGetStar(stars) + 1) + " moves";
    }
  }
  invoke(&StarManager::DisableParent, 2.0);
}

void StarManager::DisableParent() {
  if (Object* p = gameObject().parent()) p->setActive(false);
}

void StarManager::SetStarGFX(int starCount) {
  if (starCount < 0 || static_cast<size_t>(starCount) >= starGFX.size()) {
    Log::error("StarManager on " + gameObject().name() + " has no star sprite " +
               std::to_string(starCount));
    return;
  }
  if (SpriteRenderer* sprite = gameObject().getComponent<SpriteRenderer>())
    sprite->sprite = starGFX[static_cast<size_t>(starCount)];
}

}  // namespace pivora
