// Dates in the player's language and calendar conventions.
#include "presentation/DateText.h"

#include "engine/Calendar.h"

namespace pivora {
namespace {

// Turns day numbers into date text in four languages and tells which weekday opens a calendar row.
// The public methods pass the raw language index through of() first, because the result picks a
// row in the name tables, whose rows follow this enum's order. Calendar supplies the date or the
// weekday, the tables supply the words, and each method sets the order and punctuation. full()
// puts a weekday in front of plain(), so both show the same date part.
enum Language { kEnglish = 0, kRussian = 1, kFrench = 2, kArabic = 3 };

// Zero, negatives and numbers above 3 all become kEnglish, so a table row outside 0 to 3 is never
// read; 7, for example, gives row 0.
Language of(int language) {
  return language == kRussian || language == kFrench || language == kArabic
             ? static_cast<Language>(language)
             : kEnglish;
}

// Monday first, as engine/Calendar numbers weekdays.
constexpr const char* kWeekdays[4][7] = {
    {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
    {"понедельник", "вторник", "среда", "четверг", "пятница", "суббота", "воскресенье"},
    {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"},
    {"الاثنين", "الثلاثاء", "الأربعاء", "الخميس", "الجمعة", "السبت", "الأحد"},
};
// Arabic calendars head their columns with one letter a day.
constexpr const char* kWeekdaysShort[4][7] = {
    {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"},
    {"пн", "вт", "ср", "чт", "пт", "сб", "вс"},
    {"lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."},
    {"ن", "ث", "ر", "خ", "ج", "س", "ح"},
};
// Russian names a month after a day in the genitive ("10 марта").
constexpr const char* kMonths[4][12] = {
    {"January", "February", "March", "April", "May", "June", "July", "August", "September",
     "October", "November", "December"},
    {"января", "февраля", "марта", "апреля", "мая", "июня", "июля", "августа", "сентября",
     "октября", "ноября", "декабря"},
    {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
     "octobre", "novembre", "décembre"},
    {"يناير", "فبراير", "مارس", "أبريل", "مايو", "يونيو", "يوليو", "أغسطس", "سبتمبر", "أكتوبر",
     "نوفمبر", "ديسمبر"},
};
constexpr const char* kMonthsShort[4][12] = {
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    {"янв.", "февр.", "мар.", "апр.", "мая", "июн.", "июл.", "авг.", "сент.", "окт.", "нояб.",
     "дек."},
    {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.",
     "déc."},
    {"يناير", "فبراير", "مارس", "أبريل", "مايو", "يونيو", "يوليو", "أغسطس", "سبتمبر", "أكتوبر",
     "نوفمبر", "ديسمبر"},
};

std::string dayOfMonth(const Date& date, Language language) {
  // French writes the first of a month as an ordinal.
  if (language == kFrench && date.day == 1) return "1er";
  // No leading zero: the third is "3".
  return std::to_string(date.day);
}

}  // namespace

std::string DateText::plain(int32_t day, int language) {
  const Language l = of(language);
  const Date date = Calendar::dateOf(day);
  // Months count from 1 and the table from 0, so March, month 3, is read at index 2.
  const std::string month = kMonths[l][date.month - 1];
  const std::string year = std::to_string(date.year);
  switch (l) {
    case kEnglish: return month + " " + std::to_string(date.day) + ", " + year;
    case kRussian: return dayOfMonth(date, l) + " " + month + " " + year + " г.";
    case kFrench:
    case kArabic: return dayOfMonth(date, l) + " " + month + " " + year;
  }
  // The cases cover every value of() can return, so no language ends here.
  return year;
}

std::string DateText::full(int32_t day, int language) {
  const Language l = of(language);
  // The weekday is used as it comes, without the wrapping weekdayShort() does, so it has to lie in
  // 0 to 6.
  const std::string weekday = kWeekdays[l][Calendar::weekday(day)];
  switch (l) {
    case kEnglish:
    // Passing l on is harmless, since of() maps a valid language to itself.
    case kRussian: return weekday + ", " + plain(day, l);
    case kFrench: return weekday + " " + plain(day, l);
    case kArabic: return weekday + "، " + plain(day, l);
  }
  return plain(day, l);
}

std::string DateText::dayAndMonth(int32_t day, int language) {
  const Language l = of(language);
  const Date date = Calendar::dateOf(day);
  const std::string month = kMonthsShort[l][date.month - 1];
  if (l == kEnglish) return month + " " + std::to_string(date.day);
  return dayOfMonth(date, l) + " " + month;
}

std::string DateText::weekdayShort(int weekday, int language) {
  // In C++ a remainder keeps the sign of the dividend, so -1 % 7 is -1; adding 7 and reducing
  // again gives 6, Sunday. 8 becomes 1, Tuesday.
  return kWeekdaysShort[of(language)][((weekday % 7) + 7) % 7];
}

int DateText::firstWeekday(int language) {
  switch (of(language)) {
    case kEnglish: return 6;
    case kArabic: return 5;
    default: return 0;
  }
}

}  // namespace pivora
