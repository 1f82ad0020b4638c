// Filling a text display from its key: text, font, paragraph direction and alignment.
#include "presentation/TextSetter.h"

#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "presentation/FontConfig.h"
#include "presentation/LocalizationManager.h"

namespace pivora {
namespace {

TextAlign toTextAlign(TextAlignment a) {
  switch (a) {
    case TextAlignment::Left: return TextAlign::Left;
    case TextAlignment::Center: return TextAlign::Center;
    case TextAlignment::Right: return TextAlign::Right;
  }
  return TextAlign::Left;
}

}  // namespace

void TextSetter::awake() { setText(); }

void TextSetter::setText() {
  using L = LocalizationManager;
  auto* display = gameObject().getComponent<TextMesh>();
  if (!display) {
    Log::error("TextSetter on \"" + gameObject().name() + "\" needs a TextMesh");
    return;
  }
  std::string text;
  if (buttonText != L::Button::NO_VALUE)
    text = L::getString(buttonText);
  else if (popupText != L::Popup::NO_VALUE)
    text = L::getString(popupText);
  else if (tutorialText != L::Tutorial::NO_VALUE)
    text = L::getString(tutorialText);
  else if (themeSelectText != L::ThemeSelect::NO_VALUE)
    text = L::getString(themeSelectText);
  else if (worldSelectText != L::WorldSelect::NO_VALUE)
    text = L::getString(worldSelectText);
  else if (splashText != L::Splash::NO_VALUE)
    text = L::getString(splashText);
  else if (dailyText != L::Daily::NO_VALUE)
    text = L::getString(dailyText);
  display->text = text;
  if (FontConfig* fonts = FontConfig::getInstance()) display->font = fonts->getFont(fontType);

  // Arabic paragraphs run right to left. Centred texts stay centred in every language; the
  // others follow the language's side unless the text insists on its own alignment.
  display->rightToLeft = L::selectedLang == L::ARABIC;
  if (!authoredAlign_) authoredAlign_ = display->alignment;
  if (overrideLangAligment)
    display->alignment = toTextAlign(alignment);
  else if (*authoredAlign_ != TextAlign::Center)
    display->alignment = toTextAlign(L::getAlignment());
}

}  // namespace pivora
