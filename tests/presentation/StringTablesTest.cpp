// The four string tables: every language has every key, pinned texts, empty texts for keys
// without one, valid UTF-8 throughout.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/BuildSettings.h"
#include "presentation/BaseStrings.h"
#include "presentation/StringTable.h"
#include "presentation/TextAlignment.h"

namespace pivora {
namespace {

using Keys = LocalizationKeys;

// Pairs one language's table with a label for failure messages. The walks over all languages hold
// it by its base type, so one loop body serves the four concrete classes.
struct Table {
  std::string name;
  // Owns the table, so a reference taken from it is good only while the Table, and the vector
  // holding it, are alive.
  std::unique_ptr<BaseStrings> strings;
};

// Builds a fresh set on each call, so tests share no table objects. The rows are pushed one at a
// time because a unique_ptr cannot be copied out of an initializer list.
std::vector<Table> allTables() {
  std::vector<Table> tables;
  tables.push_back({"English", std::make_unique<EnglishStrings>()});
  tables.push_back({"French", std::make_unique<FrenchStrings>()});
  tables.push_back({"Russian", std::make_unique<RussianStrings>()});
  tables.push_back({"Arabic", std::make_unique<ArabicStrings>()});
  return tables;
}

// The members with a text, per family (every member but NO_VALUE; ThemeSelect has none).
const std::vector<Keys::Button> BUTTON_KEYS = {
    Keys::Button::MORE_GAMES, Keys::Button::SOCIAL_FACEBOOK, Keys::Button::SOCIAL_TWITTER,
    Keys::Button::LETS_PLAY,  Keys::Button::FEEDBACK,        Keys::Button::RATE,
    Keys::Button::EXIT,       Keys::Button::LETS_TALK,       Keys::Button::SOLVE_LEVEL,
    Keys::Button::SURE,       Keys::Button::SHARE,           Keys::Button::CONTINUE,
    Keys::Button::START,      Keys::Button::CUSTOMIZE,       Keys::Button::HOW_TO,
    Keys::Button::CREDITS,    Keys::Button::WORLD_0,         Keys::Button::WORLD_1,
    Keys::Button::WORLD_2,    Keys::Button::WORLD_3,         Keys::Button::WORLD_4,
    Keys::Button::SAVE,       Keys::Button::LEVEL,           Keys::Button::LANGUAGE,
};
// Order is free in these lists, since they are walked or turned into sets. Completeness is not: a
// key that has a row in the tables but is missing here fails both EveryLanguageHasEveryKey and
// ValuesWithoutATextAreEmpty.
const std::vector<Keys::Tutorial> TUTORIAL_KEYS = {
    Keys::Tutorial::TUTORIAL_INTRO,
    Keys::Tutorial::SINGLE_DISC_TUTORIAL,
    Keys::Tutorial::SINGLE_DISC_TUTORIAL_COMPLETED,
    Keys::Tutorial::TWO_DISC_TUTORIAL,
    Keys::Tutorial::TWO_DISC_TUTORIAL_COMPLETED,
    Keys::Tutorial::THREE_DISC_TUTORIAL,
    Keys::Tutorial::THREE_DISC_TUTORIAL_COMPLETED,
    Keys::Tutorial::TWO_DISC_VERTICAL_TUTORIAL,
    Keys::Tutorial::TWO_DISC_VERTICAL_TUTORIAL_COMPLETED,
    Keys::Tutorial::FOUR_DISC_TUTORIAL,
    Keys::Tutorial::FOUR_DISC_TUTORIAL_COMPLETED,
};
// A list of one, so that the same loops and valuesOf work for this family as for the longer ones.
const std::vector<Keys::WorldSelect> WORLD_SELECT_KEYS = {
    Keys::WorldSelect::MORE_LEVEL_COMING_SOON_TXT};
const std::vector<Keys::Splash> SPLASH_KEYS = {Keys::Splash::DEVELOPED_BY_TXT};
// Mixes the game's keys, up to POWERUP_UNLIMITED_SOLVER at 34, with the later ones from 36 to 47.
// The value 35 between them is left out because it has no text.
const std::vector<Keys::Popup> POPUP_KEYS = {
    Keys::Popup::SHARE_HEADER,
    Keys::Popup::SHARE_TOP_TXT,
    Keys::Popup::SHARE_BOTTOM_TXT,
    Keys::Popup::CREDITS_DESIGNATION,
    Keys::Popup::CREDITS_DEVELOPER_NAME,
    Keys::Popup::CREDITS_BREIF_TEXT,
    Keys::Popup::CREDITS_MORE_GAME_LABEL,
    Keys::Popup::CREDITS_SOCIAL_LABEL,
    Keys::Popup::EXIT_HEADER,
    Keys::Popup::EXIT_BRIEF_TXT,
    Keys::Popup::FEEDBACK_HEADER,
    Keys::Popup::FEEDBACK_TOP_TXT,
    Keys::Popup::FEEDBACK_BOTTOM_TXT,
    Keys::Popup::LEVEL_COMPLETE_LEVEL_COMPLETE,
    Keys::Popup::LEVEL_COMPLETE_MOVES,
    Keys::Popup::NIGHT_MODE_HEADER,
    Keys::Popup::NIGHT_MODE_BRIEF_TXT,
    Keys::Popup::PAUSE_PAUSE,
    Keys::Popup::RATE_HEADER,
    Keys::Popup::RATE_TOP_TXT,
    Keys::Popup::RATE_BOTTOM_TXT,
    Keys::Popup::POWERUP_UNLIMITED_SOLVER,
    Keys::Popup::LEVEL_COMPLETE_BEST,
    Keys::Popup::GAMEPLAY_WELCOME_BACK,
    Keys::Popup::LEVEL_COMPLETE_NEW_BEST,
    Keys::Popup::LEVEL_COMPLETE_HINTS,
    Keys::Popup::STATISTICS_HEADER,
    Keys::Popup::STATISTICS_LEVELS_SOLVED,
    Keys::Popup::STATISTICS_STARS,
    Keys::Popup::STATISTICS_THREE_STARS,
    Keys::Popup::STATISTICS_WITHOUT_HELP,
    Keys::Popup::STATISTICS_HINTS_USED,
    Keys::Popup::STATISTICS_DAILY_STREAK,
    Keys::Popup::STATISTICS_BEST_STREAK,
};

// Turns keys into plain numbers so that expectEmptyOutside can ask whether an arbitrary integer is
// a listed key.
template <typename Key>
std::set<std::int32_t> valuesOf(const std::vector<Key>& keys) {
  std::set<std::int32_t> values;
  for (Key k : keys) values.insert(static_cast<std::int32_t>(k));
  return values;
}

// Every text of a table, labelled, for the checks that walk all of them.
std::vector<std::pair<std::string, std::string>> everyText(const BaseStrings& s) {
  // Goes through getString rather than the raw rows, so a key whose lookup finds nothing arrives
  // here as an empty text. Labels carry the number, not the name: LETS_PLAY is "Button 8".
  std::vector<std::pair<std::string, std::string>> texts;
  for (auto k : BUTTON_KEYS)
    texts.emplace_back("Button " + std::to_string(static_cast<int>(k)), s.getString(k));
  for (auto k : TUTORIAL_KEYS)
    texts.emplace_back("Tutorial " + std::to_string(static_cast<int>(k)), s.getString(k));
  for (auto k : WORLD_SELECT_KEYS)
    texts.emplace_back("WorldSelect " + std::to_string(static_cast<int>(k)), s.getString(k));
  for (auto k : SPLASH_KEYS)
    texts.emplace_back("Splash " + std::to_string(static_cast<int>(k)), s.getString(k));
  for (auto k : POPUP_KEYS)
    texts.emplace_back("Popup " + std::to_string(static_cast<int>(k)), s.getString(k));
  return texts;
}

// RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const std::string& text) {
  // Bytes are read unsigned: where char is signed, a byte such as 0xC3 would be negative and pass
  // the ASCII test below.
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const unsigned char c = *p;
    int extra = 0;
    std::uint32_t code = 0;
    std::uint32_t least = 0;
    // ASCII stands alone and needs none of the later checks.
    if (c < 0x80) {
      ++p;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      // The lead byte gives the count of bytes to follow and the top bits of the code point.
      // `least` is the smallest code point that needs this length, which is how an overlong form
      // is recognised afterwards.
      extra = 1, code = c & 0x1F, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, code = c & 0x0F, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, code = c & 0x07, least = 0x10000;
    } else {
      // What is left is a continuation byte with no lead before it (0x80 to 0xBF) or a lead of
      // 0xF8 and up, which UTF-8 does not have.
      return false;
    }
    // Must come before the loop that reads p[1] to p[extra]. For a lone "\xC3" one byte is left
    // and extra is 1, so the text is refused without reading past its end.
    if (end - p <= extra) return false;
    for (int i = 1; i <= extra; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits. For C3 A9 the lead gives 3 and the next byte 0x29,
      // so the code is 3 * 64 + 0x29 = 0xE9.
      code = (code << 6) | (p[i] & 0x3F);
    }
    // The range is judged on the finished code point. C0 AF gives 0x2F, below its least of 0x80;
    // ED A0 80 gives 0xD800, the first surrogate; F4 90 80 80 gives 0x110000, one past the end.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    p += extra + 1;
  }
  return true;
}

// Tests the checker itself, because EveryTextIsValidUtf8 means nothing if isValidUtf8 accepts
// everything. The refused samples reach each of its ways to return false.
TEST(Utf8Check, AcceptsAndRejectsWhatRfc3629Says) {
  EXPECT_TRUE(isValidUtf8(""));
  EXPECT_TRUE(isValidUtf8("Level"));
  EXPECT_TRUE(isValidUtf8("\xC3\xA9"));           // é
  // Two sequences in a row, so the step to the next lead byte is exercised as well.
  EXPECT_TRUE(isValidUtf8("\xD8\xAD\xD9\x81"));   // Arabic letters
  EXPECT_TRUE(isValidUtf8("\xF0\x9F\x98\x80"));   // U+1F600
  EXPECT_FALSE(isValidUtf8("\xC3"));              // cut short
  EXPECT_FALSE(isValidUtf8("\xC0\xAF"));          // overlong
  EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(isValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
  EXPECT_FALSE(isValidUtf8("\x80"));              // stray continuation
}

// Every row of every family, the screen reader's and the notices among them.
TEST(StringTables, EveryTextIsValidUtf8) {
  // Walks the raw rows instead of the key lists above, so families without a list here are covered
  // too. The static_cast is unchecked: whatever allTables returns must derive from StringTable.
  for (const auto& table : allTables())
    for (const texts::Entry& row : static_cast<const StringTable&>(*table.strings).texts())
      EXPECT_TRUE(isValidUtf8(std::string(row.text)))
          << table.name << " family " << static_cast<int>(row.key.family) << " key "
          << row.key.value;
}

TEST(StringTables, EveryListedKeyHasAText) {
  for (const auto& table : allTables())
    for (const auto& [key, text] : everyText(*table.strings))
      EXPECT_FALSE(text.empty()) << table.name << " " << key;
}

// A key missing from one language would show an empty text there: every table has a row for
// exactly the keys of the English one, each once, none empty, and English has every member of
// every family (the game's texts, the daily's, the screen reader's and the desktop's notices).
TEST(StringTables, EveryLanguageHasEveryKey) {
  // Collects a table's keys while checking its rows. The result holds only numbers, so it does not
  // depend on the table staying alive.
  const auto keysOf = [](texts::Table table, const std::string& name) {
    std::set<std::pair<int, std::int32_t>> keys;
    for (const texts::Entry& row : table) {
      // The family is part of the key because numbers repeat between families: 31 is LANGUAGE
      // among the buttons and RATE_HEADER among the popups.
      const std::pair<int, std::int32_t> key{static_cast<int>(row.key.family), row.key.value};
      // insert reports false when the key is already there, which is how a second row for one key
      // is noticed; the set alone would hide it.
      EXPECT_TRUE(keys.insert(key).second)
          << name << " has two rows for family " << key.first << " key " << key.second;
      EXPECT_FALSE(row.text.empty()) << name << " family " << key.first << " key " << key.second;
    }
    return keys;
  };
  // The temporary EnglishStrings lives until the end of this full expression, so its rows are
  // still there while keysOf walks them.
  const auto english = keysOf(EnglishStrings().texts(), "English");
  for (const auto& table : allTables()) {
    const auto keys = keysOf(static_cast<const StringTable&>(*table.strings).texts(), table.name);
    // Compared in both directions, key by key, so that a failure names the missing or surplus key
    // instead of only saying that two sets differ.
    for (const auto& [family, value] : english)
      EXPECT_TRUE(keys.contains({family, value}))
          << table.name << " lacks family " << family << " key " << value;
    for (const auto& [family, value] : keys)
      EXPECT_TRUE(english.contains({family, value}))
          << table.name << " has family " << family << " key " << value << ", English not";
  }

  // Built from the enumerations and not from a table, so a key that all four languages lack is
  // still found.
  std::set<std::pair<int, std::int32_t>> members;
  const auto add = [&](texts::Key key) {
    members.insert({static_cast<int>(key.family), key.value});
  };
  for (auto k : BUTTON_KEYS) add(k);
  for (auto k : TUTORIAL_KEYS) add(k);
  for (auto k : WORLD_SELECT_KEYS) add(k);
  for (auto k : SPLASH_KEYS) add(k);
  for (auto k : POPUP_KEYS) add(k);
  // Our own families are numbered from 1 without gaps.
  const auto addUpTo = [&](auto last) {
    // The cast back to the enum type matters: add takes the family from the type of its argument,
    // which a bare integer would not carry.
    for (int32_t v = 1; v <= static_cast<int32_t>(last); ++v) add(static_cast<decltype(last)>(v));
  };
  // Each call names the last member of its family. A member added after it has to be named here
  // instead, or its row in the English table makes the final comparison fail.
  addUpTo(Keys::Daily::SHARE_LINE);
  addUpTo(Keys::ButtonName::AE);
  addUpTo(Keys::Phrase::GAME);
  addUpTo(Keys::ColourName::DARK_BLUE);
  addUpTo(Keys::Notice::LINK_FAILED);
  // Equality works both ways: it fails for a member without a row and for a row without a member.
  // ThemeSelect adds nothing to members, so a row for it would fail as well.
  EXPECT_EQ(english, members);
}

TEST(StringTables, NoValueIsEmptyInEveryFamily) {
  for (const auto& table : allTables()) {
    const BaseStrings& s = *table.strings;
    EXPECT_EQ(s.getString(Keys::Button::NO_VALUE), "") << table.name;
    EXPECT_EQ(s.getString(Keys::Tutorial::NO_VALUE), "") << table.name;
    EXPECT_EQ(s.getString(Keys::WorldSelect::NO_VALUE), "") << table.name;
    EXPECT_EQ(s.getString(Keys::ThemeSelect::NO_VALUE), "") << table.name;
    EXPECT_EQ(s.getString(Keys::Splash::NO_VALUE), "") << table.name;
    EXPECT_EQ(s.getString(Keys::Popup::NO_VALUE), "") << table.name;
  }
}

// Every value of the family from -1 to 63 that is not one of `keys` gives "".
template <typename Key>
void expectEmptyOutside(const Table& table, const std::vector<Key>& keys, const char* family) {
  const auto listed = valuesOf(keys);
  // The bound has to stay above the highest listed value, 47 among the popups, for the values past
  // the end to be tried. That makes 65 values per family: 31 checked for Popup with its 34 keys
  // skipped, 41 for Button with its 24.
  for (std::int32_t v = -1; v < 64; ++v) {
    if (listed.contains(v)) continue;
    EXPECT_EQ(table.strings->getString(static_cast<Key>(v)), "")
        << table.name << " " << family << " " << v;
  }
}

// This covers the gaps inside the enumerations (Button 4..7, Popup 9..19, ...), the values
// past their ends, and every ThemeSelect value.
TEST(StringTables, ValuesWithoutATextAreEmpty) {
  for (const auto& table : allTables()) {
    expectEmptyOutside(table, BUTTON_KEYS, "Button");
    expectEmptyOutside(table, TUTORIAL_KEYS, "Tutorial");
    expectEmptyOutside(table, WORLD_SELECT_KEYS, "WorldSelect");
    // An empty list skips nothing, so all 65 values must give "". The vector's type is spelled out
    // because Key is deduced from it.
    expectEmptyOutside(table, std::vector<Keys::ThemeSelect>{}, "ThemeSelect");
    expectEmptyOutside(table, SPLASH_KEYS, "Splash");
    expectEmptyOutside(table, POPUP_KEYS, "Popup");
    // The values named as edge cases, spelled out.
    const BaseStrings& s = *table.strings;
    EXPECT_EQ(s.getString(static_cast<Keys::Button>(-1)), "") << table.name;
    EXPECT_EQ(s.getString(static_cast<Keys::Button>(40)), "") << table.name;
    EXPECT_EQ(s.getString(static_cast<Keys::Popup>(35)), "") << table.name;
  }
  EXPECT_EQ(BaseStrings::EMPTY_STRING, "");
}

// Inserting a member in the middle of an enumeration would shift those after it; pinning some
// values along each family, the last ones included, makes that visible.
TEST(StringTables, KeyValuesAreTheFixedOnes) {
  EXPECT_EQ(static_cast<int>(Keys::Button::LETS_PLAY), 8);
  EXPECT_EQ(static_cast<int>(Keys::Button::SAVE), 28);
  EXPECT_EQ(static_cast<int>(Keys::Button::LEVEL), 30);
  EXPECT_EQ(static_cast<int>(Keys::Button::LANGUAGE), 31);
  EXPECT_EQ(static_cast<int>(Keys::Tutorial::FOUR_DISC_TUTORIAL_COMPLETED), 11);
  EXPECT_EQ(static_cast<int>(Keys::Popup::EXIT_HEADER), 20);
  EXPECT_EQ(static_cast<int>(Keys::Popup::RATE_HEADER), 31);
  EXPECT_EQ(static_cast<int>(Keys::Popup::POWERUP_UNLIMITED_SOLVER), 34);
  // Our own keys come after the game's, past 35, which has no text.
  EXPECT_EQ(static_cast<int>(Keys::Popup::LEVEL_COMPLETE_BEST), 36);
  EXPECT_EQ(static_cast<int>(Keys::Popup::GAMEPLAY_WELCOME_BACK), 37);
  EXPECT_EQ(static_cast<int>(Keys::Popup::LEVEL_COMPLETE_NEW_BEST), 38);
  EXPECT_EQ(static_cast<int>(Keys::Popup::LEVEL_COMPLETE_HINTS), 39);
  EXPECT_EQ(static_cast<int>(Keys::Popup::STATISTICS_BEST_STREAK), 47);
  // The sizes catch a list above that was shortened, or that gained an entry, without this test
  // being changed too.
  EXPECT_EQ(BUTTON_KEYS.size(), 24u);
  EXPECT_EQ(TUTORIAL_KEYS.size(), 11u);
  EXPECT_EQ(POPUP_KEYS.size(), 34u);
}

// Facts the tables must keep byte for byte; each is easy to lose by retyping or tidying.
TEST(StringTables, PinnedTexts) {
  const EnglishStrings en;
  const FrenchStrings fr;
  const RussianStrings ru;
  const ArabicStrings ar;

  EXPECT_EQ(en.getString(Keys::Tutorial::TUTORIAL_INTRO),
            "Welcome to Pivora.\nSo you are ready to learn\nthe basics. Awesome!\nLet's continue.");

  EXPECT_EQ(ru.getString(Keys::Button::MORE_GAMES), "Больше  игр");  // two spaces
  const std::string ruDone = ru.getString(Keys::Tutorial::FOUR_DISC_TUTORIAL_COMPLETED);
  // An ASSERT, not an EXPECT: back() on an empty string is undefined, so the test has to stop
  // here.
  ASSERT_FALSE(ruDone.empty());
  EXPECT_EQ(ruDone.back(), ' ');
  EXPECT_NE(ruDone.find("Верниntсь"), std::string::npos);  // the Latin "nt" inside is kept
  EXPECT_EQ(ar.getString(Keys::Button::WORLD_0), "جديد في الأقراص ");  // trailing space
  EXPECT_EQ(ar.getString(Keys::Button::LETS_PLAY), "هيّا نلعب");        // with its shadda

  EXPECT_EQ(fr.getString(Keys::Button::SAVE), "Save");  // English word in the French table
  EXPECT_EQ(fr.getString(Keys::Button::LEVEL), "niveau");
  EXPECT_EQ(fr.getString(Keys::Button::LANGUAGE), "la langue");
  // The public fields are checked beside the lookups, so the two cannot drift apart for these
  // three texts.
  EXPECT_EQ(fr.SAVE, "Save");
  EXPECT_EQ(fr.LEVEL, "niveau");
  EXPECT_EQ(fr.LANGUAGE, "la langue");

  EXPECT_EQ(en.getString(Keys::Popup::LEVEL_COMPLETE_MOVES), "Moves");
  // Pinned next to the English "Moves" because the French table uses a different word, not a
  // translation of it.
  EXPECT_EQ(fr.getString(Keys::Popup::LEVEL_COMPLETE_MOVES), "Rotation");

  // Leading spaces after a line break, and an empty line, survive.
  EXPECT_NE(en.getString(Keys::Popup::FEEDBACK_BOTTOM_TXT).find("Pivora\n a better game"),
            std::string::npos);
  EXPECT_NE(en.getString(Keys::Popup::CREDITS_BREIF_TEXT).find("time playing it.\n\nI Really"),
            std::string::npos);
  EXPECT_NE(ru.getString(Keys::Popup::RATE_BOTTOM_TXT).find("зависит \n в основном"),
            std::string::npos);
  EXPECT_NE(ar.getString(Keys::Popup::SHARE_TOP_TXT).find("\n  Pivora."),
            std::string::npos);  // two spaces
}

TEST(StringTables, DeveloperNameIsTheBuildSetting) {
  const EnglishStrings en;
  const FrenchStrings fr;
  const RussianStrings ru;
  const ArabicStrings ar;
  EXPECT_EQ(en.getString(Keys::Popup::CREDITS_DEVELOPER_NAME), build::kDeveloperName);
  EXPECT_EQ(fr.getString(Keys::Popup::CREDITS_DEVELOPER_NAME), build::kDeveloperName);
  EXPECT_EQ(ru.getString(Keys::Popup::CREDITS_DEVELOPER_NAME), build::kDeveloperName);
  // Arabic has a constant of its own for the name; the other three tables share one.
  EXPECT_EQ(ar.getString(Keys::Popup::CREDITS_DEVELOPER_NAME), build::kDeveloperNameArabic);
  // Without these two checks, an empty setting and an empty text would compare equal and the test
  // would pass.
  EXPECT_FALSE(std::string(build::kDeveloperName).empty());
  EXPECT_FALSE(std::string(build::kDeveloperNameArabic).empty());
}

TEST(StringTables, ArabicTableCarriesARightAlignment) {
  EXPECT_EQ(ArabicStrings{}.alignment, TextAlignment::Right);
}

// Samples several families and three of the tables. A lookup wired to a neighbouring field would
// return a text that differs from the field named here.
TEST(StringTables, FieldsAreWhatTheLookupsReturn) {
  const EnglishStrings en;
  EXPECT_EQ(en.getString(Keys::Button::MORE_GAMES), en.MORE_GAMES);
  EXPECT_EQ(en.getString(Keys::Popup::POWERUP_UNLIMITED_SOLVER), en.POWERUP_UNLIMITED_SOLVER);
  const RussianStrings ru;
  EXPECT_EQ(ru.getString(Keys::Splash::DEVELOPED_BY_TXT), ru.DEVELOPED_BY_TXT);
  const ArabicStrings ar;
  EXPECT_EQ(ar.getString(Keys::WorldSelect::MORE_LEVEL_COMING_SOON_TXT),
            ar.MORE_LEVEL_COMING_SOON_TXT);
}

// Tables differ: a lookup that fell through to the wrong language would show up here.
TEST(StringTables, TablesAreDistinctLanguages) {
  // Compares each pair once, as j starts after i: four tables give six comparisons. The intro
  // serves as the sample text because it is a full sentence in each language, unlike short labels
  // that could coincide.
  const auto tables = allTables();
  for (std::size_t i = 0; i < tables.size(); ++i)
    for (std::size_t j = i + 1; j < tables.size(); ++j)
      EXPECT_NE(tables[i].strings->getString(Keys::Tutorial::TUTORIAL_INTRO),
                tables[j].strings->getString(Keys::Tutorial::TUTORIAL_INTRO))
          << tables[i].name << " / " << tables[j].name;
}

}  // namespace
}  // namespace pivora
