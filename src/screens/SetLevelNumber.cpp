// The level label of the gameplay screen: the word for level and the number, number first in
// Arabic.
#include "screens/SetLevelNumber.h"

#include <string>

#include "engine/Drawing.h"
#include "engine/Object.h"
#include "presentation/LocalizationManager.h"
#include "puzzle/LevelSelectConfig.h"

namespace pivora {

void SetLevelNumber::awake() {
  Object* textObj = gameObject().findChild("Text");
  TextMesh* text = textObj ? textObj->getComponent<TextMesh>() : nullptr;
  if (!text) return;
  LevelSelectConfig* carrier = LevelSelectConfig::getInstance();
  if (!carrier) return;
  const std::string word = LocalizationManager::getString(LocalizationManager::Button::LEVEL);
  const std::string number = std::to_string(carrier->levelIndex + 1);
  text->text = LocalizationManager::selectedLang == 3 ? number + " " + word : word + " " + number;
}

}  // namespace pivora
