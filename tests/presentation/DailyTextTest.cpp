// The daily's texts and dates in the four languages: every key has its text, the share line
// its places, dates their names, order and the week's first day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Calendar.h"
#include "presentation/DailyStrings.h"
#include "presentation/DateText.h"

namespace pivora {
namespace {

// Pins the exact wording of the daily's dates, weekday names, keyed texts and share line. A date
// goes in as year, month and day, becomes a day number through Calendar::dayNumber and comes back
// out of DateText as words, so a slip in either conversion shows as a wrong string. The
// DailyStrings tests first check that the texts and the share line's places exist, then compare
// the finished line with its places filled in. Language indices are 0 English, 1 Russian, 2 French
// and 3 Arabic.
TEST(DateText, WritesADateAsEachLanguageDoes) {
  struct Row {
    Date date;
    int language;
    const char* full;
    const char* plain;
    const char* dayAndMonth;
  };
  const std::vector<Row> table = {
      {{2027, 3, 10}, 0, "Wednesday, March 10, 2027", "March 10, 2027", "Mar 10"},
      {{2027, 3, 10}, 1, "среда, 10 марта 2027 г.", "10 марта 2027 г.", "10 мар."},
      {{2027, 3, 10}, 2, "mercredi 10 mars 2027", "10 mars 2027", "10 mars"},
      {{2027, 3, 10}, 3, "الأربعاء، 10 مارس 2027", "10 مارس 2027", "10 مارس"},
      {{2028, 2, 1}, 2, "mardi 1er février 2028", "1er février 2028", "1er févr."},
      {{2028, 2, 1}, 1, "вторник, 1 февраля 2028 г.", "1 февраля 2028 г.", "1 февр."},
      {{2036, 12, 28}, 0, "Sunday, December 28, 2036", "December 28, 2036", "Dec 28"},
      {{2036, 12, 28}, 3, "الأحد، 28 ديسمبر 2036", "28 ديسمبر 2036", "28 ديسمبر"},
      {{2030, 5, 4}, 7, "Saturday, May 4, 2030", "May 4, 2030", "May 4"},  // unknown: English
  };
  for (const Row& r : table) {
    const int32_t day = Calendar::dayNumber(r.date);
    EXPECT_EQ(DateText::full(day, r.language), r.full);
    EXPECT_EQ(DateText::plain(day, r.language), r.plain);
    EXPECT_EQ(DateText::dayAndMonth(day, r.language), r.dayAndMonth);
  }
}

TEST(DateText, WeeksBeginWhereEachLanguageBeginsThem) {
  // Weekdays count from Monday as 0, so 6 is Sunday; below, 9 wraps to 9 - 7 = 2, Wednesday.
  EXPECT_EQ(DateText::firstWeekday(0), 6);
  EXPECT_EQ(DateText::weekdayShort(DateText::firstWeekday(0), 0), "Sun");
  EXPECT_EQ(DateText::weekdayShort(DateText::firstWeekday(1), 1), "пн");
  EXPECT_EQ(DateText::weekdayShort(DateText::firstWeekday(2), 2), "lun.");
  EXPECT_EQ(DateText::weekdayShort(DateText::firstWeekday(3), 3), "س");
  EXPECT_EQ(DateText::weekdayShort(9, 0), "Wed") << "a weekday wraps round the week";
}

TEST(DailyStrings, EveryKeyHasATextInEveryLanguageAndTheShareLineItsPlaces) {
  using D = LocalizationKeys::Daily;
  // SHARE_LINE serves as the last key, so a key placed after it would not be visited; NO_VALUE is
  // tested apart because its text is empty.
  for (int key = 1; key <= static_cast<int>(D::SHARE_LINE); ++key) {
    for (int language = 0; language < 4; ++language) {
      const std::string text = DailyStrings::get(static_cast<D>(key), language);
      EXPECT_FALSE(text.empty()) << key << " in language " << language;
      // Arabic letters lie in U+0600..U+06FF: lead bytes 0xD8..0xDB.
      const bool arabic = text.find_first_of("\xD8\xD9\xDA\xDB") != std::string::npos;
      // Checked both ways: an Arabic text must hold such a byte and the others none. Russian
      // passes as non-Arabic because its letters have the lead bytes 0xD0 and 0xD1.
      EXPECT_EQ(arabic, language == 3) << key << " in language " << language << ": " << text;
    }
  }
  EXPECT_EQ(DailyStrings::get(D::NO_VALUE, 0), "");
  EXPECT_EQ(DailyStrings::get(D::BUTTON, 9), "Daily") << "an unknown language reads as English";
  for (int language = 0; language < 4; ++language) {
    const std::string line = DailyStrings::get(D::SHARE_LINE, language);
    for (const char* place : {"{date}", "{moves}", "{par}", "{stars}", "{streak}", "{link}"}) {
      const size_t at = line.find(place);
      EXPECT_NE(at, std::string::npos) << place << " in language " << language;
      // If the place was missing, at is npos and at + 1 wraps to 0, so the whole line is searched
      // again, nothing is found, and only the check above fails.
      EXPECT_EQ(line.find(place, at + 1), std::string::npos) << place << " twice";
    }
  }
  EXPECT_EQ(DailyStrings::difficulty(0), D::DIFFICULTY_MONDAY);
  // Past the week's end the difficulty stays at Sunday's, whereas weekdayShort wraps 9 round to
  // Wednesday.
  EXPECT_EQ(DailyStrings::difficulty(9), D::DIFFICULTY_SUNDAY);
  EXPECT_EQ(DailyStrings::difficulty(6), D::DIFFICULTY_SUNDAY);
}

TEST(DailyStrings, TheShareLineInEachLanguage) {
  const int32_t day = Calendar::dayNumber({2027, 3, 10});
  const char* link = "https://example.org/pivora";
  const std::vector<std::string> expected = {
      "Pivora daily, March 10, 2027: moves 41 (par 38), stars 2/3, streak 12. "
      "https://example.org/pivora",
      "Задача дня Pivora, 10 марта 2027 г.: ходы 41 (пар 38), звёзды 2/3, серия 12. "
      "https://example.org/pivora",
      "Défi Pivora du 10 mars 2027 : coups 41 (par 38), étoiles 2/3, série 12. "
      "https://example.org/pivora",
      "تحدي Pivora ليوم 10 مارس 2027: الحركات 41 (المعيار 38)، النجوم 2/3، السلسلة 12. "
      "https://example.org/pivora",
  };
  for (int language = 0; language < 4; ++language) {
    const std::string line = DailyStrings::shareLine(language, day, 41, 38, 2, 12, link);
    EXPECT_EQ(line, expected[static_cast<size_t>(language)]);
    EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
    // size() counts UTF-8 bytes, and Cyrillic and Arabic letters take two each, so the limit is
    // tighter for those lines.
    EXPECT_LT(line.size(), 200u) << "short";
  }
  EXPECT_EQ(DailyStrings::labelled(0, "Streak", 4), "Streak: 4");
  // In Arabic the value comes first in the string and the label last.
  EXPECT_EQ(DailyStrings::labelled(3, "السلسلة", 4), "4 :السلسلة");
}

}  // namespace
}  // namespace pivora
