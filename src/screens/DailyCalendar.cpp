// The daily's calendar of the last days, as plain values.
#include "screens/DailyCalendar.h"

#include <algorithm>

#include "engine/Calendar.h"
#include "presentation/DateText.h"

namespace pivora {

namespace {

// Lays out the last days as a grid and turns a day into a button name and back. cells starts in
// the oldest day's weekday column and counts on from there, with weekdayOfColumn giving headings
// that agree. Columns are worked out in reading order and mirrored for Arabic as the last step.
constexpr int kArabic = 3;
constexpr const char* kButtonPrefix = "DailyDay ";

// The column a weekday takes in reading order: the language's first weekday first.
int readingColumn(int weekday, int language) {
  // Adding 7 keeps the remainder from going negative: weekday 0 with first weekday 6 gives (0 - 6
  // + 7) % 7 = 1.
  return (weekday - DateText::firstWeekday(language) + 7) % 7;
}

}  // namespace

std::vector<DailyCalendar::Cell> DailyCalendar::cells(int32_t today, int language,
                                                      const DailyRecord& record) {
  std::vector<Cell> out;
  const int32_t first = today - (kDays - 1);
  const int lead = readingColumn(Calendar::weekday(first), language);
  for (int32_t day = first; day <= today; ++day) {
    // With lead 2, the sixth day has index 7, so it falls in row 1, column 0, drawn at column 6 in
    // Arabic.
    const int index = lead + (day - first);
    const int column = index % kColumns;
    Cell c;
    c.day = day;
    c.row = index / kColumns;
    c.column = language == kArabic ? kColumns - 1 - column : column;
    c.mark = record.mark(day, today);
    c.today = day == today;
    out.push_back(c);
  }
  return out;
}

int DailyCalendar::rows(const std::vector<Cell>& cells) {
  int last = -1;
  for (const Cell& c : cells) last = std::max(last, c.row);
  return last + 1;
}

int DailyCalendar::weekdayOfColumn(int column, int language) {
  const int reading = language == kArabic ? kColumns - 1 - column : column;
  return (DateText::firstWeekday(language) + reading) % 7;
}

std::string DailyCalendar::buttonName(int32_t day) {
  return kButtonPrefix + Calendar::format(Calendar::dateOf(day));
}

std::optional<int32_t> DailyCalendar::dayOfButton(const std::string& name) {
  const std::string prefix = kButtonPrefix;
  // The prefix must open the name; finding it further in is not enough.
  if (name.rfind(prefix, 0) != 0) return std::nullopt;
  const auto date = Calendar::parse(name.substr(prefix.size()));
  if (!date) return std::nullopt;
  return Calendar::dayNumber(*date);
}

}  // namespace pivora
