// The browser build's entry: the store on the page's storage, the game, and the page's loop.
// The page script has copied the stored settings into /data before this runs and keeps
// calling the exported frame function afterwards; main returns with the game alive.
#include <emscripten.h>

#include <memory>
#include <optional>
#include <random>
#include <string>

#include "assets/ArtAndSound.h"
#include "content/Game.h"
#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/backend/web/WebApp.h"

namespace {

// The JavaScript below is the page's, not C++: clang-format would break its operators.
// clang-format off
// Hands the settings file to the page script, which copies it to IndexedDB at once.
EM_JS(void, pivora_store_saved, (), { Module.pivoraPage.storeSaved(); });

// The page's date parameter into `out`, cut to its size: its length in bytes, or -1 when the
// page has none.
EM_JS(int, pivora_page_date, (char* out, int size), {
  const date = Module.pivoraPage.dateParam();
  if (date === null) return -1;
  stringToUTF8(date, out, size);
  return lengthBytesUTF8(date);
});

// The page's open parameter into `out`, as the date's.
EM_JS(int, pivora_page_open, (char* out, int size), {
  const open = Module.pivoraPage.openParam();
  if (open === null) return -1;
  stringToUTF8(open, out, size);
  return lengthBytesUTF8(open);
});
// clang-format on

// Tests set the day with the page's date=YYYY-MM-DD, as --date does on the desktop; a date that
// does not exist is one error line, and the clock's date holds.
void takePageDate() {
  char text[64] = {};
  const int length = pivora_page_date(text, sizeof text);
  if (length < 0) return;
  const std::string given(text);
  std::string why = "it is longer than any date";
  const auto date =
      length < static_cast<int>(sizeof text) ? pivora::Calendar::parse(given, &why) : std::nullopt;
  if (!date) {
    pivora::Log::error("The page's date=" + given.substr(0, 40) +
                       " is not a date YYYY-MM-DD that exists (" + why +
                       "); the clock's date is used");
    return;
  }
  pivora::Calendar::setToday(pivora::Calendar::dayNumber(*date));
}

// The page's open=daily (the app's shortcut) opens today's daily puzzle at launch; anything
// else is one error line, and the main menu opens.
pivora::content::FirstScreen takePageOpen() {
  char text[16] = {};
  const int length = pivora_page_open(text, sizeof text);
  if (length < 0) return pivora::content::FirstScreen::MainMenu;
  if (length < static_cast<int>(sizeof text) && std::string(text) == "daily")
    return pivora::content::FirstScreen::Daily;
  pivora::Log::error("The page's open=" + std::string(text) +
                     " is not a screen it can open (open=daily is); the main menu opens");
  return pivora::content::FirstScreen::MainMenu;
}

}  // namespace

int main() {
  // Before anything is drawn or heard.
  pivora::content::installArtAndSound();
  static pivora::Store store("/data/settings.txt");
  store.setSavedHook([] { pivora_store_saved(); });
  pivora::Store::setCurrent(&store);
  pivora::Random::seed(static_cast<unsigned long long>(std::random_device{}()));
  takePageDate();
  static pivora::World world;
  static std::unique_ptr<pivora::web::WebApp> app = std::make_unique<pivora::web::WebApp>(world);
  if (!app->ok()) {
    pivora::Log::error("Cannot draw on this page: " + app->error());
    EM_ASM({ Module.pivoraPage.failed(); });
    return 1;
  }
  pivora::Platform::setCurrent(&app->platform());
  pivora::content::startGame(world, takePageOpen());
  EM_ASM({ Module.pivoraPage.started(); });
  return 0;
}
