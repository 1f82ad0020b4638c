// The days of the daily puzzle the player solved, and the streak over them.
#include "puzzle/DailyRecord.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/Calendar.h"

namespace pivora {
namespace {

// Two missed days at most this far apart lie in one week: the second breaks the streak.
constexpr int32_t kWeek = 7;

// The streak walked forward over the days solved on their day.
struct Run {
  int32_t last = DailyRecord::kNone;  // the latest day of the run
  int32_t count = 0;
  // The missed day this run forgave most recently, kNone when none; survives() measures the next
  // miss against it, and restart() clears it so a new streak does not inherit an old miss.
  int32_t lastMiss = DailyRecord::kNone;

  bool alive() const { return count > 0; }
  void restart(int32_t day) { *this = Run{day, 1, DailyRecord::kNone}; }

  // The days after `last` before `until`, leaving out `pending` (a day not yet over): whether
  // the run survives them, and the one it forgives (kNone when none is missed).
  bool survives(int32_t until, int32_t pending, int32_t* forgiven) const {
    *forgiven = DailyRecord::kNone;
    // Widened to 64 bits because the difference of two int32_t days far apart can overflow. With
    // last 10 and until 13 two days are missed, 11 and 12; if 12 is pending only 11 counts.
    int64_t missed = static_cast<int64_t>(until) - last - 1;
    if (pending > last && pending < until) --missed;
    if (missed <= 0) return true;
    if (missed > 1) return false;
    // Exactly one day is missed here, so it is the day right after `last`, unless that one is
    // pending: last 10, until 13, pending 11 gives 12.
    const int32_t day = last + 1 == pending ? last + 2 : last + 1;
    // After a miss on day 10, one on day 16 is 6 days on and breaks the streak, while one on day
    // 17 is forgiven.
    if (lastMiss != DailyRecord::kNone && day - lastMiss < kWeek) return false;
    *forgiven = day;
    return true;
  }

  // One more day solved on its day; the day it forgave on the way, if any.
  int32_t step(int32_t day, int32_t pending) {
    int32_t forgiven = DailyRecord::kNone;
    // A run that is empty or did not survive the gap begins again at this day with a count of 1.
    // alive() is asked first because `last` is kNone in an empty run and means nothing as a date.
    if (!alive() || !survives(day, pending, &forgiven)) {
      restart(day);
      return DailyRecord::kNone;
    }
    if (forgiven != DailyRecord::kNone) lastMiss = forgiven;
    last = day;
    // Only the solved day is counted; a forgiven day keeps the run going without lengthening it.
    ++count;
    return forgiven;
  }
};

std::string dateText(int32_t day) {
  return day == DailyRecord::kNone ? "-" : Calendar::format(Calendar::dateOf(day));
}

// Fields of a token split at ':'.
std::vector<std::string_view> fields(std::string_view token) {
  std::vector<std::string_view> out;
  size_t from = 0;
  for (;;) {
    const size_t colon = token.find(':', from);
    // At the last field `colon` is npos, and substr cuts the oversized length at the end of the
    // token. Empty fields are kept, so a doubled ':' changes the field count and the callers
    // refuse the token.
    out.push_back(token.substr(from, colon - from));
    if (colon == std::string_view::npos) return out;
    from = colon + 1;
  }
}

// A count as this writer writes it: digits, no sign, no leading zero.
std::optional<int32_t> count(std::string_view text, int32_t max) {
  // Ten digits at most keep the sum below well inside int64_t, so it can be compared with `max`
  // before it is narrowed. "0" passes, "007" does not.
  if (text.empty() || text.size() > 10 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > max) return std::nullopt;
  return static_cast<int32_t>(value);
}

// A date, or kNone for "-" where `orNone`.
std::optional<int32_t> day(std::string_view text, bool orNone) {
  if (orNone && text == "-") return DailyRecord::kNone;
  const auto date = Calendar::parse(text);
  if (!date) return std::nullopt;
  return Calendar::dayNumber(*date);
}

std::optional<DailySolve> solveFrom(std::string_view token) {
  const auto f = fields(token);
  // The size of the flags is checked here because both characters are indexed below.
  if (f.size() != 4 || f[3].size() != 2) return std::nullopt;
  const auto date = day(f[0], false);
  const auto moves = count(f[1], DailyRecord::kMaxMoves);
  const auto stars = count(f[2], 3);
  const char when = f[3][0], help = f[3][1];
  if (!date || !moves || !stars || (when != 's' && when != 'l') || (help != 'h' && help != '-'))
    return std::nullopt;
  return DailySolve{*date, *moves, *stars, help == 'h', when == 's'};
}

std::optional<DailyRecord::Folded> foldedFrom(std::string_view token) {
  const auto f = fields(token);
  if (f.size() != 7 || f[0] != "folded") return std::nullopt;
  DailyRecord::Folded out;
  const auto through = day(f[1], false);
  const auto solved = count(f[2], INT32_MAX);
  const auto lastOnTime = day(f[3], true);
  const auto run = count(f[4], INT32_MAX);
  const auto lastMiss = day(f[5], true);
  const auto best = count(f[6], INT32_MAX);
  if (!through || !solved || !lastOnTime || !run || !lastMiss || !best) return std::nullopt;
  out = {*through, *solved, *lastOnTime, *run, *lastMiss, *best};
  // What the folding itself can leave, and nothing else.
  const bool onTime = out.lastOnTime != DailyRecord::kNone;
  // A day is folded once at most, so the count cannot exceed the days from kFirstDay to `through`,
  // both included.
  if (out.solved < 1 || out.solved > out.through - Calendar::kFirstDay + 1) return std::nullopt;
  // A run of at least 1 goes with a last on-time day, and a run of 0 with none; scan() and
  // foldOldest() resume a Run from these values.
  if (onTime ? (out.lastOnTime > out.through || out.run < 1) : (out.run != 0)) return std::nullopt;
  // A miss is forgiven only when a later day is solved on time, so it lies strictly before
  // lastOnTime.
  if (out.lastMiss != DailyRecord::kNone && (!onTime || out.lastMiss >= out.lastOnTime))
    return std::nullopt;
  if (out.run > out.solved || out.best < out.run || out.best > out.solved) return std::nullopt;
  return out;
}

}  // namespace

DailyRecord::Added DailyRecord::add(const DailySolve& solve) {
  // Days up to `through` survive only as counts, so whether this one was already counted can no
  // longer be told.
  if (folded_.through != kNone && solve.day <= folded_.through) return Added::TooOld;
  const auto at = std::lower_bound(solves_.begin(), solves_.end(), solve.day,
                                   [](const DailySolve& s, int32_t d) { return s.day < d; });
  if (at != solves_.end() && at->day == solve.day) return Added::AlreadySolved;
  DailySolve kept = solve;
  // The same limits solveFrom() reads with, so what encode() writes of these numbers is accepted
  // again by decode().
  kept.moves = std::clamp(kept.moves, 0, kMaxMoves);
  kept.stars = std::clamp(kept.stars, 0, 3);
  // Inserting at the lower bound keeps the dates ascending, which both binary searches and scan()
  // rely on. A day older than the other kept ones in a full record is folded at once by the loop
  // below and still reported as Recorded.
  solves_.insert(at, kept);
  while (solves_.size() > kKept) foldOldest();
  return Added::Recorded;
}

void DailyRecord::foldOldest() {
  const DailySolve oldest = solves_.front();
  solves_.erase(solves_.begin());
  folded_.through = std::max(folded_.through, oldest.day);
  ++folded_.solved;
  if (!oldest.onTime) return;
  Run run{folded_.lastOnTime, folded_.run, folded_.lastMiss};
  // Folding knows no today, and kNone as the pending day is never later than `last`, so no missed
  // day is left out of the count. The forgiven day survives only as lastMiss.
  run.step(oldest.day, kNone);
  folded_.lastOnTime = run.last;
  folded_.run = run.count;
  folded_.lastMiss = run.lastMiss;
  folded_.best = std::max(folded_.best, run.count);
}

const DailySolve* DailyRecord::solveOf(int32_t day) const {
  const auto at = std::lower_bound(solves_.begin(), solves_.end(), day,
                                   [](const DailySolve& s, int32_t d) { return s.day < d; });
  // The pointer goes into solves_, so it holds only until the record next changes.
  return at != solves_.end() && at->day == day ? &*at : nullptr;
}

DailyRecord::Scan DailyRecord::scan(int32_t today) const {
  // The streak reaches past today over days solved on time one after another from it, and no
  // further: a day ahead of a gap came from a clock run ahead.
  int32_t reach = today;
  // With today 10 and on-time solves on 11, 12 and 14, reach ends at 12. A late solve ahead of
  // today is passed over without extending it.
  for (const DailySolve& s : solves_) {
    if (s.day <= reach) continue;
    if (s.day == reach + 1 && s.onTime)
      reach = s.day;
    else if (s.onTime)
      break;
  }

  Scan out;
  // Resumes where the folding stopped, so a streak that began among the folded days goes on into
  // the kept ones.
  Run run{folded_.lastOnTime, folded_.run, folded_.lastMiss};
  int32_t best = folded_.best;
  bool taken = false;
  const auto takeCurrent = [&] {
    int32_t forgiven = kNone;
    // `until` is today, so today itself is not counted as missed, or the day after `last` when the
    // run already reaches today or beyond, which leaves no gap. Last solved 10 and today 12 needs
    // day 11 forgiven; today 13 ends the streak and `current` stays 0.
    if (run.alive() && run.survives(std::max(today, run.last + 1), today, &forgiven)) {
      out.streak.current = run.count;
      if (forgiven != kNone) out.kept.push_back(forgiven);
    }
    taken = true;
  };
  for (const DailySolve& s : solves_) {
    if (!s.onTime) continue;
    // The current streak must be read before the first solve beyond reach is stepped, since that
    // step may restart the run. Later solves still feed `best` and the forgiven days.
    if (!taken && s.day > reach) takeCurrent();
    const int32_t forgiven = run.step(s.day, today);
    if (forgiven != kNone) out.kept.push_back(forgiven);
    best = std::max(best, run.count);
  }
  if (!taken) takeCurrent();
  out.streak.best = std::max(best, out.streak.current);
  // mark() looks days up here with a binary search, which needs them in order.
  std::sort(out.kept.begin(), out.kept.end());
  return out;
}

DailyStreak DailyRecord::streak(int32_t today) const { return scan(today).streak; }

DayMark DailyRecord::mark(int32_t day, int32_t today) const {
  // A solve outranks a forgiven miss, and finding one spares the walk over the whole record that
  // scan() makes.
  if (const DailySolve* s = solveOf(day)) return s->onTime ? DayMark::Solved : DayMark::SolvedLater;
  const auto kept = scan(today).kept;
  return std::binary_search(kept.begin(), kept.end(), day) ? DayMark::Kept : DayMark::Open;
}

DailyFigures DailyRecord::figures(int32_t today) const {
  const DailyStreak s = streak(today);
  return {s.current, s.best, daysSolved()};
}

std::string DailyRecord::encode() const {
  std::string out = kTag;
  if (folded_.solved > 0) {
    out += " folded:" + dateText(folded_.through) + ":" + std::to_string(folded_.solved) + ":" +
           dateText(folded_.lastOnTime) + ":" + std::to_string(folded_.run) + ":" +
           dateText(folded_.lastMiss) + ":" + std::to_string(folded_.best);
  }
  for (const DailySolve& s : solves_) {
    out += " " + dateText(s.day) + ":" + std::to_string(s.moves) + ":" + std::to_string(s.stars) +
           ":" + (s.onTime ? "s" : "l") + (s.helped ? "h" : "-");
  }
  return out;
}

DailyRecord DailyRecord::decode(std::string_view text, std::vector<std::string>* problems) {
  const auto problem = [&](const std::string& what) {
    if (problems) problems->push_back(what);
  };
  std::vector<std::string_view> tokens;
  for (size_t from = 0; from < text.size();) {
    // The last token has no blank after it; npos is cut to the size, and `from` then passes the
    // end and stops the loop.
    const size_t end = std::min(text.find(' ', from), text.size());
    if (end > from) tokens.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  DailyRecord out;
  if (tokens.empty()) return out;  // nothing solved yet
  size_t next = 0;
  // Without the tag the first token is not skipped but read like the others, so a solve standing
  // there is still kept.
  if (tokens[0] == kTag)
    ++next;
  else
    problem("it does not begin with '" + std::string(kTag) + "'");

  std::vector<DailySolve> read;
  bool foldedSeen = false;
  for (; next < tokens.size(); ++next) {
    const std::string_view token = tokens[next];
    if (token.starts_with("folded:")) {
      const auto folded = foldedFrom(token);
      if (!folded || foldedSeen)
        problem("the folded counts '" + std::string(token) + "' are left out");
      else
        out.folded_ = *folded;
      // Set for a damaged token too, so a second folded token is refused even when the first could
      // not be read.
      foldedSeen = true;
      continue;
    }
    if (const auto solve = solveFrom(token))
      read.push_back(*solve);
    else
      problem("'" + std::string(token.substr(0, 40)) + "' is not a day solved");
  }
  // Stable, so of two solves on one day the one earlier in the text is added first and wins.
  // Ascending dates also matter past kKept solves: add() then folds from the oldest on, and no
  // later token falls behind `through`.
  std::stable_sort(read.begin(), read.end(),
                   [](const DailySolve& a, const DailySolve& b) { return a.day < b.day; });
  for (const DailySolve& s : read) {
    const Added added = out.add(s);
    if (added == Added::AlreadySolved)
      problem("the day " + dateText(s.day) + " is there twice; the first is kept");
    else if (added == Added::TooOld)
      problem("the day " + dateText(s.day) + " is among the folded ones");
  }
  return out;
}

}  // namespace pivora
