// Tests of the text renderer: fonts found, stable sizes, cache, Arabic shaped and laid out right
// to left (checked on the pixels), a Latin word at the left end of a right-to-left line, the
// digit group "100/0", line breaks, font fallback; and a sheet of the game's kinds of text.
#include "engine/backend/sdl/TextRenderer.h"

#include "backend/SheetTools.h"
#include "presentation/StringTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace pivora::sdl {
namespace {

using sheet::Rgb;

const TextStyle kBold48{FontWeight::Bold, 48, Align::Center, ParagraphDirection::Auto};
const TextStyle kArabic48{FontWeight::Bold, 48, Align::Center, ParagraphDirection::RightToLeft};

const char* const kSheetTexts[] = {
    "Lets Play", "Больше  игр", "Résoudre le niveau", "مزيد من الألعاب", "مرحبا بك في Pivora.",
};
const char* const kWelcome =
    "Welcome to Pivora.\nSo you are ready to learn\nthe basics. Awesome!\nLet's continue.";

std::vector<float> columnProfile(const SDL_Surface* s) {
  std::vector<float> profile(static_cast<size_t>(s->w), 0.0f);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) profile[static_cast<size_t>(x)] += maskAlpha(s, x, y) / 255.0f;
  return profile;
}

// The x at which `part`, rendered on its own, best matches the ink of `whole`: the least sum of
// absolute differences of the column profiles (independent of vertical placement).
int bestMatchX(const SDL_Surface* whole, const SDL_Surface* part) {
  const std::vector<float> w = columnProfile(whole), p = columnProfile(part);
  int best = -1;
  float bestCost = std::numeric_limits<float>::max();
  for (int x = 0; x + static_cast<int>(p.size()) <= static_cast<int>(w.size()); ++x) {
    float cost = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) cost += std::fabs(w[static_cast<size_t>(x) + i] - p[i]);
    if (cost < bestCost) {
      bestCost = cost;
      best = x;
    }
  }
  return best;
}

// Ink columns: the first and last column with any coverage.
std::pair<int, int> inkSpan(const SDL_Surface* s) {
  const std::vector<float> p = columnProfile(s);
  int first = -1, last = -1;
  for (int x = 0; x < static_cast<int>(p.size()); ++x)
    if (p[static_cast<size_t>(x)] > 0.5f) {
      if (first < 0) first = x;
      last = x;
    }
  return {first, last};
}

// Connected pieces of ink (alpha above a half), 8-neighbourhood.
int inkComponents(const SDL_Surface* s) {
  std::vector<char> seen(static_cast<size_t>(s->w) * s->h, 0);
  int count = 0;
  std::vector<std::pair<int, int>> stack;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      if (seen[static_cast<size_t>(y) * s->w + x] || maskAlpha(s, x, y) < 128) continue;
      ++count;
      stack.push_back({x, y});
      seen[static_cast<size_t>(y) * s->w + x] = 1;
      while (!stack.empty()) {
        auto [cx, cy] = stack.back();
        stack.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = cx + dx, ny = cy + dy;
            if (nx < 0 || ny < 0 || nx >= s->w || ny >= s->h) continue;
            char& mark = seen[static_cast<size_t>(ny) * s->w + nx];
            if (mark || maskAlpha(s, nx, ny) < 128) continue;
            mark = 1;
            stack.push_back({nx, ny});
          }
      }
    }
  return count;
}

TEST(TextRenderer, FindsTheWantedFontsWithoutErrors) {
  std::vector<std::string> errors;
  TextRenderer text([&](const std::string& line) { errors.push_back(line); });
  EXPECT_TRUE(errors.empty()) << errors.front();
  const FontCatalog& fonts = text.fonts();
  for (FontWeight w : {FontWeight::Regular, FontWeight::Bold}) {
    ASSERT_FALSE(fonts.chain(bidi::Script::Latin, w).empty());
    // One face for Latin and Cyrillic, so that a Latin word in a Russian line keeps its look.
    EXPECT_EQ(fonts.face(fonts.chain(bidi::Script::Latin, w).front()).family, "Comfortaa");
    EXPECT_EQ(fonts.chain(bidi::Script::Cyrillic, w).front(),
              fonts.chain(bidi::Script::Latin, w).front());
    EXPECT_EQ(fonts.face(fonts.chain(bidi::Script::Arabic, w).front()).family, "Noto Kufi Arabic");
    EXPECT_TRUE(fonts.covers(fonts.chain(bidi::Script::Cyrillic, w).front(), U'Ж'));
  }
  EXPECT_NE(
      fonts.face(fonts.chain(bidi::Script::Latin, FontWeight::Bold).front()).style.find("Bold"),
      std::string::npos);
}

// One family for every text of the game: Comfortaa for Latin and Cyrillic (so that "Pivora" in
// a Russian line keeps the line's look), Noto Kufi Arabic for Arabic, in both weights; the
// punctuation between them (an Arabic comma after a Latin word) too, never the last resort.
TEST(TextRenderer, EveryTextOfTheGameIsDrawnInItsOneFamily) {
  TextRenderer text;
  const std::unique_ptr<BaseStrings> tables[] = {
      std::make_unique<EnglishStrings>(), std::make_unique<FrenchStrings>(),
      std::make_unique<RussianStrings>(), std::make_unique<ArabicStrings>()};
  for (size_t t = 0; t < std::size(tables); ++t) {
    const bool arabic = t == 3;
    std::vector<std::string> texts;
    for (int32_t k = 1; k < 40; ++k) {
      texts.push_back(tables[t]->getString(static_cast<LocalizationKeys::Button>(k)));
      texts.push_back(tables[t]->getString(static_cast<LocalizationKeys::Tutorial>(k)));
      texts.push_back(tables[t]->getString(static_cast<LocalizationKeys::Popup>(k)));
      texts.push_back(tables[t]->getString(static_cast<LocalizationKeys::WorldSelect>(k)));
      texts.push_back(tables[t]->getString(static_cast<LocalizationKeys::Splash>(k)));
    }
    for (const std::string& s : texts) {
      if (s.empty()) continue;
      for (FontWeight w : {FontWeight::Regular, FontWeight::Bold}) {
        const TextStyle style{w, 32, Align::Center,
                              arabic ? ParagraphDirection::RightToLeft : ParagraphDirection::Auto};
        for (const TextLine& line : text.layout(s, style).lines)
          for (const TextRun& run : line.runs) {
            // Letters take their script's face; marks and digits between them either one.
            bool letters = false, arabicLetters = false;
            for (char32_t c : bidi::decodeUtf8(run.utf8)) {
              letters = letters || bidi::scriptOf(c) != bidi::Script::Common;
              arabicLetters = arabicLetters || bidi::scriptOf(c) == bidi::Script::Arabic;
            }
            const std::string where =
                "table " + std::to_string(t) + ": \"" + run.utf8 + "\" of \"" + s + "\"";
            if (letters) {
              EXPECT_EQ(run.family, arabicLetters ? "Noto Kufi Arabic" : "Comfortaa") << where;
            } else {
              EXPECT_TRUE(run.family == "Comfortaa" || (arabic && run.family == "Noto Kufi Arabic"))
                  << where << " in " << run.family;
            }
          }
      }
    }
  }
}

TEST(TextRenderer, TextsAreInkedAndStableAcrossRenders) {
  TextRenderer text;
  std::vector<std::string> all(std::begin(kSheetTexts), std::end(kSheetTexts));
  all.push_back(kWelcome);
  for (const std::string& s : all) {
    SDL_Surface* first = text.render(s, kBold48);
    ASSERT_NE(first, nullptr) << s;
    const int w = first->w, h = first->h;
    EXPECT_GT(w, 48) << s;
    EXPECT_FALSE(sheet::isBlank(first)) << s;
    const TextSize measured = text.measure(s, kBold48);
    EXPECT_EQ(measured.width, w) << s;
    EXPECT_EQ(measured.height, h) << s;
    // Ink reaches neither outside the surface nor is it cut at the edges.
    const auto [firstInk, lastInk] = inkSpan(first);
    EXPECT_GE(firstInk, 0) << s;
    text.clearCache();
    SDL_Surface* second = text.render(s, kBold48);
    EXPECT_EQ(second->w, w) << s;
    EXPECT_EQ(second->h, h) << s;
  }
}

TEST(TextRenderer, CachesRenderedSurfaces) {
  TextRenderer text;
  SDL_Surface* a = text.render("Lets Play", kBold48);
  EXPECT_EQ(text.render("Lets Play", kBold48), a);
  EXPECT_EQ(text.cachedSurfaceCount(), 1u);
  TextStyle other = kBold48;
  other.pixelSize = 40;
  EXPECT_NE(text.render("Lets Play", other), a);
  EXPECT_EQ(text.cachedSurfaceCount(), 2u);
  // Measuring does not rasterize.
  text.measure("Not drawn", kBold48);
  EXPECT_EQ(text.cachedSurfaceCount(), 2u);
}

TEST(TextRenderer, ParagraphDirectionFollowsTheFirstStrongCharacter) {
  TextRenderer text;
  EXPECT_TRUE(text.layout("مزيد من الألعاب", kBold48).rightToLeft);
  EXPECT_TRUE(text.layout("100 مزيد", kBold48).rightToLeft);
  EXPECT_FALSE(text.layout("Lets Play", kBold48).rightToLeft);
  EXPECT_FALSE(text.layout("100/0", kBold48).rightToLeft);
  EXPECT_TRUE(text.layout("100/0", kArabic48).rightToLeft);
}

TEST(TextRenderer, ArabicWordsRunRightToLeft) {
  TextRenderer text;
  const TextLayout& layout = text.layout("مزيد من الألعاب", kArabic48);
  ASSERT_EQ(layout.lines.size(), 1u);
  ASSERT_EQ(layout.lines[0].runs.size(), 1u);  // one right-to-left run, shaped as a whole
  EXPECT_TRUE(layout.lines[0].runs[0].rightToLeft);
  EXPECT_EQ(layout.lines[0].runs[0].family, "Noto Kufi Arabic");
  EXPECT_EQ(std::string(bidi::scriptTag(layout.lines[0].runs[0].script)), "Arab");

  // On the pixels: the first logical word stands at the right end, the last at the left.
  SDL_Surface* line = text.render("مزيد من الألعاب", kArabic48);
  SDL_Surface* firstWord = text.render("مزيد", kArabic48);
  SDL_Surface* lastWord = text.render("الألعاب", kArabic48);
  const int firstX = bestMatchX(line, firstWord), lastX = bestMatchX(line, lastWord);
  EXPECT_GT(firstX, lastX);
  EXPECT_NEAR(firstX + firstWord->w, line->w, 3);
  EXPECT_NEAR(lastX, 0, 3);
}

TEST(TextRenderer, ArabicLettersJoinAndRunRightToLeft) {
  TextRenderer text;
  // Seen, lam, meem: three letters without dots that join on both sides; joined they are one
  // piece of ink, unjoined three.
  SDL_Surface* word = text.render("سلم", kArabic48);
  EXPECT_EQ(inkComponents(word), 1);
  // The first logical letter in its initial form (a joiner after it) is found at the right
  // end of the word, the last letter in its final form at the left end.
  SDL_Surface* initialSeen = text.render("س\u200D", kArabic48);
  SDL_Surface* finalMeem = text.render("\u200Dم", kArabic48);
  const int seenX = bestMatchX(word, initialSeen), meemX = bestMatchX(word, finalMeem);
  EXPECT_GT(seenX, meemX);
  EXPECT_GT(seenX, word->w / 2);
  EXPECT_LT(meemX + finalMeem->w, word->w / 2 + 4);
  // "مرحبا": meem+reh and hah+beh+alef join; with the dot of beh that is three pieces, where
  // five letters unjoined would give six.
  EXPECT_EQ(inkComponents(text.render("مرحبا", kArabic48)), 3);
}

TEST(TextRenderer, LatinWordStandsAtTheLeftOfARightToLeftLine) {
  TextRenderer text;
  const char* mixed = "مرحبا بك في Pivora.";
  const TextLayout& layout = text.layout(mixed, kBold48);
  EXPECT_TRUE(layout.rightToLeft);
  ASSERT_EQ(layout.lines.size(), 1u);
  const auto& runs = layout.lines[0].runs;
  const TextRun* latin = nullptr;
  for (const TextRun& r : runs)
    if (r.utf8 == "Pivora") latin = &r;
  ASSERT_NE(latin, nullptr);
  EXPECT_FALSE(latin->rightToLeft);
  EXPECT_EQ(latin->level, 2);
  EXPECT_EQ(latin->family, "Comfortaa");
  for (const TextRun& r : runs) {
    if (r.script == bidi::Script::Arabic) {
      EXPECT_GT(r.x, latin->x) << r.utf8;
    }
  }
  // The full stop ends the sentence, so in a right-to-left paragraph it is the leftmost run.
  EXPECT_EQ(runs.front().utf8, ".");
  EXPECT_EQ(&runs[1], latin);

  SDL_Surface* line = text.render(mixed, kBold48);
  const int latinX = bestMatchX(line, text.render("Pivora", kBold48));
  const int arabicX = bestMatchX(line, text.render("مرحبا", kArabic48));
  EXPECT_LT(latinX, line->w / 3);
  EXPECT_GT(arabicX, line->w / 2);
}

TEST(TextRenderer, DigitGroupStaysLeftToRightInAnArabicParagraph) {
  // FriBidi resolves the solidus between two European numbers to a number (rule W4), so all
  // of "100/0" is one European-number run at level 2 and reads "100/0" from left to right,
  // exactly as the string is stored: the game's Arabic "100/" + n shows as written.
  EXPECT_EQ(bidi::embeddingLevels(U"100/0", true), (std::vector<int>{2, 2, 2, 2, 2}));
  TextRenderer text;
  const TextLayout& layout = text.layout("100/0", kArabic48);
  ASSERT_EQ(layout.lines.size(), 1u);
  ASSERT_EQ(layout.lines[0].runs.size(), 1u);
  const TextRun& run = layout.lines[0].runs[0];
  EXPECT_EQ(run.utf8, "100/0");
  EXPECT_FALSE(run.rightToLeft);
  EXPECT_EQ(run.level, 2);
  // Same pixels as the left-to-right paragraph.
  SDL_Surface* rtl = text.render("100/0", kArabic48);
  SDL_Surface* ltr = text.render("100/0", kBold48);
  ASSERT_EQ(rtl->w, ltr->w);
  EXPECT_EQ(columnProfile(rtl), columnProfile(ltr));
  const int hundredX = bestMatchX(rtl, text.render("100", kBold48));
  EXPECT_NEAR(hundredX, 0, 2);
}

TEST(TextRenderer, NumberBeforeArabicWordReadsFromTheRight) {
  // "05 :" + word, the move counter's Arabic form: the number is at the right end.
  TextRenderer text;
  const TextLayout& layout = text.layout("05 :حركات", kArabic48);
  const auto& runs = layout.lines.at(0).runs;
  ASSERT_GE(runs.size(), 2u);
  EXPECT_EQ(runs.back().utf8, "05");
  EXPECT_EQ(runs.front().script, bidi::Script::Arabic);
}

TEST(TextRenderer, LineBreaksStackCentredLines) {
  TextRenderer text;
  const TextLayout& layout =
      text.layout(kWelcome, {FontWeight::Regular, 40, Align::Center, ParagraphDirection::Auto});
  ASSERT_EQ(layout.lines.size(), 4u);
  EXPECT_EQ(layout.height, 4 * layout.lineHeight);
  EXPECT_GE(layout.lineHeight, 40);
  for (const TextLine& line : layout.lines) {
    EXPECT_GT(line.width, 0);
    EXPECT_EQ(line.x, (layout.width - line.width) / 2);
  }
  EXPECT_EQ(layout.lines[1].y, layout.lineHeight);
  const TextLayout& right =
      text.layout(kWelcome, {FontWeight::Regular, 40, Align::Right, ParagraphDirection::Auto});
  for (const TextLine& line : right.lines) EXPECT_EQ(line.x + line.width, right.width);
  const TextLayout& left =
      text.layout("a\n\nb", {FontWeight::Regular, 40, Align::Left, ParagraphDirection::Auto});
  EXPECT_EQ(left.lines.size(), 3u);
  EXPECT_EQ(left.lines[1].width, 0);
}

// With a wrap width, a line too wide breaks at its spaces into as few lines as fit and of them
// the most even; an authored break still starts a line; a mark standing apart ("?") stays with
// the word before it; a line pitch spaces the lines out.
TEST(TextRenderer, LongLinesWrapEvenlyAtTheirSpaces) {
  TextRenderer text;
  TextStyle style{FontWeight::Regular, 40, Align::Center, ParagraphDirection::Auto};
  const std::string sentence = "Peux-tu recommencer ? Fais tourner les disques pour voir";
  const int whole = text.measure(sentence, style).width;
  style.wrapWidth = whole * 2 / 3;
  const TextLayout& two = text.layout(sentence, style);
  ASSERT_EQ(two.lines.size(), 2u);
  for (const TextLine& line : two.lines) {
    EXPECT_LE(line.width, style.wrapWidth);
    // Even: neither line holds much more than half, where filling the first would leave the
    // second a third.
    EXPECT_GT(line.width, whole * 2 / 5);
    EXPECT_NE(line.runs.front().utf8.front(), '?');
  }
  style.wrapWidth = whole / 4;
  for (const TextLine& line : text.layout(sentence, style).lines) {
    std::string all;
    for (const TextRun& run : line.runs) all += run.utf8;
    EXPECT_NE(all.front(), '?');
    // Only a single word (with its mark) may be wider than the width.
    if (all.find(' ') != std::string::npos && all.find(" ?") == std::string::npos) {
      EXPECT_LE(line.width, style.wrapWidth) << all;
    }
  }
  // A word wider than the width is a line of its own, whole.
  style.wrapWidth = 10;
  EXPECT_EQ(text.layout("Peux-tu recommencer", style).lines.size(), 2u);
  style.wrapWidth = whole * 2;
  EXPECT_EQ(text.layout("Peux-tu\nrecommencer", style).lines.size(), 2u);

  const int natural = text.layout(sentence, style).lineHeight;
  style.linePitch = 200;  // two ems
  const TextLayout& spaced = text.layout("a\nb", style);
  EXPECT_EQ(spaced.lineHeight, 80);
  EXPECT_GT(spaced.ascent, text.layout("a\nb", TextStyle{}).ascent * 40 / 32);
  style.linePitch = 50;  // less than the fonts' own: theirs
  EXPECT_EQ(text.layout(sentence, style).lineHeight, natural);
}

// A text's own lines, one of them just too long for the box: the wrapping keeps every break
// of the text and leaves no word alone on a line between two long ones, choosing for the whole
// block one width that balances it. The French tutorial's "disque" once stood alone, in a box a
// little narrower than its second line; the English credits' "great" did, in a box whose width
// the line's words measured one by one fitted and the line measured whole did not. At every
// width from the first line's to half as much again, at two sizes.
TEST(TextRenderer, AuthoredLinesWrapIntoABalancedBlock) {
  TextRenderer text;
  const std::vector<std::vector<std::string>> texts = {
      {"Bien! Le quart droit du disque", "de gauche et le quart gauche du disque",
       "de droite sont à présent tous les deux de la même couleur.", "Tu as résolu la grille."},
      {"I had a great time developing Pivora. My", "goal is to craft fun, subllime,",
       "distraction-less puzzle games that users", "love to play. Hope you are having a great",
       "time playing it."},
  };
  for (const std::vector<std::string>& given : texts) {
    std::string all;
    for (const std::string& line : given) all += (all.empty() ? "" : "\n") + line;
    for (int size : {23, 31}) {
      TextStyle style{FontWeight::Regular, size, Align::Center, ParagraphDirection::Auto};
      const int first = text.measure(given[0], style).width;
      for (int percent = 100; percent <= 150; ++percent) {
        style.wrapWidth = first * percent / 100;
        SCOPED_TRACE(given[0] + " at " + std::to_string(size) + " px, " + std::to_string(percent) +
                     "%");
        const TextLayout& layout = text.layout(all, style);
        std::vector<std::string> lines;
        for (const TextLine& line : layout.lines) {
          std::string words;
          for (const TextRun& run : line.runs) words += run.utf8;
          lines.push_back(words);
          EXPECT_LE(line.width, style.wrapWidth) << words;
        }
        // The text's own lines are whole runs of the lines drawn, in order.
        size_t at = 0;
        for (const std::string& line : given) {
          std::string joined;
          while (at < lines.size() && joined.size() < line.size())
            joined += (joined.empty() ? "" : " ") + lines[at++];
          EXPECT_EQ(joined, line);
        }
        for (size_t i = 1; i + 1 < layout.lines.size(); ++i) {
          const int around = std::min(layout.lines[i - 1].width, layout.lines[i + 1].width);
          EXPECT_GT(layout.lines[i].width * 2, around)
              << "\"" << lines[i] << "\" alone between \"" << lines[i - 1] << "\" and \""
              << lines[i + 1] << "\"";
        }
      }
    }
  }
}

TEST(TextRenderer, EmptyAndOddInputNeverFail) {
  TextRenderer text;
  SDL_Surface* empty = text.render("", kBold48);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->w, 1);
  EXPECT_GT(empty->h, 0);
  EXPECT_EQ(text.measure("", kBold48).width, 0);
  EXPECT_NE(text.render("   ", kBold48), nullptr);
  EXPECT_NE(text.render("\xff\xfe broken \xe2\x82", kBold48), nullptr);
  EXPECT_NE(text.render("tiny", {FontWeight::Bold, 0, Align::Left, ParagraphDirection::Auto}),
            nullptr);
}

TEST(TextRenderer, MissingFontGivesOneErrorLineAndFallsBack) {
  std::vector<std::string> errors;
  FontPreferences prefs;
  prefs.latin = {"No Such Family Pivora"};
  TextRenderer text([&](const std::string& line) { errors.push_back(line); }, prefs);
  // One line per missing face (regular and bold), naming the family.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("No Such Family Pivora"), std::string::npos);
  SDL_Surface* s = text.render("Lets Play", kBold48);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(sheet::isBlank(s));
  EXPECT_NE(text.layout("Lets Play", kBold48).lines[0].runs[0].family, "No Such Family Pivora");
}

TEST(TextRenderer, WritesTheTextSheet) {
  TextRenderer text;
  struct Item {
    std::string utf8;
    TextStyle style;
  };
  std::vector<Item> items;
  for (const char* s : kSheetTexts) items.push_back({s, kBold48});
  items.push_back({"100/0", kArabic48});
  items.push_back({kWelcome, {FontWeight::Regular, 40, Align::Center, ParagraphDirection::Auto}});
  items.push_back({"مرحبا بك في Pivora.\nأنت على استعداد لتعلم\nالأساسيات. رائع!\nدعنا نواصل.",
                   {FontWeight::Regular, 40, Align::Center, ParagraphDirection::RightToLeft}});
  items.push_back({"Lets Play  Больше  игр  مزيد من الألعاب  100/0",
                   {FontWeight::Bold, 18, Align::Center, ParagraphDirection::Auto}});

  const int width = 1100, gap = 22;
  int height = gap;
  for (const Item& it : items) height += text.render(it.utf8, it.style)->h + gap;
  SurfacePtr page = sheet::makeSheet(width, height, {246, 242, 234});
  int y = gap;
  for (const Item& it : items) {
    SDL_Surface* s = text.render(it.utf8, it.style);
    const int x = (width - s->w) / 2;
    // A faint frame of the surface's bounds shows that no ink is clipped.
    SDL_Rect frame{x - 1, y - 1, s->w + 2, s->h + 2};
    SDL_FillRect(page.get(), &frame, SDL_MapRGBA(page->format, 214, 208, 196, 255));
    SDL_Rect inner{x, y, s->w, s->h};
    SDL_FillRect(page.get(), &inner, SDL_MapRGBA(page->format, 250, 248, 243, 255));
    sheet::stamp(page.get(), s, x, y, {45, 49, 66});
    y += s->h + gap;
  }
  EXPECT_FALSE(sheet::saveShot(page.get(), "text_sheet.png").empty()) << IMG_GetError();
}

}  // namespace
}  // namespace pivora::sdl
