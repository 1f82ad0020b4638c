// The night-mode button's two looks.
#include "screens/NightModeSwitch.h"

#include "engine/Object.h"
#include "engine/Store.h"
#include "presentation/Chameleon.h"
#include "storage/StoredSettings.h"

namespace pivora {

// Reads the stored setting afresh on each call and brings the button's fill and icon in line with
// it; a child that is not found is passed over.
void NightModeSwitch::show() {
  const bool on = StoredSettings::isOn(Store::current().getInt(StoredSettings::IS_NIGHT_MODE, 0));
  Object& self = gameObject();
  if (Object* fill = self.findChild("Forward/Fill")) fill->setActive(on);
  if (Object* icon = self.findChild("Forward/Icon")) {
    if (auto* paint = icon->getComponent<Chameleon>()) {
      paint->colorType = on ? ColorConfig::ColorType::BUTTON_FOREGROUND
                            : ColorConfig::ColorType::BUTTON_BACKGROUND;
      // The colour role is set first, so that this call works from the new one.
      paint->applyColor();
    }
  }
}

}  // namespace pivora
