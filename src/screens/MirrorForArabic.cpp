// Mirrors an icon or a row's place for a right-to-left language.
#include "screens/MirrorForArabic.h"

#include <cmath>

#include "engine/Object.h"
#include "presentation/LocalizationManager.h"

namespace pivora {

void MirrorForArabic::awake() {
  if (LocalizationManager::selectedLang != LocalizationManager::ARABIC) return;
  Object& o = gameObject();
  if (flip) {
    const Vec3 s = o.localScale();
    o.setLocalScale({-std::fabs(s.x), s.y, s.z});
  }
  if (place) {
    const Vec3 p = o.localPosition();
    o.setLocalPosition({-p.x, p.y, p.z});
  }
}

}  // namespace pivora
