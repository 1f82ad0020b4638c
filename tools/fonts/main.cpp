// Writes the font list of the browser build: the faces the desktop draws the game's texts
// with, and the desktop's fallback chains over them, so that the page embeds exactly those
// faces and picks among them as the desktop does, without a font lookup. The texts are every
// row of the string tables, linked in (so a table moved or renamed cannot drop a letter
// unnoticed), and the string literals of the given source files (texts made outside the
// tables, such as dates): every one is laid out as the game lays it out, in both weights and
// both paragraph directions, and each face a run lands on is kept. Faces no text reaches are
// left out of the chains.
//
// Output, tab-separated lines:
//   face  ID  FILE  INDEX  EMBOLDEN(0|1)  FAMILY  STYLE
//   chain SCRIPT(latin|cyrillic|arabic)  WEIGHT(regular|bold)  ID...
//   chars ID  CODE...   (the code points, in hex, that the texts draw with face ID)
// Usage: pivora-fonts SOURCE_FILE...
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/Texts.h"
#include "engine/backend/sdl/TextRenderer.h"

namespace {

// The contents of every "..." literal in a C++ source, with the escapes the tables use.
std::vector<std::string> literals(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '"') continue;
    std::string s;
    size_t j = i + 1;
    for (; j < text.size() && text[j] != '"' && text[j] != '\n'; ++j) {
      if (text[j] == '\\' && j + 1 < text.size()) {
        char e = text[++j];
        s += e == 'n' ? '\n' : e;
      } else {
        s += text[j];
      }
    }
    out.push_back(s);
    i = j;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pivora::sdl;
  if (argc < 2) {
    std::fprintf(stderr, "usage: pivora-fonts SOURCE_FILE...\n");
    return 2;
  }
  std::vector<std::string> texts{"0123456789 %+-:/.,!?()"};
  for (int32_t language = 0; language < 4; ++language)
    for (const pivora::texts::Entry& row : pivora::texts::of(language))
      texts.emplace_back(row.text);
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "pivora-fonts: cannot read %s\n", argv[i]);
      return 1;
    }
    std::ostringstream buf;
    buf << in.rdbuf();
    for (std::string& s : literals(buf.str())) texts.push_back(std::move(s));
  }
  TextRenderer text;
  const FontCatalog& catalog = text.fonts();
  std::set<std::pair<std::string, FontWeight>> used;
  std::map<int, std::set<char32_t>> drawn;
  auto faceOf = [&catalog](const std::string& family, FontWeight weight) {
    for (auto script : {bidi::Script::Latin, bidi::Script::Cyrillic, bidi::Script::Arabic})
      for (int id : catalog.chain(script, weight))
        if (catalog.face(id).family == family) return id;
    return -1;
  };
  for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
    for (ParagraphDirection dir : {ParagraphDirection::Auto, ParagraphDirection::RightToLeft}) {
      TextStyle style;
      style.weight = weight;
      style.direction = dir;
      for (const std::string& t : texts)
        for (const TextLine& line : text.layout(t, style).lines)
          for (const TextRun& run : line.runs) {
            used.insert({run.family, weight});
            if (int id = faceOf(run.family, weight); id >= 0)
              for (char32_t c : bidi::decodeUtf8(run.utf8))
                if (c >= 0x20) drawn[id].insert(c);
          }
    }
  }
  std::set<int> kept;
  std::vector<std::string> chains;
  const std::pair<bidi::Script, const char*> scripts[] = {{bidi::Script::Latin, "latin"},
                                                          {bidi::Script::Cyrillic, "cyrillic"},
                                                          {bidi::Script::Arabic, "arabic"}};
  for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
    for (const auto& [script, name] : scripts) {
      std::string line = std::string("chain\t") + name + "\t" +
                         (weight == FontWeight::Bold ? "bold" : "regular") + "\t";
      bool any = false;
      for (int id : catalog.chain(script, weight)) {
        if (!used.count({catalog.face(id).family, weight})) continue;
        kept.insert(id);
        line += (any ? " " : "") + std::to_string(id);
        any = true;
      }
      chains.push_back(line);
    }
  }
  if (kept.empty()) {
    std::fprintf(stderr, "pivora-fonts: no font draws the game's texts\n");
    return 1;
  }
  for (int id : kept) {
    const FontFace& f = catalog.face(id);
    std::cout << "face\t" << id << "\t" << f.file << "\t" << f.index << "\t" << (f.embolden ? 1 : 0)
              << "\t" << f.family << "\t" << f.style << "\n";
  }
  for (const std::string& c : chains) std::cout << c << "\n";
  for (const auto& [id, codes] : drawn) {
    std::cout << "chars\t" << id << "\t" << std::uppercase << std::hex;
    bool first = true;
    for (char32_t c : codes) {
      std::cout << (first ? "" : " ") << static_cast<unsigned>(c);
      first = false;
    }
    std::cout << std::dec << "\n";
  }
  return 0;
}
