// Hides its object in Arabic.
#include "screens/HideForArabic.h"

#include "engine/Object.h"
#include "presentation/LocalizationManager.h"

namespace pivora {

void HideForArabic::start() {
  if (LocalizationManager::selectedLang == 3) gameObject().setActive(false);
}

}  // namespace pivora
