// The current language, its string table, and the text and font lookups that follow it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/RunState.h"
#include "presentation/BaseStrings.h"
#include "assets/LocalizationKeys.h"
#include "presentation/PresentationRun.h"
#include "presentation/TextAlignment.h"

namespace pivora {

// Language index: 0 English, 1 Russian, 2 French, 3 Arabic; any other value shows English.
// The state lives for the run (PresentationRun) and outlives scene changes.
class LocalizationManager : public Component, public LocalizationKeys {
 public:
  static constexpr const char* SELECTED_LANG = "selectedLang";
  static inline const std::string EMPTY_STRING{};
  static constexpr int32_t ARABIC = 3;

  static inline RunField<PresentationRun, int32_t, &PresentationRun::selectedLang> selectedLang;
  // Replaced at every language change, built lazily before the first one.
  static inline RunField<PresentationRun, std::unique_ptr<BaseStrings>,
                         &PresentationRun::currentLangString>
      currentLangString;
  static inline RunField<PresentationRun, TextAlignment, &PresentationRun::textAligment>
      textAligment;

  // Font role names, authored on the component.
  std::string engLishFont = "bold";
  std::string engLishRegularFont = "regular";
  std::string arabicFont = "arabic";
  // Copies of the three, taken at creation.
  static inline RunField<PresentationRun, std::string, &PresentationRun::sEnglishFont> sEnglishFont;
  static inline RunField<PresentationRun, std::string, &PresentationRun::sEnglishRegularFont>
      sEnglishRegularFont;
  static inline RunField<PresentationRun, std::string, &PresentationRun::sArabicFont> sArabicFont;

  void awake() override;

  static void updateLanguage(int32_t pUpdatedLang);
  // The language a language tile stands for, by its name: "RU" 1, "AE" 3, any other 0 (a tile
  // meant for French among them).
  static int32_t languageOfTile(const std::string& code);

  static std::string getString(Button button);
  static std::string getString(Tutorial tutorial);
  static std::string getString(WorldSelect worldSelect);
  static std::string getString(ThemeSelect themeSelect);
  static std::string getString(Splash splash);
  static std::string getString(Popup popup);
  static std::string getString(Daily daily);

  // The line a desktop shows once a share went to the clipboard, in the current language.
  static std::string getShareCopiedNotice();
  // The line a desktop shows above a link's address when no program could open the link.
  static std::string getLinkFailedNotice();

  static BaseStrings& getCurrentLang();
  static std::string getFont();
  static std::string getRegularFont();
  static TextAlignment getAlignment();

 private:
  static std::unique_ptr<BaseStrings> makeTable(int32_t lang);
};

}  // namespace pivora
