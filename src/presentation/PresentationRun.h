// The presentation's run-wide values: the language, its string table and fonts, and the
// configuration components found on first use. One per run (engine/RunState.h); the classes'
// statics of the same names forward here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "presentation/BaseStrings.h"
#include "presentation/TextAlignment.h"

namespace pivora {

class ColorConfig;
class FontConfig;
class VolumeConfig;

struct PresentationRun {
  int32_t selectedLang = 0;
  // Replaced at every language change, built lazily before the first one.
  std::unique_ptr<BaseStrings> currentLangString;
  TextAlignment textAligment = TextAlignment::Left;
  std::string sEnglishFont = "bold";
  std::string sEnglishRegularFont = "regular";
  std::string sArabicFont = "arabic";
  ComponentRef<ColorConfig> colorConfig;
  ComponentRef<FontConfig> fontConfig;
  ComponentRef<VolumeConfig> volumeConfig;
};

}  // namespace pivora
