// World tile: every world is open; the tile shows the levels done out of a fixed 100 and the
// stars of its levels.
#include "screens/WorldManager.h"

#include <string>

#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "presentation/LocalizationManager.h"
#include "puzzle/LevelConfig.h"
#include "storage/StoredSettings.h"

namespace pivora {

void WorldManager::start() {
  Object& self = gameObject();
  if (Object* lock = self.findChild("Forward/Lock")) lock->setActive(false);
  const int done = StoredSettings::progress(
                       Store::current().getInt(StoredSettings::worldProgressKey(worldIndex), -1)) +
                   1;
  const bool arabic = LocalizationManager::selectedLang == 3;
  Object* status = self.findChild("Forward/WorldLevelStatusIndicator");
  if (TextMesh* text = status ? status->getComponent<TextMesh>() : nullptr) {
    // Arabic reads right to left, so the number goes after the fixed total.
    text->text = arabic ? "100/" + std::to_string(done) : std::to_string(done) + "/100";
  }
  // The stars of the world's levels, beside the count.
  Object* stars = self.findChild("Forward/WorldStars");
  if (Object* count = stars ? stars->findChild("Count") : nullptr) {
    const Store& store = Store::current();
    int total = 0;
    for (int level = 0; level < LevelConfig::getTotalLevelCount(worldIndex); ++level)
      total += StoredSettings::bestStars(
          store.getInt(StoredSettings::bestStarsKey(worldIndex, level), 0));
    if (auto* text = count->getComponent<TextMesh>()) text->text = std::to_string(total);
  }
  // The line is authored left to right; Arabic reads it from the right.
  if (arabic) {
    for (Object* o : {status, stars, stars ? stars->findChild("Count") : nullptr}) {
      if (!o) continue;
      const Vec3 at = o->localPosition();
      o->setLocalPosition({-at.x, at.y, at.z});
    }
  }
}

}  // namespace pivora
