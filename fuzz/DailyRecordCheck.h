// Invariants of the daily record's reader, shared by its fuzz target and the regression test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Calendar.h"
#include "puzzle/DailyRecord.h"

namespace pivora::fuzz {

// Empty when every invariant holds, otherwise what broke.
inline std::string checkDailyRecord(std::string_view input) {
  std::vector<std::string> problems;
  const DailyRecord record = DailyRecord::decode(input, &problems);
  if (record.solves().size() > DailyRecord::kKept) return "more days kept than the bound";
  for (size_t i = 1; i < record.solves().size(); ++i)
    if (record.solves()[i - 1].day >= record.solves()[i].day) return "days out of order or twice";
  // What it kept it writes whole, and reads back the same without a word.
  const std::string again = record.encode();
  std::vector<std::string> none;
  const DailyRecord back = DailyRecord::decode(again, &none);
  if (!none.empty()) return "its own text has problems: " + none[0];
  if (!(back == record)) return "read back differently";
  if (back.encode() != again) return "written differently the second time";
  // The streak and the marks of any day: an answer, never a crash.
  for (int32_t today : {record.solves().empty() ? 0 : record.solves().back().day,
                        Calendar::kFirstDay, Calendar::kLastDay}) {
    const DailyStreak s = record.streak(today);
    if (s.current < 0 || s.best < s.current) return "a streak above its best";
    (void)record.mark(today, today);
  }
  return "";
}

}  // namespace pivora::fuzz
