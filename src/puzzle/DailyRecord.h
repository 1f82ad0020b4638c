// The days of the daily puzzle the player solved, on plain values: each day's result, the
// streak with its forgiven day, the marks of the calendar, and the text the store keeps.
//
// The streak counts the days solved on their own day, one after another. It forgives one missed
// day in any seven (that day is kept, not solved) and breaks at a second. Clocks go wrong (a
// flight across time zones, a clock set back or run ahead), so nothing here trusts the order in
// which days arrive: a day is solved once whatever the clock does later, solves are kept in the
// order of their dates, and the streak is read as of the day the clock says now, so that a
// solve dated ahead by a wrong clock neither counts early nor breaks the streak once the clock
// is right again.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pivora {

struct DailySolve {
  int32_t day = 0;      // the puzzle's date, a day number of Calendar
  int32_t moves = 0;    // 0 .. kMaxMoves
  int32_t stars = 0;    // 0..3
  bool helped = false;  // hints or the solver
  bool onTime = false;  // solved as the puzzle of the day it was opened on: counts for the streak
  bool operator==(const DailySolve&) const = default;
};

// How the calendar shows a day that has come.
enum class DayMark {
  Open,         // not solved (today, or a day that can still be played)
  Solved,       // solved on its day
  SolvedLater,  // played from the calendar afterwards: counted as solved, not in the streak
  Kept,         // missed, and forgiven by the streak
};

struct DailyStreak {
  int32_t current = 0;  // solved days of the streak still alive today
  int32_t best = 0;     // the longest streak ever
  bool operator==(const DailyStreak&) const = default;
};

// What the statistics show of the daily.
struct DailyFigures {
  int32_t streak = 0;
  int32_t bestStreak = 0;
  int32_t daysSolved = 0;  // every day solved, on its day or later
  bool operator==(const DailyFigures&) const = default;
};

class DailyRecord {
 public:
  static constexpr int32_t kNone = INT32_MIN;
  // The solves kept one by one, the latest by date; older ones are folded into counts and the
  // streak's state, so the record stays a few kilobytes however many years are played. More
  // than a year, so that a calendar of recent days and a clock set back by months still find
  // their days.
  static constexpr size_t kKept = 400;
  static constexpr int32_t kMaxMoves = 999999999;
  // The first word of every text this version writes.
  static constexpr const char* kTag = "pivora-daily/1";

  // What went out of the kept solves: the days, and the streak as it stood after the last one.
  struct Folded {
    int32_t through = kNone;     // the latest day folded
    int32_t solved = 0;          // days folded
    int32_t lastOnTime = kNone;  // the latest of them solved on its day
    int32_t run = 0;             // the solved days of the streak alive at lastOnTime
    int32_t lastMiss = kNone;    // that streak's latest forgiven day
    int32_t best = 0;            // the longest streak among them
    bool operator==(const Folded&) const = default;
  };

  enum class Added {
    Recorded,
    AlreadySolved,  // the day keeps its first result: a day never counts twice
    TooOld,         // before every kept day (a clock set back by more than the kept years):
                    // it could be a folded day, so it is not counted
  };
  Added add(const DailySolve& solve);

  // The kept solves, oldest first, one a day.
  const std::vector<DailySolve>& solves() const { return solves_; }
  const Folded& folded() const { return folded_; }
  const DailySolve* solveOf(int32_t day) const;
  int32_t daysSolved() const { return folded_.solved + static_cast<int32_t>(solves_.size()); }

  // As of `today`: today itself is not missed before it is over, and solves dated after it
  // carry the streak only when they follow on from it day by day (the clock went back).
  DailyStreak streak(int32_t today) const;
  DayMark mark(int32_t day, int32_t today) const;
  DailyFigures figures(int32_t today) const;

  // One line: the tag, the folded counts when there are any, and each solve as
  // date:moves:stars:flags, the flags "s" (on its day) or "l" (later) and "h" (helped) or "-":
  //   pivora-daily/1 folded:2026-02-01:120:2026-01-30:14:2026-01-20:40 2027-03-10:12:3:s- ...
  std::string encode() const;
  // Always a record: whatever part of the text is damaged is left out and named in
  // `problems`, and the rest is kept.
  static DailyRecord decode(std::string_view text, std::vector<std::string>* problems);

  bool operator==(const DailyRecord&) const = default;

 private:
  struct Scan {
    DailyStreak streak;
    std::vector<int32_t> kept;  // the forgiven days, in order
  };
  Scan scan(int32_t today) const;
  void foldOldest();

  Folded folded_;
  std::vector<DailySolve> solves_;
};

}  // namespace pivora
