// The daily's calendar of the last days, as plain values: which day sits in which row and
// column (weeks from the language's first weekday, right to left in Arabic), and each day's mark.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/DailyRecord.h"

namespace pivora {

class DailyCalendar {
 public:
  // Today and the days before it, as many as the calendar offers.
  static constexpr int32_t kDays = 30;
  static constexpr int kColumns = 7;

  struct Cell {
    int32_t day = 0;
    int column = 0;  // from the left as drawn
    int row = 0;     // from the top
    DayMark mark = DayMark::Open;
    bool today = false;
    bool operator==(const Cell&) const = default;
  };
  static std::vector<Cell> cells(int32_t today, int language, const DailyRecord& record);
  // The rows the cells take.
  static int rows(const std::vector<Cell>& cells);
  // The weekday (0 Monday) over the column drawn at `column` from the left.
  static int weekdayOfColumn(int column, int language);

  // A day's button is named "DailyDay " and its date; the action reads the date back.
  static std::string buttonName(int32_t day);
  static std::optional<int32_t> dayOfButton(const std::string& name);
};

}  // namespace pivora
