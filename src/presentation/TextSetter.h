// Fills its object's text display from one text key, in the current language.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Drawing.h"
#include "presentation/FontType.h"
#include "assets/LocalizationKeys.h"
#include "presentation/TextAlignment.h"

namespace pivora {

// The first key that is not NO_VALUE wins, in the order of the fields below.
class TextSetter : public Component {
 public:
  FontType fontType = FontType::Bold;
  TextAlignment alignment = TextAlignment::Left;
  bool overrideLangAligment = false;
  LocalizationKeys::Button buttonText = LocalizationKeys::Button::NO_VALUE;
  LocalizationKeys::Popup popupText = LocalizationKeys::Popup::NO_VALUE;
  LocalizationKeys::Tutorial tutorialText = LocalizationKeys::Tutorial::NO_VALUE;
  LocalizationKeys::ThemeSelect themeSelectText = LocalizationKeys::ThemeSelect::NO_VALUE;
  LocalizationKeys::WorldSelect worldSelectText = LocalizationKeys::WorldSelect::NO_VALUE;
  LocalizationKeys::Splash splashText = LocalizationKeys::Splash::NO_VALUE;
  LocalizationKeys::Daily dailyText = LocalizationKeys::Daily::NO_VALUE;

  void awake() override;
  // Also called on every TextSetter of the scene when the language changes.
  void setText();

 private:
  // The display's alignment as the scene authored it, before any language touched it.
  std::optional<TextAlign> authoredAlign_;
};

}  // namespace pivora
