// The ease-of-play switches' looks.
#include "screens/AccessSwitch.h"

#include "engine/Drawing.h"
#include "engine/Object.h"
#include "presentation/Accessibility.h"
#include "presentation/AccessibleNames.h"

namespace pivora {

// The switch keeps no state of its own: it asks Accessibility each time, and show() copies the
// answer to the icon, which stays as it was until show() runs again.
bool AccessSwitch::on() const {
  return kind == Kind::Symbols ? Accessibility::symbolsOn() : Accessibility::reduceMotion();
}

void AccessSwitch::show() {
  const bool state = on();
  Object& self = gameObject();
  // The label follows the object's name, so renaming the object can change it.
  const std::string name = AccessibleNames::of(self.name());
  // The icon-and-label row and its mirror for right-to-left languages.
  for (const char* row : {"Forward/LTR", "Forward/RTL"}) {
    Object* group = self.findChild(row);
    // A row without its icon or label still updates the other.
    if (!group) continue;
    if (Object* icon = group->findChild("Icon"))
      if (auto* sprite = icon->getComponent<SpriteRenderer>())
        sprite->sprite = state ? "switch_on" : "switch_off";
    if (Object* label = group->findChild("Text"))
      if (auto* text = label->getComponent<TextMesh>()) text->text = name;
  }
}

}  // namespace pivora
