// Fontconfig lookups by family, weight and language, and the per-script fallback chains.
#include "engine/backend/sdl/FontCatalog.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig 2.14 loses a few hundred bytes while it parses its XML configuration inside FcInit
// (Debian 12's build; nothing the caller can free). LeakSanitizer would fail every program
// that draws text, so the sanitize build reads this suppression list. The D-Bus client that
// SDL's video start-up opens keeps a buffer the same way. It names those libraries only: any
// leak of ours still fails. Only one such function may exist per program.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
#endif

namespace pivora::sdl {
namespace {

struct CharSetDeleter {
  void operator()(FcCharSet* set) const noexcept { FcCharSetDestroy(set); }
};
struct PatternDeleter {
  void operator()(FcPattern* p) const noexcept { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

struct Wanted {
  bidi::Script script;
  std::vector<std::string> families;  // in order of preference
  const char* lang;                   // the face must cover this language (fontconfig's test)
};

// French needs the accented Latin letters, so Latin faces are held to "fr".
std::array<Wanted, 3> wantedFaces(const FontPreferences& p) {
  return {{
      {bidi::Script::Latin, p.latin, "fr"},
      {bidi::Script::Cyrillic, p.cyrillic, "ru"},
      {bidi::Script::Arabic, p.arabic, "ar"},
  }};
}

bool sameName(const std::string& a, const char* b) {
  const std::string bs(b);
  return a.size() == bs.size() && std::equal(a.begin(), a.end(), bs.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

int scriptSlot(bidi::Script s) {
  switch (s) {
    case bidi::Script::Cyrillic: return 1;
    case bidi::Script::Arabic: return 2;
    case bidi::Script::Latin:
    case bidi::Script::Common: break;
  }
  return 0;
}

}  // namespace

struct FontCatalog::Impl {
  struct Entry {
    FontFace face;
    std::unique_ptr<FcCharSet, CharSetDeleter> charset;
  };
  std::vector<Entry> entries;
  std::array<std::array<std::vector<int>, 2>, 3> chains;  // [script slot][weight]
  std::string lastResort;                                 // its family

  // Matches a pattern and, when the result passes `accept`, records the face; -1 otherwise.
  int match(const std::string& family, FontWeight weight, const char* lang, bool familyMustMatch) {
    PatternPtr pattern{FcPatternCreate()};
    if (!pattern) return -1;
    if (!family.empty())
      FcPatternAddString(pattern.get(), FC_FAMILY,
                         reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT,
                        weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    if (lang) {
      FcLangSet* langs = FcLangSetCreate();
      FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(lang));
      FcPatternAddLangSet(pattern.get(), FC_LANG, langs);
      FcLangSetDestroy(langs);
    }
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr found{FcFontMatch(nullptr, pattern.get(), &result)};
    if (!found || result != FcResultMatch) return -1;

    FcChar8* value = nullptr;
    std::string foundFamily;
    bool familyOk = !familyMustMatch;
    for (int i = 0; FcPatternGetString(found.get(), FC_FAMILY, i, &value) == FcResultMatch; ++i) {
      const std::string name(reinterpret_cast<const char*>(value));
      if (i == 0) foundFamily = name;
      if (familyMustMatch && sameName(name, family.c_str())) {
        familyOk = true;
        foundFamily = name;
      }
    }
    if (!familyOk) return -1;
    if (lang) {
      FcLangSet* langs = nullptr;
      if (FcPatternGetLangSet(found.get(), FC_LANG, 0, &langs) != FcResultMatch ||
          FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang)) == FcLangDifferentLang)
        return -1;
    }
    if (FcPatternGetString(found.get(), FC_FILE, 0, &value) != FcResultMatch) return -1;
    FontFace face;
    face.family = foundFamily;
    face.file = reinterpret_cast<const char*>(value);
    if (FcPatternGetString(found.get(), FC_STYLE, 0, &value) == FcResultMatch)
      face.style = reinterpret_cast<const char*>(value);
    int index = 0;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    face.index = index;
    FcBool embolden = FcFalse;
    FcPatternGetBool(found.get(), FC_EMBOLDEN, 0, &embolden);
    double foundWeight = FC_WEIGHT_REGULAR;
    FcPatternGetDouble(found.get(), FC_WEIGHT, 0, &foundWeight);
    face.embolden =
        embolden == FcTrue || (weight == FontWeight::Bold && foundWeight < FC_WEIGHT_DEMIBOLD);

    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].face.file == face.file && entries[i].face.index == face.index &&
          entries[i].face.embolden == face.embolden)
        return static_cast<int>(i);
    FcCharSet* charset = nullptr;
    Entry entry{face, nullptr};
    // A copy of its own, not a reference into fontconfig's cache, which is let go below.
    if (FcPatternGetCharSet(found.get(), FC_CHARSET, 0, &charset) == FcResultMatch) {
      entry.charset.reset(FcCharSetCreate());
      if (entry.charset) FcCharSetMerge(entry.charset.get(), charset, nullptr);
    }
    entries.push_back(std::move(entry));
    return static_cast<int>(entries.size()) - 1;
  }
};

FontCatalog::FontCatalog(const LogSink& errors, const FontPreferences& preferences)
    : impl_(std::make_unique<Impl>()) {
  impl_->lastResort = preferences.lastResort;
  const std::array<Wanted, 3> wanted = wantedFaces(preferences);
  // Fontconfig is set up and let go again below: catalogs made on two threads take turns.
  static std::mutex fontconfigInUse;
  std::lock_guard<std::mutex> lock(fontconfigInUse);
  if (!FcInit()) {
    if (errors) errors("TextRenderer: fontconfig failed to initialise; no text will be drawn");
    return;
  }
  std::set<std::string> reported;
  for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
    const auto w = static_cast<size_t>(weight);
    std::array<int, 3> primary{-1, -1, -1};
    for (size_t s = 0; s < wanted.size(); ++s)
      for (const std::string& family : wanted[s].families)
        if ((primary[s] = impl_->match(family, weight, wanted[s].lang, true)) >= 0) break;
    for (size_t s = 0; s < wanted.size(); ++s) {
      std::vector<int>& chain = impl_->chains[s][w];
      auto add = [&chain](int id) {
        if (id >= 0 && std::find(chain.begin(), chain.end(), id) == chain.end())
          chain.push_back(id);
      };
      add(primary[s]);
      add(primary[0]);
      add(impl_->match("", weight, wanted[s].lang, false));
      add(impl_->match(preferences.lastResort, weight, nullptr, true));
      const std::string wantedName =
          (wanted[s].families.empty() ? std::string("?") : wanted[s].families.back()) +
          (weight == FontWeight::Bold ? " Bold" : " Regular");
      if (primary[s] < 0 && reported.insert(wantedName).second && errors) {
        errors(
            "TextRenderer: font \"" + wantedName + "\" not found; " + std::string(wanted[s].lang) +
            " text uses " +
            (chain.empty()
                 ? std::string("no font at all")
                 : "\"" + impl_->entries[static_cast<size_t>(chain.front())].face.family + "\""));
      }
    }
  }
  // Every face is found: fontconfig's configuration and its mapped caches (a few megabytes of
  // address space, most of a megabyte resident) are let go. A later catalog reads them again.
  FcFini();
}

FontCatalog::FontCatalog(FontCatalog&&) noexcept = default;
FontCatalog& FontCatalog::operator=(FontCatalog&&) noexcept = default;
FontCatalog::~FontCatalog() = default;

const std::vector<int>& FontCatalog::chain(bidi::Script script, FontWeight weight) const {
  return impl_->chains[static_cast<size_t>(scriptSlot(script))][static_cast<size_t>(weight)];
}

const FontFace& FontCatalog::face(int id) const {
  return impl_->entries.at(static_cast<size_t>(id)).face;
}

bool FontCatalog::covers(int id, char32_t c) const {
  const auto& entry = impl_->entries.at(static_cast<size_t>(id));
  return entry.charset && FcCharSetHasChar(entry.charset.get(), static_cast<FcChar32>(c));
}

bool FontCatalog::lastResort(int id) const {
  return sameName(face(id).family, impl_->lastResort.c_str());
}

int FontCatalog::faceCount() const { return static_cast<int>(impl_->entries.size()); }

}  // namespace pivora::sdl
