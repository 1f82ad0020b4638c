// The level catalogue component: fills the shared list and looks levels up by world and level.
#include "puzzle/LevelConfig.h"

#include <stdexcept>

#include "assets/LevelCatalogue.h"

namespace pivora {

void LevelConfig::start() {
  const auto& table = content::levelCatalogue();
  levelInformation->reserve(levelInformation->size() + table.size());
  for (const char* entry : table) levelInformation->emplace_back(entry);
}

LevelModel LevelConfig::GetLevelData(int levelIndex, int worldIndex) {
  // Only the combined entry is bounded: level 100 of world 0 is world 1 level 0.
  const long long entry = static_cast<long long>(worldIndex) * 100 + levelIndex;
  if (entry < 0 || entry >= static_cast<long long>(levelInformation->size())) {
    throw std::out_of_range("Level entry " + std::to_string(entry) + " (world " +
                            std::to_string(worldIndex) + ", level " + std::to_string(levelIndex) +
                            ") is outside the catalogue of " +
                            std::to_string(levelInformation->size()) + " entries");
  }
  return LevelModel(levelInformation.value()[static_cast<size_t>(entry)]);
}

int LevelConfig::getTotalLevelCount(int) { return 100; }

}  // namespace pivora
