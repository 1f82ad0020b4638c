// World tile: every world is open; the tile shows the levels done out of a fixed 100.
#include "screens/WorldManager.h"

#include <string>

#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "presentation/LocalizationManager.h"
#include "storage/StoredSettings.h"

namespace pivora {

void WorldManager::start() {
  Object& self = gameObject();
  if (Object* lock = self.findChild("Forward/Lock")) lock->setActive(false);
  const int done = StoredSettings::progress(
                       Store::current().getInt(StoredSettings::worldProgressKey(worldIndex), -1)) +
                   1;
  Object* status = self.findChild("Forward/WorldLevelStatusIndicator");
  TextMesh* text = status ? status->getComponent<TextMesh>() : nullptr;
  if (!text) return;
  // Arabic reads right to left, so the number goes after the fixed total.
  text->text = LocalizationManager::selectedLang == 3 ? "100/" + std::to_string(done)
                                                      : std::to_string(done) + "/100";
}

}  // namespace pivora
