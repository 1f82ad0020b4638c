// Fills the statistics popup: a figure for each row, laid out for the player's language.
#include "screens/StatisticsSummary.h"

#include <cmath>
#include <string>

#include "engine/Drawing.h"
#include "engine/Object.h"
#include "presentation/LocalizationManager.h"
#include "puzzle/PlayerStatistics.h"

namespace pivora {

namespace {

// "n/total", the total first in Arabic, as the world tiles write their levels.
std::string outOf(int32_t n, int32_t total, bool arabic) {
  return arabic ? std::to_string(total) + "/" + std::to_string(n)
                : std::to_string(n) + "/" + std::to_string(total);
}

}  // namespace

void StatisticsSummary::start() {
  const bool arabic = LocalizationManager::selectedLang == LocalizationManager::ARABIC;
  const PlayerStatistics s = PlayerStatistics::read();
  const std::string figures[] = {
      outOf(s.levelsSolved, PlayerStatistics::kLevels, arabic),
      outOf(s.stars, PlayerStatistics::kStars, arabic),
      std::to_string(s.threeStarLevels),
      std::to_string(s.solvedWithoutHelp),
      std::to_string(s.hintsUsed),
      std::to_string(s.dailyStreak),
      std::to_string(s.bestDailyStreak),
  };
  for (size_t i = 0; i < std::size(kRows); ++i) {
    Object* row = gameObject().findChild(kRows[i]);
    Object* value = row ? row->findChild("Value") : nullptr;
    if (!value) continue;
    if (auto* text = value->getComponent<TextMesh>()) {
      text->text = figures[i];
      text->alignment = arabic ? TextAlign::Left : TextAlign::Right;
    }
    // The rows are authored left to right; Arabic reads them from the right.
    if (arabic) {
      for (Object* o : {row, value}) {
        const Vec3 at = o->localPosition();
        o->setLocalPosition({-at.x, at.y, at.z});
      }
    }
  }
}

}  // namespace pivora
