// The rating prompt of the main menu.
#include "screens/MainMenuManager.h"

#include "engine/Store.h"
#include "engine/World.h"
#include "screens/PopupManager.h"
#include "screens/Popups.h"
#include "screens/SplashScreenManager.h"
#include "storage/StoredSettings.h"

namespace pivora {

// Opens the rating popup at menu start if the session count and stored setting allow.
void MainMenuManager::start() {
  const int32_t n = SplashScreenManager::sessionCount;
  // 0 % 4 is also 0, hence n > 0; 4 and 8 pass.
  if (n > 0 && n % 4 == 0 && Store::current().getInt(StoredSettings::GOOGLE_PLAY_REVIEW, 0) == 0 &&
      !PopupManager::rateDialogShown) {
    Popups::open("RatePopup");
  }
}

}  // namespace pivora
