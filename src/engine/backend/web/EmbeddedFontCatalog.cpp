// The browser build's font catalog: the faces embedded in the page's data and the desktop's
// fallback chains over them, read from the list the build wrote (tools/fonts), with each
// face's coverage from FreeType. No font lookup happens in the browser.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/backend/sdl/FontCatalog.h"

namespace pivora::sdl {
namespace {

// Where the build puts the faces and their list inside the page's file system.
constexpr const char* kFontFolder = "/fonts/";
constexpr const char* kFontList = "/fonts/fonts.txt";

// Picks the first index into `chains`, which has three slots. Latin and Common share slot 0, so
// text with no script of its own is drawn from the Latin chain.
int scriptSlot(bidi::Script s) {
  switch (s) {
    case bidi::Script::Cyrillic: return 1;
    case bidi::Script::Arabic: return 2;
    case bidi::Script::Latin:
    case bidi::Script::Common: break;
  }
  return 0;
}

// An empty field between two tabs is kept, but one after a final tab is dropped: "a\t\tb" gives
// three fields, "a\t" only one. An empty line gives none.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) out.push_back(field);
  return out;
}

}  // namespace

struct FontCatalog::Impl {
  // Copies share the raw FT_Face and closing is left to ~Impl, so entries can move as the vector
  // grows.
  struct Entry {
    FontFace face;
    FT_Face ft = nullptr;
  };
  FT_Library library = nullptr;
  std::vector<Entry> entries;
  // Values index `entries`, in the order the list names them; the weight's enum value is the
  // second index and must stay below 2.
  std::array<std::array<std::vector<int>, 2>, 3> chains;  // [script slot][weight]
  std::string lastResort;                                 // its family

  ~Impl() {
    // Faces go before the library: FT_Done_FreeType frees any face still open, which would leave
    // these pointers dangling.
    for (Entry& e : entries)
      if (e.ft) FT_Done_Face(e.ft);
    if (library) FT_Done_FreeType(library);
  }
};

FontCatalog::FontCatalog(const LogSink& errors, const FontPreferences& preferences)
    : impl_(std::make_unique<Impl>()) {
  impl_->lastResort = preferences.lastResort;
  auto report = [&errors](const std::string& line) {
    if (errors) errors(line);
  };
  std::ifstream list(kFontList);
  if (!list) {
    report(std::string("TextRenderer: the font list ") + kFontList +
           " is missing; no text will be drawn");
    // The catalog stays usable but empty: no faces, and every chain has no entries.
    return;
  }
  if (FT_Init_FreeType(&impl_->library) != 0) {
    report("TextRenderer: FreeType failed to initialise; no text will be drawn");
    return;
  }
  std::map<std::string, int> idOf;  // the list's face ids to ours
  std::string line;
  long lineNo = 0;
  while (std::getline(list, line)) {
    ++lineNo;
    const std::vector<std::string> f = splitTabs(line);
    if (f.size() >= 7 && f[0] == "face") {
      Impl::Entry e;
      const std::string& path = f[2];
      // Only the file name is kept: "a/b/X.ttf" becomes "/fonts/X.ttf". Without a slash, npos + 1
      // wraps to 0 and the whole path is taken.
      e.face.file = kFontFolder + path.substr(path.find_last_of('/') + 1);
      e.face.index = std::atoi(f[3].c_str());
      e.face.embolden = f[4] == "1";
      e.face.family = f[5];
      e.face.style = f[6];
      if (FT_New_Face(impl_->library, e.face.file.c_str(), e.face.index, &e.ft) != 0) {
        report("TextRenderer: cannot open the embedded font " + e.face.file);
        // The id never enters `idOf`, so chains naming this face pass over it.
        continue;
      }
      // Taken before the push, so it is the index the face is about to get.
      idOf[f[1]] = static_cast<int>(impl_->entries.size());
      impl_->entries.push_back(std::move(e));
    } else if (f.size() >= 4 && f[0] == "chain") {
      // Any other script name falls to Latin.
      const bidi::Script script = f[1] == "arabic"     ? bidi::Script::Arabic
                                  : f[1] == "cyrillic" ? bidi::Script::Cyrillic
                                                       : bidi::Script::Latin;
      const auto weight =
          static_cast<size_t>(f[2] == "bold" ? FontWeight::Bold : FontWeight::Regular);
      std::vector<int>& chain = impl_->chains[static_cast<size_t>(scriptSlot(script))][weight];
      std::istringstream ids(f[3]);
      std::string id;
      // Only faces listed above this line resolve. If a and c opened as 0 and 1 but b failed, "c b
      // a" appends 1, 0.
      while (ids >> id)
        if (auto it = idOf.find(id); it != idOf.end()) chain.push_back(it->second);
    } else if (!line.empty() && f[0] != "chars") {
      // Face and chain lines with too few fields end up here too.
      report(std::string("TextRenderer: ") + kFontList + ":" + std::to_string(lineNo) +
             ": cannot read this line");
    }
  }
}

FontCatalog::FontCatalog(FontCatalog&&) noexcept = default;
FontCatalog& FontCatalog::operator=(FontCatalog&&) noexcept = default;
FontCatalog::~FontCatalog() = default;

const std::vector<int>& FontCatalog::chain(bidi::Script script, FontWeight weight) const {
  return impl_->chains[static_cast<size_t>(scriptSlot(script))][static_cast<size_t>(weight)];
}

// Throws std::out_of_range for an id outside 0 to faceCount() - 1.
const FontFace& FontCatalog::face(int id) const {
  return impl_->entries.at(static_cast<size_t>(id)).face;
}

// FreeType gives glyph index 0 for a character the face lacks.
bool FontCatalog::covers(int id, char32_t c) const {
  const auto& entry = impl_->entries.at(static_cast<size_t>(id));
  return entry.ft && FT_Get_Char_Index(entry.ft, static_cast<FT_ULong>(c)) != 0;
}

// Compares families, so every face of that family counts.
bool FontCatalog::lastResort(int id) const { return face(id).family == impl_->lastResort; }

int FontCatalog::faceCount() const { return static_cast<int>(impl_->entries.size()); }

}  // namespace pivora::sdl
