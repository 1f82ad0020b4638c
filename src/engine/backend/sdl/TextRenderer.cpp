// Line breaking, bidi runs, per-script font choice, run shaping and measuring through SDL_ttf,
// compositing of the runs, and the caches of fonts, layouts and surfaces.
#include "engine/backend/sdl/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>

namespace pivora::sdl {
namespace {

struct FontDeleter {
  void operator()(TTF_Font* font) const noexcept { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

struct CacheKey {
  std::string text;
  TextStyle style;
};
struct CacheKeyView {
  std::string_view text;
  TextStyle style;
};

struct KeyHash {
  using is_transparent = void;
  size_t operator()(const CacheKeyView& k) const noexcept {
    size_t h = std::hash<std::string_view>{}(k.text);
    for (int v :
         {static_cast<int>(k.style.weight), k.style.pixelSize, static_cast<int>(k.style.align),
          static_cast<int>(k.style.direction), k.style.wrapWidth})
      h ^= std::hash<int>{}(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
  }
  size_t operator()(const CacheKey& k) const noexcept {
    return (*this)(CacheKeyView{k.text, k.style});
  }
};
struct KeyEqual {
  using is_transparent = void;
  static CacheKeyView view(const CacheKey& k) { return {k.text, k.style}; }
  static CacheKeyView view(const CacheKeyView& k) { return k; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const noexcept {
    const CacheKeyView x = view(a), y = view(b);
    return x.text == y.text && x.style == y.style;
  }
};

struct Entry {
  TextLayout layout;
  SurfacePtr surface;
  std::vector<int> runFaces;  // face of every run, lines and runs flattened in order
};

// Zero-width format characters and combining marks never change the font: they stay with the
// character before them so that a joiner or a vowel mark cannot split a shaped run.
bool attachesToPrevious(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0610 && c <= 0x061A) ||
         (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED) ||
         (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2069) || c == 0x061C || c == 0xFEFF || (c >= 0xFE00 && c <= 0xFE0F);
}

constexpr double kAscentCapEm = 1.0;
constexpr double kDescentCapEm = 0.5;

TextStyle normalised(TextStyle style) {
  style.pixelSize =
      std::clamp(style.pixelSize, TextRenderer::kMinPixelSize, TextRenderer::kMaxPixelSize);
  return style;
}

}  // namespace

struct TextRenderer::Impl {
  LogSink errors;
  bool ttfReady = false;
  FontCatalog catalog;
  // One open font per face, set to the size asked for: a font opened per size would keep
  // a parsed face for every size an animation passes through.
  std::map<int, FontPtr> fonts;
  std::map<int, int> fontSize;
  std::set<int> brokenFaces;
  std::unordered_map<CacheKey, Entry, KeyHash, KeyEqual> cache;

  Impl(LogSink sink, const FontPreferences& preferences)
      : errors(std::move(sink)), catalog(errors, preferences) {
    ttfReady = TTF_Init() == 0;
    if (!ttfReady)
      report(std::string("TextRenderer: SDL_ttf failed to initialise: ") + TTF_GetError());
  }

  ~Impl() {
    cache.clear();
    fonts.clear();
    if (ttfReady) TTF_Quit();
  }

  void report(const std::string& line) const {
    if (errors) errors(line);
  }

  TTF_Font* font(int face, int pixelSize) {
    if (!ttfReady || face < 0 || brokenFaces.count(face)) return nullptr;
    auto& slot = fonts[face];
    if (slot) {
      int& current = fontSize[face];
      if (current != pixelSize) {
        if (TTF_SetFontSize(slot.get(), pixelSize) != 0) return nullptr;
        current = pixelSize;
      }
      return slot.get();
    }
    const FontFace& f = catalog.face(face);
    // At 72 dpi a point is a pixel, so the point size is the em size in pixels.
    slot.reset(TTF_OpenFontIndex(f.file.c_str(), pixelSize, f.index));
    if (!slot) {
      brokenFaces.insert(face);
      report("TextRenderer: cannot open font \"" + f.file + "\": " + TTF_GetError());
      fonts.erase(face);
      return nullptr;
    }
    fontSize[face] = pixelSize;
    TTF_SetFontHinting(slot.get(), TTF_HINTING_LIGHT);
    TTF_SetFontKerning(slot.get(), 1);
    if (f.embolden) TTF_SetFontStyle(slot.get(), TTF_STYLE_BOLD);
    return slot.get();
  }

  int pickFace(char32_t c, bidi::Script script, FontWeight weight) const {
    int first = -1;
    const std::vector<int>& chain = catalog.chain(script, weight);
    // The run's own faces before the last resort; then another script's faces (an Arabic comma
    // after a Latin word is Arabic's); the last resort only after them. A chain of one face is
    // that face, not a last resort: a digit of a Latin line stays in the Latin face, never in
    // the Arabic chain's (the browser's chains hold only the faces its texts need).
    for (const int id : chain) {
      if (brokenFaces.count(id)) continue;
      if (first < 0) first = id;
      if (!catalog.lastResort(id) && catalog.covers(id, c)) return id;
    }
    for (bidi::Script other : {bidi::Script::Latin, bidi::Script::Cyrillic, bidi::Script::Arabic}) {
      for (const int id : catalog.chain(other, weight))
        if (!brokenFaces.count(id) && !catalog.lastResort(id) && catalog.covers(id, c)) return id;
    }
    for (const int id : chain)
      if (!brokenFaces.count(id) && catalog.lastResort(id) && catalog.covers(id, c)) return id;
    return first;  // nothing covers it: the preferred face draws its missing-glyph box
  }

  static void prepare(TTF_Font* f, const TextRun& run) {
    TTF_SetFontDirection(f, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(f, bidi::scriptTag(run.script));
  }

  // Splits one line into runs of one level, script and face, measured, in visual order.
  void layoutLine(std::u32string_view line, int lineOffset, bool rtl, const TextStyle& style,
                  TextLine& out, std::vector<int>& faces, std::set<int>& usedFaces) {
    const size_t n = line.size();
    std::vector<bidi::Script> script(n);
    for (size_t i = 0; i < n; ++i) script[i] = bidi::scriptOf(line[i]);
    // The script the line falls back to for a run of shared characters only: the nearest
    // strong script in the line, else Latin.
    auto nearestStrong = [&](size_t from, size_t to) {
      for (size_t k = from; k-- > 0;)
        if (script[k] != bidi::Script::Common) return script[k];
      for (size_t k = to; k < n; ++k)
        if (script[k] != bidi::Script::Common) return script[k];
      return bidi::Script::Latin;
    };

    int x = 0;
    for (const bidi::LevelRun& levelRun : bidi::visualRuns(line, rtl)) {
      const auto b = static_cast<size_t>(levelRun.start), e = static_cast<size_t>(levelRun.end);
      // Shared characters take the script before them in the run, else the one after.
      std::vector<bidi::Script> resolved(script.begin() + static_cast<std::ptrdiff_t>(b),
                                         script.begin() + static_cast<std::ptrdiff_t>(e));
      bidi::Script carry = bidi::Script::Common;
      for (auto& s : resolved) {
        if (s == bidi::Script::Common)
          s = carry;
        else
          carry = s;
      }
      carry = bidi::Script::Common;
      for (size_t k = resolved.size(); k-- > 0;) {
        if (resolved[k] == bidi::Script::Common)
          resolved[k] = carry;
        else
          carry = resolved[k];
      }
      const bidi::Script fallback = nearestStrong(b, e);
      for (auto& s : resolved)
        if (s == bidi::Script::Common) s = fallback;

      std::vector<TextRun> pieces;
      std::vector<int> pieceFaces;
      int lastFace = -2;
      for (size_t i = b; i < e; ++i) {
        const bidi::Script s = resolved[i - b];
        const int face =
            (attachesToPrevious(line[i]) && i > b) ? lastFace : pickFace(line[i], s, style.weight);
        if (pieces.empty() || face != lastFace || s != pieces.back().script) {
          TextRun run;
          run.logicalStart = lineOffset + static_cast<int>(i);
          run.level = levelRun.level;
          run.rightToLeft = levelRun.rightToLeft();
          run.script = s;
          run.family = face >= 0 ? catalog.face(face).family : std::string();
          pieces.push_back(std::move(run));
          pieceFaces.push_back(face);
        }
        pieces.back().logicalEnd = lineOffset + static_cast<int>(i) + 1;
        lastFace = face;
      }
      // Inside a right-to-left level run the logical order runs from the right.
      if (levelRun.rightToLeft()) {
        std::reverse(pieces.begin(), pieces.end());
        std::reverse(pieceFaces.begin(), pieceFaces.end());
      }
      for (size_t p = 0; p < pieces.size(); ++p) {
        TextRun& run = pieces[p];
        const auto from = static_cast<size_t>(run.logicalStart - lineOffset),
                   to = static_cast<size_t>(run.logicalEnd - lineOffset);
        run.utf8 = bidi::encodeUtf8(line.substr(from, to - from));
        run.x = x;
        if (TTF_Font* f = font(pieceFaces[p], style.pixelSize)) {
          prepare(f, run);
          int w = 0, h = 0;
          if (TTF_SizeUTF8(f, run.utf8.c_str(), &w, &h) == 0) run.width = w;
          usedFaces.insert(pieceFaces[p]);
        }
        x += run.width;
        faces.push_back(pieceFaces[p]);
        out.runs.push_back(std::move(run));
      }
    }
    out.width = x;
  }

  // The width of text[from, to) laid out as one line, in pixels.
  int lineWidth(std::u32string_view text, size_t from, size_t to, bool rtl,
                const TextStyle& style) {
    TextLine scratch;
    std::vector<int> faces;
    std::set<int> used;
    layoutLine(text.substr(from, to - from), static_cast<int>(from), rtl, style, scratch, faces,
               used);
    return scratch.width;
  }

  // The pieces of text[from, to) (no spaces at its ends) that fit the wrap width, broken at
  // spaces, each at least one word: as few lines as the width allows, and of them the most even
  // (a long line followed by a lone word reads badly). The words are measured once, a line
  // taken as the sum of its words and the spaces after them; every line chosen is measured whole
  // once more, and if one still does not fit, the lines are chosen again a little narrower and
  // at last filled one by one as measured.
  std::vector<std::pair<size_t, size_t>> wrapped(std::u32string_view text, size_t from, size_t to,
                                                 bool rtl, const TextStyle& style) {
    struct Word {
      size_t start, end, next;  // the word, and where the word after it starts
      int width, withSpace;
    };
    // A mark that stands apart ("recommencer ?") stays with the word before it.
    auto onlyMarks = [&](size_t a, size_t b) {
      for (size_t i = a; i < b; ++i)
        if (bidi::scriptOf(text[i]) != bidi::Script::Common || (text[i] >= U'0' && text[i] <= U'9'))
          return false;
      return true;
    };
    std::vector<Word> words;
    for (size_t at = from; at < to;) {
      Word word{at, at, at, 0, 0};
      while (word.end < to && text[word.end] != U' ') ++word.end;
      word.next = word.end;
      while (word.next < to && text[word.next] == U' ') ++word.next;
      if (!words.empty() && onlyMarks(word.start, word.end)) {
        words.back().end = word.end;
        words.back().next = word.next;
      } else {
        words.push_back(word);
      }
      at = word.next;
    }
    for (Word& word : words) {
      word.width = lineWidth(text, word.start, word.end, rtl, style);
      word.withSpace = word.next < to ? lineWidth(text, word.start, word.next, rtl, style) : 0;
    }
    using Pieces = std::vector<std::pair<size_t, size_t>>;
    auto fill = [&](int width) {
      Pieces pieces;
      size_t first = 0;
      while (first < words.size()) {
        size_t last = first;
        int used = words[first].width;
        while (last + 1 < words.size() &&
               used - words[last].width + words[last].withSpace + words[last + 1].width <= width) {
          used += words[last].withSpace - words[last].width + words[last + 1].width;
          ++last;
        }
        pieces.emplace_back(words[first].start, words[last].end);
        first = last + 1;
      }
      return pieces;
    };
    auto even = [&](int width) {
      Pieces pieces = fill(width);
      if (pieces.size() < 2) return pieces;
      // The narrowest width that needs no more lines.
      int lo = 1, hi = width;
      while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (fill(mid).size() <= pieces.size())
          hi = mid;
        else
          lo = mid + 1;
      }
      return fill(hi);
    };
    // A line whose words fit one by one can still be wider measured whole; the even fill is
    // tried again narrower by what it overflowed, which keeps it even (filling the lines as
    // measured would leave the last word of a line just too long on a line of its own).
    int width = style.wrapWidth;
    for (int attempt = 0; attempt < 3 && width > 0; ++attempt) {
      const Pieces best = even(width);
      int widest = 0;
      for (const auto& [a, b] : best) widest = std::max(widest, lineWidth(text, a, b, rtl, style));
      if (widest <= style.wrapWidth) return best;
      width -= widest - style.wrapWidth;
    }
    Pieces measured;
    size_t start = 0;
    while (start < words.size()) {
      size_t last = start;
      while (last + 1 < words.size() && lineWidth(text, words[start].start, words[last + 1].end,
                                                  rtl, style) <= style.wrapWidth)
        ++last;
      measured.emplace_back(words[start].start, words[last].end);
      start = last + 1;
    }
    return measured;
  }

  // The lines of a text whose own lines the wrapping breaks again. Each of its lines is wrapped
  // at one width for the whole block, the one that leaves no line much shorter than both lines
  // round it (a word left over from a line just too long, between two long ones, reads as a
  // fault), at the cost of a line more only where that pays. The text's own breaks all stay.
  std::vector<std::pair<size_t, size_t>> balancedLines(
      std::u32string_view text, const std::vector<std::pair<size_t, size_t>>& given, bool rtl,
      const TextStyle& style) {
    auto at = [&](int width) {
      TextStyle narrower = style;
      narrower.wrapWidth = width;
      std::vector<std::pair<size_t, size_t>> lines;
      for (const auto& [from, to] : given) {
        if (width <= 0 || from == to) {
          lines.emplace_back(from, to);
          continue;
        }
        for (const auto& piece : wrapped(text, from, to, rtl, narrower)) lines.push_back(piece);
      }
      return lines;
    };
    std::vector<std::pair<size_t, size_t>> best = at(style.wrapWidth);
    if (style.wrapWidth <= 0 || given.size() < 2 || best.size() == given.size()) return best;
    // How far the worst line dips below both its neighbours, as a share of the block's width,
    // and a tenth of a block's width for every line more than the fewest.
    auto cost = [&](const std::vector<std::pair<size_t, size_t>>& lines) {
      std::vector<int> widths;
      for (const auto& [a, b] : lines) widths.push_back(lineWidth(text, a, b, rtl, style));
      const int widest = std::max(1, *std::max_element(widths.begin(), widths.end()));
      int dip = 0;
      for (size_t i = 1; i + 1 < widths.size(); ++i)
        dip = std::max(dip, std::min(widths[i - 1], widths[i + 1]) - widths[i]);
      return static_cast<double>(dip) / widest +
             0.1 * static_cast<double>(lines.size() - best.size());
    };
    double bestCost = cost(best);
    for (int step = 1; step <= 8 && bestCost > 0.15; ++step) {
      const std::vector<std::pair<size_t, size_t>> lines = at(style.wrapWidth * (20 - step) / 20);
      if (const double c = cost(lines); c < bestCost - 1e-9) {
        bestCost = c;
        best = lines;
      }
    }
    return best;
  }

  Entry& entry(std::string_view utf8, const TextStyle& requested) {
    const TextStyle style = normalised(requested);
    if (auto it = cache.find(CacheKeyView{utf8, style}); it != cache.end()) return it->second;
    Entry made;
    TextLayout& layout = made.layout;
    const std::u32string text = bidi::decodeUtf8(utf8);
    layout.rightToLeft =
        style.direction == ParagraphDirection::RightToLeft || bidi::firstStrongIsRtl(text);

    std::set<int> usedFaces;
    const std::u32string_view all(text);
    auto lay = [&](size_t from, size_t to) {
      TextLine line;
      layoutLine(all.substr(from, to - from), static_cast<int>(from), layout.rightToLeft, style,
                 line, made.runFaces, usedFaces);
      layout.lines.push_back(std::move(line));
    };
    // The text's own lines, as its breaks give them, without the spaces at their ends.
    std::vector<std::pair<size_t, size_t>> given;
    for (size_t begin = 0;;) {
      size_t end = begin;
      while (end < text.size() && text[end] != U'\n' && text[end] != U'\u2028') ++end;
      size_t visibleEnd = end;
      if (visibleEnd > begin && text[visibleEnd - 1] == U'\r') --visibleEnd;
      size_t from = begin;
      while (from < visibleEnd && text[from] == U' ') ++from;
      size_t to = visibleEnd;
      while (to > from && text[to - 1] == U' ') --to;
      given.emplace_back(from, to);
      if (end >= text.size()) break;
      begin = end + 1;
    }
    for (const auto& [a, b] : balancedLines(all, given, layout.rightToLeft, style)) lay(a, b);

    // One line height for the whole text, from every face it uses, so that lines of
    // different scripts stack evenly.
    if (usedFaces.empty()) {
      const auto& latin = catalog.chain(bidi::Script::Latin, style.weight);
      if (!latin.empty() && font(latin.front(), style.pixelSize)) usedFaces.insert(latin.front());
    }
    // The faces' own ascent and descent, capped: Noto Kufi Arabic reserves 1.29 em above and
    // 0.61 em below the baseline for stacked marks, while the ink of every Arabic text of the
    // game stays within 0.99 em above and 0.48 em below (Comfortaa's, within its own 0.89 and
    // 0.23). The caps keep Arabic lines as short as that ink allows.
    int ascent = 0, descent = 0;
    const int ascentCap = static_cast<int>(std::lround(kAscentCapEm * style.pixelSize));
    const int descentCap = static_cast<int>(std::lround(kDescentCapEm * style.pixelSize));
    for (int face : usedFaces) {
      if (TTF_Font* f = font(face, style.pixelSize)) {
        ascent = std::max(ascent, std::min(TTF_FontAscent(f), ascentCap));
        descent = std::max(descent, std::min(-TTF_FontDescent(f), descentCap));
      }
    }
    layout.ascent = usedFaces.empty() ? style.pixelSize : ascent;
    layout.lineHeight = usedFaces.empty() ? style.pixelSize : ascent + descent;
    // A line pitch asked for: the extra room split above and below each line's letters.
    const int pitch = (style.linePitch * style.pixelSize + 50) / 100;
    if (pitch > layout.lineHeight) {
      layout.ascent += (pitch - layout.lineHeight) / 2;
      layout.lineHeight = pitch;
    }
    for (const TextLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
    int y = 0;
    for (TextLine& line : layout.lines) {
      line.y = y;
      y += layout.lineHeight;
      const int room = layout.width - line.width;
      line.x = style.align == Align::Left ? 0 : style.align == Align::Right ? room : room / 2;
      for (TextRun& run : line.runs) run.x += line.x;
    }
    layout.height = y;
    return cache.emplace(CacheKey{std::string(utf8), style}, std::move(made)).first->second;
  }

  void rasterize(Entry& e, const TextStyle& requested) {
    const TextStyle style = normalised(requested);
    const TextLayout& layout = e.layout;
    e.surface = makeMaskSurface(layout.width, layout.height);
    if (!e.surface) {
      report(std::string("TextRenderer: cannot allocate a text surface: ") + SDL_GetError());
      return;
    }
    auto* dst = static_cast<Uint8*>(e.surface->pixels);
    size_t index = 0;
    for (const TextLine& line : layout.lines) {
      for (const TextRun& run : line.runs) {
        TTF_Font* f = font(e.runFaces[index++], style.pixelSize);
        if (!f || run.width <= 0) continue;
        prepare(f, run);
        SurfacePtr glyphs{
            TTF_RenderUTF8_Blended(f, run.utf8.c_str(), SDL_Color{255, 255, 255, 255})};
        if (!glyphs) continue;  // all blanks: nothing to draw
        const int ox = run.x, oy = line.y + layout.ascent - TTF_FontAscent(f);
        SDL_LockSurface(glyphs.get());
        const SDL_PixelFormat* fmt = glyphs->format;
        for (int gy = 0; gy < glyphs->h; ++gy) {
          const int y = oy + gy;
          if (y < 0 || y >= e.surface->h) continue;
          const auto* src = reinterpret_cast<const Uint32*>(
              static_cast<const Uint8*>(glyphs->pixels) + static_cast<size_t>(gy) * glyphs->pitch);
          Uint8* row = dst + static_cast<size_t>(y) * e.surface->pitch;
          for (int gx = 0; gx < glyphs->w; ++gx) {
            const int x = ox + gx;
            if (x < 0 || x >= e.surface->w) continue;
            const Uint32 sa = (src[gx] & fmt->Amask) >> fmt->Ashift;
            if (sa == 0) continue;
            Uint8& da = row[4 * x + 3];
            // "Over" for two coverages: runs that touch never darken each other.
            da = static_cast<Uint8>(sa + (da * (255 - sa) + 127) / 255);
          }
        }
        SDL_UnlockSurface(glyphs.get());
      }
    }
  }
};

TextRenderer::TextRenderer(LogSink errors, const FontPreferences& fonts)
    : impl_(std::make_unique<Impl>(std::move(errors), fonts)) {}
TextRenderer::TextRenderer(TextRenderer&&) noexcept = default;
TextRenderer& TextRenderer::operator=(TextRenderer&&) noexcept = default;
TextRenderer::~TextRenderer() = default;

SDL_Surface* TextRenderer::render(std::string_view utf8, const TextStyle& style) {
  Entry& e = impl_->entry(utf8, style);
  if (!e.surface) impl_->rasterize(e, style);
  return e.surface.get();
}

TextSize TextRenderer::measure(std::string_view utf8, const TextStyle& style) {
  const TextLayout& l = layout(utf8, style);
  return {l.width, l.height};
}

const TextLayout& TextRenderer::layout(std::string_view utf8, const TextStyle& style) {
  return impl_->entry(utf8, style).layout;
}

const FontCatalog& TextRenderer::fonts() const { return impl_->catalog; }

size_t TextRenderer::cachedSurfaceCount() const {
  return static_cast<size_t>(
      std::count_if(impl_->cache.begin(), impl_->cache.end(),
                    [](const auto& kv) { return kv.second.surface != nullptr; }));
}

void TextRenderer::clearCache() { impl_->cache.clear(); }

}  // namespace pivora::sdl
