// The daily's complete popup and its share line.
#include "screens/DailySummary.h"

#include "assets/BuildSettings.h"
#include "engine/Calendar.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "presentation/DailyStrings.h"
#include "presentation/DateText.h"
#include "presentation/LocalizationManager.h"
#include "puzzle/Board.h"
#include "puzzle/DailyStore.h"
#include "puzzle/GameplayManager.h"

namespace pivora {

namespace {

// Describes the daily solve on screen, for the popup and for the share line. start and share both
// take their values from onScreen, so the two tell the same moves, stars and streak, and both do
// nothing when it returns false.
void setText(Object& root, const std::string& path, const std::string& text) {
  Object* o = root.findChild(path);
  TextMesh* mesh = o ? o->getComponent<TextMesh>() : nullptr;
  if (!mesh) return;
  mesh->text = text;
  mesh->rightToLeft = LocalizationManager::selectedLang == LocalizationManager::ARABIC;
}

}  // namespace

bool DailySummary::onScreen(Solve* out) {
  const GameplayManager* gm = GameplayManager::onScreen();
  if (!gm) return false;
  const LevelState& s = gm->levelState;
  // The level's date marks it as a daily; one that does not parse ends here, before anything is
  // written to the caller's Solve.
  const auto date = Calendar::parse(s.date);
  if (!date) return false;
  out->day = Calendar::dayNumber(*date);
  out->moves = s.moves;
  out->par = s.par;
  // The solver's solve earns no stars, as on every level.
  out->stars = s.solverRan ? 0 : Board::starsFor(s.par, s.moves);
  // Compares the day the level was opened with the puzzle's day, so a puzzle opened before
  // midnight and finished after it still counts as on time.
  out->onTime = gm->openedOn == out->day;
  // The streak is reckoned up to today, not up to the puzzle's day, so solving a past day still
  // shows the present streak.
  const DailyStreak streak = DailyStore::read().streak(Calendar::today());
  out->streak = streak.current;
  out->bestStreak = streak.best;
  return true;
}

void DailySummary::start() {
  Solve solve;
  if (!onScreen(&solve)) return;
  Object& self = gameObject();
  const int language = LocalizationManager::selectedLang;
  using D = LocalizationKeys::Daily;
  setText(self, "Date", DateText::full(solve.day, language));
  setText(self, "Streak",
          DailyStrings::labelled(language, DailyStrings::get(D::STREAK, language), solve.streak));
  setText(self, "BestStreak",
          DailyStrings::labelled(language, DailyStrings::get(D::BEST_STREAK, language),
                                 solve.bestStreak));
  if (Object* note = self.findChild("PastDay")) note->setActive(!solve.onTime);
  // All three stars are set each time, full ones first: with 2 stars, 1 and 2 get "star" and 3
  // gets "star_empty".
  for (int32_t s = 1; s <= 3; ++s) {
    if (Object* star = self.findChild("Stars/Star " + std::to_string(s))) {
      if (auto* sprite = star->getComponent<SpriteRenderer>())
        sprite->sprite = s <= solve.stars ? "star" : "star_empty";
    }
  }
}

void DailySummary::share() {
  Solve solve;
  if (!onScreen(&solve)) return;
  const int language = LocalizationManager::selectedLang;
  // Solved values are read again at the press, so the line does not depend on a popup having been
  // filled.
  const std::string line =
      DailyStrings::shareLine(language, solve.day, solve.moves, solve.par, solve.stars,
                              solve.streak, build::kGameStoreLink);
  Platform::current().share(ShareRequest{
      "text/plain", "Pivora: " + DailyStrings::get(LocalizationKeys::Daily::BUTTON, language), line,
      "Share Via", LocalizationManager::getShareCopiedNotice()});
}

}  // namespace pivora
