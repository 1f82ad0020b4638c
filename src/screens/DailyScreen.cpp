// The daily puzzle's screen.
#include "screens/DailyScreen.h"

#include "engine/Calendar.h"
#include "engine/Drawing.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "presentation/DailyStrings.h"
#include "presentation/DateText.h"
#include "presentation/LocalizationManager.h"
#include "puzzle/DailyPuzzle.h"
#include "puzzle/GameplayManager.h"

namespace pivora {

namespace {

// Deals the puzzle of the chosen day and fills the screen's header. awake settles the day, keeps
// the puzzle's values for describe, and gives its state to the controller on "Creator"; a missing
// controller or header text is skipped.
void fill(World& w, const std::string& name, const std::string& text) {
  Object* o = w.find(name);
  TextMesh* mesh = o ? o->getComponent<TextMesh>() : nullptr;
  if (!mesh) return;
  mesh->text = text;
  mesh->rightToLeft = LocalizationManager::selectedLang == LocalizationManager::ARABIC;
}

}  // namespace

int32_t DailyScreen::dayToPlay() { return chosenDay.value().value_or(Calendar::today()); }

void DailyScreen::awake() {
  // The day is read once and reused below, so the puzzle, the date and the dump agree even if
  // midnight passes meanwhile.
  day = dayToPlay();
  const DailyPuzzle made = DailyPuzzle::of(day);
  weekday = made.weekday;
  rounds = made.rounds;
  taps = made.taps;
  puzzle = made.text();
  World& w = world();
  Object* creator = w.findWithTag("Creator");
  GameplayManager* gm = creator ? creator->getComponent<GameplayManager>() : nullptr;
  if (gm) {
    gm->dealt = made.state;
    // A restart has to return to this screen, where chosenDay still holds the picked day and the
    // same puzzle is made again.
    gm->restartScene = "Daily";
  }
  const int language = LocalizationManager::selectedLang;
  fill(w, "DailyDate", DateText::plain(day, language));
  fill(w, "DailyDifficulty", DailyStrings::get(DailyStrings::difficulty(weekday), language));
}

void DailyScreen::describe(JsonWriter& out) const {
  out.key("daily").beginObject();
  out.field("date", Calendar::format(Calendar::dateOf(day)));
  out.field("weekday", weekday);
  out.field("rounds", rounds);
  out.field("taps", taps);
  out.field("puzzle", puzzle);
  out.endObject();
}

}  // namespace pivora
