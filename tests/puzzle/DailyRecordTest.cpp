// The days of the daily solved, on plain values: the forgiving streak under clocks that go
// wrong, the calendar's marks, the bound on the record's size and its stored text.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/Store.h"
#include "puzzle/DailyRandom.h"
#include "puzzle/DailyRecord.h"
#include "puzzle/DailyStore.h"
#include "storage/StoredSettings.h"

namespace pivora {
namespace {

// Day 0 of the tables: Monday 2027-03-01.
const int32_t kBase = Calendar::dayNumber({2027, 3, 1});

DailySolve onTime(int32_t day, int32_t moves = 10) { return {kBase + day, moves, 3, false, true}; }
DailySolve later(int32_t day) { return {kBase + day, 14, 2, false, false}; }

struct Event {
  int32_t clock;  // the day the clock says (0 = 2027-03-01)
  int32_t day;    // the puzzle solved
};
struct Check {
  int32_t today;
  int32_t current;
  int32_t best;
};
struct Case {
  const char* what;
  std::vector<Event> events;  // a solve of the clock's day is on time, of another day is later
  std::vector<Check> checks;  // after every event
  int32_t daysSolved;
};

// The game opens today's puzzle for the day the clock says, and a past day from the calendar.
void play(DailyRecord& r, const Event& e) {
  const DailySolve s{kBase + e.day, 10, 3, false, e.day == e.clock};
  r.add(s);
}

std::vector<Event> run(int32_t from, int32_t to) {
  std::vector<Event> out;
  for (int32_t d = from; d <= to; ++d) out.push_back({d, d});
  return out;
}
std::vector<Event> operator+(std::vector<Event> a, const std::vector<Event>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(DailyStreak, TheTableOfDateSequences) {
  const std::vector<Case> cases = {
      {"five days in a row, then days pass",
       run(0, 4),
       {{4, 5, 5}, {5, 5, 5}, {6, 5, 5}, {7, 0, 5}},
       5},
      {"one missed day is forgiven", run(0, 2) + run(4, 5), {{5, 5, 5}, {6, 5, 5}}, 5},
      {"a second miss within seven days breaks it",
       run(0, 1) + run(3, 4) + run(6, 6),
       {{6, 1, 4}},
       5},
      {"misses seven days apart are each forgiven",
       run(0, 2) + run(4, 9) + run(11, 12),
       {{12, 11, 11}},
       11},
      {"misses six days apart break it", run(0, 2) + run(4, 8) + run(10, 11), {{11, 2, 8}}, 10},
      {"two days missed together break it", run(0, 1) + run(4, 4), {{4, 1, 2}}, 3},
      {"the same day solved twice counts once", {{0, 0}, {0, 0}, {1, 1}, {1, 1}}, {{1, 2, 2}}, 2},
      {"the clock goes back a day after two days solved (a flight west)",
       run(0, 4) + std::vector<Event>{{3, 3}},
       {{3, 5, 5}, {4, 5, 5}},
       5},
      {"east across the date line skips a day, west again brings it back",
       run(0, 2) + std::vector<Event>{{4, 4}, {3, 3}},
       {{3, 5, 5}, {4, 5, 5}, {5, 5, 5}},
       5},
      {"before the skipped day is played back, it is the forgiven one",
       run(0, 2) + std::vector<Event>{{4, 4}},
       {{4, 4, 4}, {3, 4, 4}},
       4},
      {"the clock runs a month ahead for one solve, then is put right",
       run(0, 4) + std::vector<Event>{{40, 40}, {5, 5}},
       {{5, 6, 6}, {6, 6, 6}},
       7},
      {"a month ahead, seen while the clock is still wrong",
       run(0, 4) + std::vector<Event>{{40, 40}},
       {{40, 1, 5}, {4, 5, 5}},
       6},
      {"the wrong day ahead is reached by the real calendar",
       run(0, 4) + std::vector<Event>{{40, 40}} + run(5, 39),
       {{39, 41, 41}, {40, 41, 41}},
       41},
      {"the clock set back a year for a solve, then put right",
       run(0, 4) + std::vector<Event>{{-365, -365}, {5, 5}},
       {{5, 6, 6}},
       7},
      {"a past day played from the calendar counts as solved, not in the streak",
       run(0, 1) + run(3, 5) + std::vector<Event>{{5, 2}},
       {{5, 5, 5}},
       6},
      {"past days do not mend a broken streak",
       run(0, 1) + run(4, 4) + std::vector<Event>{{4, 2}, {4, 3}},
       {{4, 1, 2}},
       5},
  };
  for (const Case& c : cases) {
    DailyRecord r;
    for (const Event& e : c.events) play(r, e);
    for (const Check& k : c.checks) {
      EXPECT_EQ(r.streak(kBase + k.today), (DailyStreak{k.current, k.best}))
          << c.what << ", as of day " << k.today;
    }
    EXPECT_EQ(r.daysSolved(), c.daysSolved) << c.what;
  }
}

TEST(DailyStreak, TheCalendarsMarks) {
  DailyRecord r;
  for (int32_t d : {0, 1, 2, 4, 5}) r.add(onTime(d));
  r.add(later(3 - 10));  // nine days before: played later, not on its day
  EXPECT_EQ(r.mark(kBase + 3, kBase + 5), DayMark::Kept);
  EXPECT_EQ(r.mark(kBase + 4, kBase + 5), DayMark::Solved);
  EXPECT_EQ(r.mark(kBase - 7, kBase + 5), DayMark::SolvedLater);
  EXPECT_EQ(r.mark(kBase - 1, kBase + 5), DayMark::Open);
  EXPECT_EQ(r.mark(kBase + 6, kBase + 6), DayMark::Open) << "today is not missed before it ends";
  EXPECT_EQ(r.mark(kBase + 6, kBase + 7), DayMark::Open)
      << "a second miss in the week is missed, not kept";

  r.add(later(3));
  EXPECT_EQ(r.mark(kBase + 3, kBase + 5), DayMark::SolvedLater);
  EXPECT_EQ(r.streak(kBase + 5), (DailyStreak{5, 5})) << "played later, still not in the streak";

  EXPECT_EQ(r.add(onTime(4, 3)), DailyRecord::Added::AlreadySolved);
  EXPECT_EQ(r.solveOf(kBase + 4)->moves, 10) << "a day keeps its first result";
}

// The rule read day by day over every solve ever, with nothing folded: the oracle for the
// record's gaps and its folding.
DailyStreak byTheRule(const std::set<int32_t>& onTimeDays, int32_t today) {
  if (onTimeDays.empty()) return {};
  int32_t reach = today;
  while (onTimeDays.count(reach + 1)) ++reach;
  int32_t count = 0, lastMiss = DailyRecord::kNone, best = 0, current = 0;
  for (int32_t d = *onTimeDays.begin(); d <= std::max(reach, *onTimeDays.rbegin()); ++d) {
    if (onTimeDays.count(d)) {
      best = std::max(best, ++count);
    } else if (d != today && count > 0) {
      if (lastMiss != DailyRecord::kNone && d - lastMiss < 7) {
        count = 0;
        lastMiss = DailyRecord::kNone;
      } else {
        lastMiss = d;
      }
    }
    if (d == reach) current = count;
  }
  return {current, std::max(best, current)};
}

TEST(DailyStreak, YearsOfPlayStayBoundedAndKeepTheStreak) {
  // Ten years of play with random misses and past days played later, checked against the rule
  // day by day at many points, through the folding of old days and through the stored text.
  DailyRandom random(7);
  DailyRecord r;
  std::set<int32_t> onTimeDays;
  int32_t solved = 0;
  for (int32_t day = 0; day < 3650; ++day) {
    const uint32_t roll = random.below(100);
    if (roll < 85) {
      ASSERT_EQ(r.add(onTime(day)), DailyRecord::Added::Recorded);
      onTimeDays.insert(kBase + day);
      ++solved;
    } else if (roll < 90 && day > 3 && !r.solveOf(kBase + day - 3)) {
      r.add(later(day - 3));
      ++solved;
    }
    if (day % 37 == 0 || day > 3640) {
      for (int32_t ahead : {0, 1, 2}) {
        ASSERT_EQ(r.streak(kBase + day + ahead), byTheRule(onTimeDays, kBase + day + ahead))
            << "day " << day << " + " << ahead;
      }
    }
  }
  EXPECT_EQ(r.solves().size(), DailyRecord::kKept);
  EXPECT_EQ(r.daysSolved(), solved);
  const std::string text = r.encode();
  EXPECT_LT(text.size(), 8192u);
  std::vector<std::string> problems;
  const DailyRecord back = DailyRecord::decode(text, &problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(back, r);
  EXPECT_EQ(back.streak(kBase + 3650), byTheRule(onTimeDays, kBase + 3650));

  // A clock set back past every kept day cannot tell a folded day from a new one: not counted.
  EXPECT_EQ(r.add(onTime(10)), DailyRecord::Added::TooOld);
  EXPECT_EQ(r.daysSolved(), solved);
}

TEST(DailyRecordText, ReadsBackWhatItWrites) {
  DailyRecord r;
  EXPECT_EQ(r.encode(), "pivora-daily/1");
  r.add({kBase, 12, 3, false, true});
  r.add({kBase + 1, 0, 1, true, false});
  EXPECT_EQ(r.encode(), "pivora-daily/1 2027-03-01:12:3:s- 2027-03-02:0:1:lh");
  std::vector<std::string> problems;
  EXPECT_EQ(DailyRecord::decode(r.encode(), &problems), r);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(DailyRecord::decode("", &problems), DailyRecord{}) << "nothing stored yet";
  EXPECT_TRUE(problems.empty());
}

TEST(DailyRecordText, KeepsWhatCanBeKeptOfADamagedRecord) {
  const std::string good = "2027-03-01:12:3:s- 2027-03-02:9:2:s-";
  struct Damaged {
    std::string text;
    size_t kept;  // of the two good days
    size_t problems;
  };
  const std::vector<Damaged> table = {
      {"pivora-daily/1 " + good, 2, 0},
      {good, 2, 1},  // no tag
      {"hello", 0, 2},
      {"pivora-daily/1 " + good + " 2027-02-29:3:1:s-", 2, 1},  // no such day
      {"pivora-daily/1 " + good + " 2027-03-03:3:4:s-", 2, 1},  // four stars
      {"pivora-daily/1 " + good + " 2027-03-03:-1:2:s-", 2, 1},
      {"pivora-daily/1 " + good + " 2027-03-03:012:2:s-", 2, 1},
      {"pivora-daily/1 " + good + " 2027-03-03:12:2:x-", 2, 1},
      {"pivora-daily/1 " + good + " 2027-03-03:12:2:s-:9", 2, 1},
      {"pivora-daily/1 " + good + " 2027-03-03:99999999999:2:s-", 2, 1},
      {"pivora-daily/1 " + good + " 2027-03-01:3:1:lh", 2, 1},        // the first day again
      {"pivora-daily/1 2027-03-02:9:2:s- 2027-03-01:12:3:s-", 2, 0},  // out of order
      {"pivora-daily/1 folded:2027-02-27:5:2027-02-27:5:-:5 " + good, 2, 0},
      {"pivora-daily/1 folded:2027-02-27:5:2027-02-27:6:-:5 " + good, 2, 1},  // run > best
      {"pivora-daily/1 folded:2027-03-01:5:2027-02-27:5:-:5 " + good, 1, 1},  // folded day kept
      {"pivora-daily/1 folded:2027-02-27:5 " + good, 2, 1},
      {std::string("pivora-daily/1 ") + good + " \n", 2, 1},
  };
  for (const Damaged& d : table) {
    std::vector<std::string> problems;
    const DailyRecord r = DailyRecord::decode(d.text, &problems);
    EXPECT_EQ(r.solves().size(), d.kept) << d.text;
    EXPECT_EQ(problems.size(), d.problems) << d.text;
    for (const DailySolve& s : r.solves()) {
      EXPECT_TRUE(s == (DailySolve{kBase, 12, 3, false, true}) ||
                  s == (DailySolve{kBase + 1, 9, 2, false, true}))
          << d.text;
    }
  }
  // More than the record keeps (an edited file): the oldest fold, the streak stays.
  std::string many = "pivora-daily/1";
  for (int32_t d = 0; d < 500; ++d)
    many += " " + Calendar::format(Calendar::dateOf(kBase + d)) + ":5:3:s-";
  std::vector<std::string> problems;
  const DailyRecord r = DailyRecord::decode(many, &problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(r.solves().size(), DailyRecord::kKept);
  EXPECT_EQ(r.figures(kBase + 499), (DailyFigures{500, 500, 500}));
}

// What the statistics read: the figures as of the day the calendar says, from planted stores.
TEST(DailyStore, GivesTheStatisticsTheirFiguresAndNamesDamageOnce) {
  Store store;
  Store::setCurrent(&store);
  Log::setEcho(false);
  Log::clear();
  Calendar::setToday(kBase + 3);
  EXPECT_EQ(DailyStore::figures(), (DailyFigures{0, 0, 0})) << "nothing stored yet";

  DailyRecord r;
  for (int32_t d : {0, 1, 3}) r.add(onTime(d));
  r.add(later(2));
  DailyStore::write(r);
  EXPECT_EQ(store.getString(StoredSettings::DAILY_RECORD), r.encode());
  EXPECT_EQ(DailyStore::figures(), (DailyFigures{3, 3, 4}));

  store.setString(StoredSettings::DAILY_RECORD, r.encode() + " 2027-03-09:x:3:s-");
  EXPECT_EQ(DailyStore::figures(), (DailyFigures{3, 3, 4})) << "the damaged day alone goes";
  EXPECT_EQ(DailyStore::read(), r);
  EXPECT_EQ(Log::countErrors(), 1) << "one error line for one damaged text";
  EXPECT_NE(Log::lines().back().text.find("2027-03-09:x:3:s-"), std::string::npos);

  Calendar::setToday(std::nullopt);
  Store::setCurrent(nullptr);
  Log::clear();
}

}  // namespace
}  // namespace pivora
