// Colouring of a camera, a text or a sprite from the colour lookup.
#include "presentation/Chameleon.h"

#include "engine/Camera.h"
#include "engine/Drawing.h"
#include "engine/Object.h"
#include "presentation/FontConfig.h"
#include "presentation/TextSetter.h"

namespace pivora {

void Chameleon::awake() {
  if (auto* setter = gameObject().getComponent<TextSetter>()) fontType = setter->fontType;
  applyColor();
}

void Chameleon::applyColor() {
  Object& self = gameObject();
  // A push button's faces take their colours from their names, whatever was authored.
  if (self.parent() && self.parent()->name() == "Forward") {
    if (self.name() == "Top")
      colorType = ColorConfig::ColorType::BUTTON_FOREGROUND;
    else if (self.name() == "Back")
      colorType = ColorConfig::ColorType::BUTTON_BACKGROUND;
  }
  ColorConfig* config = ColorConfig::getInstance();
  if (auto* camera = self.getComponent<Camera>()) {
    if (config) {
      camera->backgroundColor = config->getColor(ColorConfig::ColorType::SCREEN_BACKGROUND,
                                                 overrideLevelTheme, themeIndex);
    }
  } else if (auto* text = self.getComponent<TextMesh>()) {
    if (config) text->color = config->getColor(colorType, overrideLevelTheme, themeIndex);
    if (FontConfig* fonts = FontConfig::getInstance()) text->font = fonts->getFont(fontType);
  } else if (auto* sprite = self.getComponent<SpriteRenderer>()) {
    if (config) sprite->color = config->getColor(colorType, overrideLevelTheme, themeIndex);
  }
}

}  // namespace pivora
