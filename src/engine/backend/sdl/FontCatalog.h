// The fonts of the text renderer, found through fontconfig: for each script and weight a chain
// of faces to try, best first.
#pragma once

#include "engine/backend/sdl/Bidi.h"
#include "engine/backend/sdl/LogSink.h"

#include <memory>
#include <string>
#include <vector>

namespace pivora::sdl {

enum class FontWeight { Regular, Bold };

struct FontFace {
  std::string family;  // as fontconfig names it
  std::string style;
  std::string file;
  int index = 0;          // face index within the file
  bool embolden = false;  // the family lacks the weight asked for: draw it emboldened
};

// The families wanted per script, best first, and the language each face must cover.
// This is the one list of the game's faces: the desktop finds them through fontconfig, and the
// browser build embeds the faces this catalog picks.
struct FontPreferences {
  std::vector<std::string> latin{"Comfortaa"};
  std::vector<std::string> cyrillic{"Comfortaa"};
  std::vector<std::string> arabic{"Noto Kufi Arabic"};
  std::string lastResort{"DejaVu Sans"};
};

// The faces, one rounded family for the whole game:
//   Latin, Cyrillic  Comfortaa (rounded geometric sans; one face, so that a Latin word in a
//                    Russian line keeps the line's look)
//   Arabic           Noto Kufi Arabic (geometric, upright, with round ends: it sits beside
//                    Comfortaa without a change of look)
// Each chain then holds the Latin face (for the digits and punctuation of other scripts), the
// face fontconfig prefers for the script's language, and DejaVu Sans. A preferred family that is
// missing costs one error line naming the face used instead.
class FontCatalog {
 public:
  explicit FontCatalog(const LogSink& errors, const FontPreferences& preferences = {});
  FontCatalog(FontCatalog&&) noexcept;
  FontCatalog& operator=(FontCatalog&&) noexcept;
  FontCatalog(const FontCatalog&) = delete;
  FontCatalog& operator=(const FontCatalog&) = delete;
  ~FontCatalog();

  // Face ids to try for a character of the script, best first; Common uses Latin's chain.
  // Empty only when fontconfig finds no usable font at all.
  const std::vector<int>& chain(bidi::Script script, FontWeight weight) const;
  const FontFace& face(int id) const;
  bool covers(int id, char32_t c) const;
  // The face of the last resort (the preferences' `lastResort` family): tried only after every
  // chain's own faces. A chain need not end with it (the browser embeds it only if a text needs
  // it), so the rest of a chain is never taken for it.
  bool lastResort(int id) const;
  int faceCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pivora::sdl
