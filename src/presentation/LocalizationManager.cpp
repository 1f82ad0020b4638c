// The language state, the string table it selects, and the lookups.
#include "presentation/LocalizationManager.h"

#include "assets/Texts.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "presentation/DailyStrings.h"
#include "presentation/StringTable.h"
#include "presentation/TextSetter.h"

namespace pivora {

void LocalizationManager::awake() {
  sEnglishFont = engLishFont;
  sEnglishRegularFont = engLishRegularFont;
  sArabicFont = arabicFont;
  const int32_t stored = Store::current().getInt(SELECTED_LANG, 0);
  // Any other number shows English, and is stored back as English.
  updateLanguage(stored >= 0 && stored <= ARABIC ? stored : 0);
}

int32_t LocalizationManager::languageOfTile(const std::string& code) {
  return code == "RU" ? 1 : code == "AE" ? ARABIC : 0;
}

void LocalizationManager::updateLanguage(int32_t pUpdatedLang) {
  selectedLang = pUpdatedLang;
  Store::current().setInt(SELECTED_LANG, selectedLang);
  // The texts are re-applied before the new table exists, so they show the previous language
  // until the scene is built again; the language buttons reload the scene right after.
  if (World::hasCurrent()) {
    for (TextSetter* setter : world().findObjectsOfType<TextSetter>()) setter->setText();
  }
  currentLangString = makeTable(pUpdatedLang);
  textAligment = pUpdatedLang == ARABIC ? TextAlignment::Right : TextAlignment::Left;
}

std::unique_ptr<BaseStrings> LocalizationManager::makeTable(int32_t lang) {
  switch (lang) {
    case 1: return std::make_unique<RussianStrings>();
    case 2: return std::make_unique<FrenchStrings>();
    case ARABIC: return std::make_unique<ArabicStrings>();
    default: return std::make_unique<EnglishStrings>();
  }
}

std::string LocalizationManager::getShareCopiedNotice() {
  return std::string(texts::find(texts::of(selectedLang), Notice::SHARE_COPIED));
}

std::string LocalizationManager::getLinkFailedNotice() {
  return std::string(texts::find(texts::of(selectedLang), Notice::LINK_FAILED));
}

BaseStrings& LocalizationManager::getCurrentLang() {
  std::unique_ptr<BaseStrings>& table = currentLangString.value();
  if (!table) table = makeTable(selectedLang);
  return *table;
}

std::string LocalizationManager::getString(Button button) {
  return getCurrentLang().getString(button);
}
std::string LocalizationManager::getString(Tutorial tutorial) {
  return getCurrentLang().getString(tutorial);
}
std::string LocalizationManager::getString(WorldSelect worldSelect) {
  return getCurrentLang().getString(worldSelect);
}
std::string LocalizationManager::getString(ThemeSelect themeSelect) {
  return getCurrentLang().getString(themeSelect);
}
std::string LocalizationManager::getString(Splash splash) {
  return getCurrentLang().getString(splash);
}
std::string LocalizationManager::getString(Popup popup) {
  return getCurrentLang().getString(popup);
}
std::string LocalizationManager::getString(Daily daily) {
  return DailyStrings::get(daily, selectedLang);
}

std::string LocalizationManager::getFont() { return sEnglishFont; }

// Arabic is drawn in the bold font, which carries the Arabic letters.
std::string LocalizationManager::getRegularFont() {
  return selectedLang == ARABIC ? sEnglishFont.value() : sEnglishRegularFont.value();
}

TextAlignment LocalizationManager::getAlignment() { return textAligment; }

}  // namespace pivora
