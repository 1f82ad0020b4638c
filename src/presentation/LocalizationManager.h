// The current language, its string table, and the text and font lookups that follow it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "presentation/BaseStrings.h"
#include "presentation/LocalizationKeys.h"
#include "presentation/TextAlignment.h"

namespace pivora {

// Language index: 0 English, 1 Russian, 2 French, 3 Arabic; any other value shows English.
// The state is process-wide and outlives scene changes.
class LocalizationManager : public Component, public LocalizationKeys {
 public:
  static constexpr const char* SELECTED_LANG = "selectedLang";
  static inline const std::string EMPTY_STRING{};
  static constexpr int32_t ARABIC = 3;

  static inline int32_t selectedLang = 0;
  // Replaced at every language change, built lazily before the first one.
  static inline std::unique_ptr<BaseStrings> currentLangString;
  static inline TextAlignment textAligment = TextAlignment::Left;

  // Font role names, authored on the component.
  std::string engLishFont = "bold";
  std::string engLishRegularFont = "regular";
  std::string arabicFont = "arabic";
  // Copies of the three, taken at creation.
  static inline std::string sEnglishFont = "bold";
  static inline std::string sEnglishRegularFont = "regular";
  static inline std::string sArabicFont = "arabic";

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
