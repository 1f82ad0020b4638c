// The browser build's entry: the store on the page's storage, the game, and the page's loop.
// The page script has copied the stored settings into /data before this runs and keeps
// calling the exported frame function afterwards; main returns with the game alive.
#include <emscripten.h>

#include <memory>
#include <random>

#include "assets/ArtAndSound.h"
#include "content/Game.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/backend/web/WebApp.h"

namespace {

// Hands the settings file to the page script, which copies it to IndexedDB at once.
EM_JS(void, pivora_store_saved, (), { Module.pivoraPage.storeSaved(); });

}  // namespace

int main() {
  // Before anything is drawn or heard.
  pivora::content::installArtAndSound();
  static pivora::Store store("/data/settings.txt");
  store.setSavedHook([] { pivora_store_saved(); });
  pivora::Store::setCurrent(&store);
  pivora::Random::seed(static_cast<unsigned long long>(std::random_device{}()));
  static pivora::World world;
  static std::unique_ptr<pivora::web::WebApp> app = std::make_unique<pivora::web::WebApp>(world);
  if (!app->ok()) {
    pivora::Log::error("Cannot draw on this page: " + app->error());
    EM_ASM({ Module.pivoraPage.failed(); });
    return 1;
  }
  pivora::Platform::setCurrent(&app->platform());
  pivora::content::registerGame(world);
  world.loadScene("Splash");
  EM_ASM({ Module.pivoraPage.started(); });
  return 0;
}
