// Swaps between the left-to-right and right-to-left variants of a group by language.
#include "screens/RTLManager.h"

#include "engine/Object.h"
#include "presentation/LocalizationManager.h"

namespace pivora {

void RTLManager::awake() {
  const bool arabic = LocalizationManager::selectedLang == 3;
  if (Object* eng = engGo.get()) eng->setActive(!arabic);
  if (Object* ar = arabicGo.get()) ar->setActive(arabic);
}

}  // namespace pivora
