// The daily puzzle killed at random moments: every relaunch on the same day finds the daily as
// it was after some completed turn and plays on from there, and on the next day the daily is the
// next day's and the one in progress is dropped; no error line, nothing solved lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "engine/Calendar.h"
#include "puzzle/DailyPuzzle.h"
#include "puzzle/DailyRecord.h"
#include "puzzle/SavedLevel.h"
#include "reliability/GameProcess.h"
#include "storage/StoredSettings.h"

namespace pivora::test {
namespace {

const int32_t kDay = Calendar::dayNumber({2027, 3, 1});  // a Monday: a small grid

int dailyKillCount() {
  if (const char* v = std::getenv("PIVORA_DAILY_KILLS")) return std::max(1, std::atoi(v));
  return 20;
}

std::optional<SavedLevel> keptIn(const Values& v) {
  const auto it = v.find(StoredSettings::LEVEL_IN_PROGRESS);
  if (it == v.end()) return std::nullopt;
  const std::string* text = std::get_if<std::string>(&it->second);
  if (!text || text->empty()) return std::nullopt;
  return SavedLevel::decode(*text, nullptr);
}

// The day's puzzle as a player leaves it after completed turns: its deal, each disc at its
// dealt turn plus its turns in undo's history, as many moves as those turns.
std::string misfitOfDay(const SavedLevel& s, const DailyPuzzle& day) {
  if (s.date != day.state.date) return "the level of " + s.date;
  if (s.moves != static_cast<int32_t>(s.history.size())) return "moves apart from the turns";
  if (s.discs.size() != day.state.cells.size()) return "another grid";
  for (size_t i = 0; i < s.discs.size(); ++i) {
    const SavedLevel::DiscState& d = s.discs[i];
    const Board::Disc& dealt = day.state.discs[i];
    if (d.cell != day.state.cells[i] || d.pieColor != dealt.pieColor ||
        d.initialRotaion != dealt.initialRotaion)
      return "another deal at disc " + std::to_string(i);
    const auto turns = std::count(s.history.begin(), s.history.end(), d.cell);
    if (d.actualRotaion != (dealt.initialRotaion + turns) % 4)
      return "disc " + std::to_string(d.cell) + " not after its turns";
  }
  return {};
}

std::string dailyScript(int32_t day, const std::string& then) {
  return "date " + Calendar::format(Calendar::dateOf(day)) +
         "\nframes 3\ntap-object Daily\nseconds 1.5\nexpect-scene Daily\n" + then;
}

Values storeOf(const fs::path& file) {
  std::string reason;
  const auto v = Store::parse(readFile(file), &reason);
  EXPECT_TRUE(v.has_value()) << reason;
  return v.value_or(Values{});
}

TEST(DailyDurability, KilledMidDailyItComesBackTheSameDayAndIsDroppedTheNext) {
  TempDir tmp;
  const fs::path data = tmp.path() / "data";
  const fs::path file = data / "settings.txt";
  const fs::path script = tmp.path() / "launch.txt";
  const fs::path out = tmp.path() / "out.txt", err = tmp.path() / "err.txt";
  fs::create_directories(data);
  Values seed;
  seed[StoredSettings::GOOGLE_PLAY_REVIEW] = 1;
  seed[StoredSettings::SESSION_COUNT] = 1;
  seed[StoredSettings::IS_PREFACE_SHOWN] = 1;
  seed[StoredSettings::MAX_LEVEL_COMPLETED] = -2;
  // A day solved before, which no kill may lose.
  seed[StoredSettings::DAILY_RECORD] = std::string("pivora-daily/1 2027-02-28:33:3:s-");
  writeFile(file, Store::serialize(seed));
  const DailyPuzzle today = DailyPuzzle::of(kDay);
  const std::vector<int32_t>& cells = today.state.cells;
  std::mt19937 rng(20270301);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto turns = [&](int n) {
    std::string s;
    for (; n > 0; --n)
      s += "tap-object Disc " +
           std::to_string(cells[static_cast<size_t>(pick(static_cast<int>(cells.size())))]) +
           "\nframes 6\n";
    return s;
  };

  // How long a launch takes here: kills land anywhere in it.
  long window = 0;  // microseconds
  {
    writeFile(script, dailyScript(kDay, turns(12) + "quit\n"));
    TempDir probe;
    fs::create_directories(probe.path() / "data");
    writeFile(probe.path() / "data" / "settings.txt", Store::serialize(seed));
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = startGame(probe.path() / "data", script, out, err);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitBounded(pid, 60).has_value()) << readFile(err);
    ASSERT_EQ(errorLines(readFile(err)), 0) << readFile(err);
    window = std::max<long>(20000, std::chrono::duration_cast<std::chrono::microseconds>(
                                       std::chrono::steady_clock::now() - t0)
                                           .count() *
                                       13 / 10);
  }

  int cameBack = 0, killedBeforeATurn = 0;
  for (int k = 0; k < dailyKillCount(); ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    writeFile(script, dailyScript(kDay, turns(4 + pick(8)) + "frames 1000000\n"));
    const pid_t pid = startGame(data, script, out, err);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<long>(0, window)(rng)));
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) {
      ASSERT_EQ(kill(pid, SIGKILL), 0);
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
    }
    EXPECT_EQ(errorLines(readFile(err)), 0) << readFile(err);
    const std::optional<SavedLevel> kept = keptIn(storeOf(file));
    if (kept) {
      EXPECT_EQ(misfitOfDay(*kept, today), "") << kept->encode();
    }

    // The same day: the daily as it was left, played on with one more turn.
    writeFile(script, dailyScript(kDay, "tap-object Disc " + std::to_string(cells[0]) +
                                            "\nframes 8\nquit\n"));
    ASSERT_TRUE(waitBounded(startGame(data, script, out, err), 60).has_value());
    EXPECT_EQ(errorLines(readFile(err)), 0) << readFile(err);
    const Values after = storeOf(file);
    const std::optional<SavedLevel> now = keptIn(after);
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(misfitOfDay(*now, today), "") << now->encode();
    EXPECT_EQ(now->moves, (kept ? kept->moves : 0) + 1) << "played on from where it was";
    if (kept) {
      ++cameBack;
    } else {
      ++killedBeforeATurn;
    }
    EXPECT_NE(std::get<std::string>(after.at(StoredSettings::DAILY_RECORD)).find("2027-02-28"),
              std::string::npos);
  }

  // The next day: that day's daily, the one in progress dropped without a word.
  writeFile(script,
            dailyScript(kDay + 1, "tap-object Disc " +
                                      std::to_string(DailyPuzzle::of(kDay + 1).state.cells[0]) +
                                      "\nframes 8\nquit\n"));
  ASSERT_TRUE(waitBounded(startGame(data, script, out, err), 60).has_value());
  EXPECT_EQ(errorLines(readFile(err)), 0) << readFile(err);
  const std::optional<SavedLevel> next = keptIn(storeOf(file));
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(misfitOfDay(*next, DailyPuzzle::of(kDay + 1)), "");
  EXPECT_EQ(next->moves, 1);

  std::cout << "daily durability: " << dailyKillCount() << " kills, " << cameBack
            << " relaunches found the daily kept, " << killedBeforeATurn
            << " were killed before a turn was kept\n";
  EXPECT_GT(cameBack, 0);
}

}  // namespace
}  // namespace pivora::test
