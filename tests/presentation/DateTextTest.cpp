// Dates in the four languages: names, order, the French first of the month, the week's start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Calendar.h"
#include "presentation/DateText.h"

namespace pivora {
namespace {

// Holds DateText to exact wording in four languages. The first test turns each calendar date into
// a day number and formats that number three ways, so the weekday in the full form also checks the
// date arithmetic. The second asks for the week's first day and feeds the answer back into
// weekdayShort to get its name.
TEST(DateText, WritesADateAsEachLanguageDoes) {
  struct Row {
    Date date;
    int language;
    const char* full;
    const char* plain;
    const char* dayAndMonth;
  };
  // The February rows set the French 1er, used for the first of the month only, against the plain
  // Russian 1; 10 mars takes no ending. May reads the same in its short and long English forms.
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
  EXPECT_EQ(DateText::firstWeekday(0), 6);
  EXPECT_EQ(DateText::weekdayShort(DateText::firstWeekday(0), 0), "Sun");
  EXPECT_EQ(DateText::weekdayShort(DateText::firstWeekday(1), 1), "пн");
  EXPECT_EQ(DateText::weekdayShort(DateText::firstWeekday(2), 2), "lun.");
  EXPECT_EQ(DateText::weekdayShort(DateText::firstWeekday(3), 3), "س");
  // Monday counts as 0, so 9 less a week of 7 is 2, Wednesday.
  EXPECT_EQ(DateText::weekdayShort(9, 0), "Wed") << "a weekday wraps round the week";
}

}  // namespace
}  // namespace pivora
