// The game killed at every replacement of its settings file, through a run of player actions:
// each relaunch finds the state that some whole action left, never a part of one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "assets/LevelCatalogue.h"
#include "engine/Store.h"
#include "puzzle/Board.h"
#include "puzzle/LevelModel.h"
#include "puzzle/SavedLevel.h"
#include "reliability/GameProcess.h"
#include "storage/StoredSettings.h"

namespace pivora::test {
namespace {

using SS = StoredSettings;

// World 0's level 5 is played and solved by taps, level 6 is restarted and then solved by the
// solver; world 0 stands at level 4 before.
constexpr int kPlayed = 5, kSolved = 6;

Board gridOf(int level) {
  const LevelModel m(content::levelCatalogue()[static_cast<size_t>(level)]);
  return Board(m.getRowCount(), m.getColumnCount(), m.GetDiscIndex());
}

// strace by its full path, or "" when this machine has none (scripts/setup --test installs it).
std::string straceProgram() {
  for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"}) {
    const std::string p = std::string(dir) + "/strace";
    if (::access(p.c_str(), X_OK) == 0) return p;
  }
  return "";
}

// The game killed as it enters its Nth rename, before that rename is made: the file then holds
// what the first N - 1 replacements wrote. (strace 6.1 injects no signal through its kernel
// filter, --seccomp-bpf, so every call stops in strace, which costs little in a headless run.)
Launch killedAtRename(const std::string& strace, int n) {
  Launch l;
  l.wrapper = {strace,         "-f",        "-qq",
               "-o",           "/dev/null", "-e",
               "trace=rename", "-e",        "inject=rename:signal=KILL:when=" + std::to_string(n)};
  // LeakSanitizer stops the process's threads with ptrace at exit, which a traced process cannot.
  l.env = {"ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"};
  return l;
}

const Values& seedValues() {
  static const Values v = [] {
    Values s;
    s[SS::GOOGLE_PLAY_REVIEW] = 1;
    s[SS::SESSION_COUNT] = 1;
    s[SS::IS_PREFACE_SHOWN] = 1;
    s[SS::MAX_LEVEL_COMPLETED] = -2;
    s[SS::SELECTED_LANG] = 0;
    s[SS::worldProgressKey(0)] = kPlayed - 1;
    return s;
  }();
  return v;
}

std::string toLevel(int level) {
  return "frames 3\ntap-object OpenWorldSelect\nframes 60\ntap-object World 1\n"
         "frames 60\ntap-object Level " +
         std::to_string(level) + "\nseconds 1.5\n";
}

std::string tap(int cell) { return "tap-object Disc " + std::to_string(cell) + "\nframes 6\n"; }

// The whole run: turns on level 5 with some taken back by each of undo's ways, the level solved
// by taps, then level 6: turns, a restart, turns, and the solver.
std::string actionScript(const SavedLevel& dealt) {
  std::string s = toLevel(kPlayed);
  std::map<int32_t, int32_t> turned;
  for (const SavedLevel::DiscState& d : dealt.discs) turned[d.cell] = d.initialRotaion;
  std::mt19937 rng(20270107);
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
  std::vector<int32_t> history;
  // The undo button acts once its press has played out.
  const char* undo[] = {"key backspace\nframes 6\n", "key ctrl+z\nframes 6\n",
                        "tap-object Undo\nframes 30\n"};
  for (int i = 0; i < 9; ++i) {
    if (i % 3 == 2 && !history.empty()) {
      s += undo[(i / 3) % 3];
      turned[history.back()] = (turned[history.back()] + 3) % 4;
      history.pop_back();
      continue;
    }
    const int32_t cell = dealt.discs[pick(dealt.discs.size())].cell;
    s += tap(cell);
    turned[cell] = (turned[cell] + 1) % 4;
    history.push_back(cell);
  }
  for (const auto& [cell, now] : turned)
    for (int n = (4 - now) % 4; n > 0; --n) s += tap(cell);
  s += "seconds 2\ntap-object NextLevel\nseconds 1.5\n";
  const std::vector<int> cells = gridOf(kSolved).cells();
  for (int i = 0; i < 3; ++i) s += tap(cells[pick(cells.size())]);
  s += "tap-object Restart\nseconds 1.5\n";
  for (int i = 0; i < 2; ++i) s += tap(cells[pick(cells.size())]);
  return s + "key space\nseconds 15\nquit\n";
}

std::optional<SavedLevel> keptIn(const Values& v) {
  const auto it = v.find(SS::LEVEL_IN_PROGRESS);
  if (it == v.end()) return std::nullopt;
  const std::string* text = std::get_if<std::string>(&it->second);
  if (!text || text->empty()) return std::nullopt;
  return SavedLevel::decode(*text, nullptr);
}

// Empty when the kept level stands as turns of the player (each disc at its deal plus its
// turns in undo's history) and, once the solver ran, of the solver (which turns discs home).
std::string notAfterTurns(const SavedLevel& s) {
  for (const SavedLevel::DiscState& d : s.discs) {
    const auto turns = std::count(s.history.begin(), s.history.end(), d.cell);
    const bool played = d.actualRotaion == (d.initialRotaion + turns) % 4;
    if (!played && !(s.solverRan && d.actualRotaion == 0))
      return "disc " + std::to_string(d.cell) + " stands at " + std::to_string(d.actualRotaion) +
             " after " + std::to_string(turns) + " turns from " + std::to_string(d.initialRotaion);
  }
  return {};
}

// What is wrong with a state no whole action leaves, or "".
std::string notAnActionsState(const Values& now, const Values& done) {
  const int progress = intOf(now, SS::worldProgressKey(0)).value_or(-9);
  if (progress < kPlayed - 1 || progress > kSolved) return "world 0 at " + std::to_string(progress);
  // The player's solve writes the progress, both figures of the best and clears the level.
  const bool moves = now.count(SS::bestMovesKey(0, kPlayed)) != 0;
  const bool stars = now.count(SS::bestStarsKey(0, kPlayed)) != 0;
  if (moves != (progress >= kPlayed) || stars != (progress >= kPlayed))
    return "world 0 at " + std::to_string(progress) + " with best moves " + (moves ? "" : "not ") +
           "kept and best stars " + (stars ? "" : "not ") + "kept";
  for (const std::string& key : {SS::bestMovesKey(0, kPlayed), SS::bestStarsKey(0, kPlayed)}) {
    if (moves && now.at(key) != done.at(key)) return key + " differs from the run's";
  }
  if (now.count(SS::bestMovesKey(0, kSolved)) || now.count(SS::bestStarsKey(0, kSolved)))
    return "a best for the level the solver solved";
  const std::optional<SavedLevel> kept = keptIn(now);
  const auto text = now.find(SS::LEVEL_IN_PROGRESS);
  if (text != now.end() && !kept && !std::get<std::string>(text->second).empty())
    return "an unreadable level in progress";
  if (kept) {
    const int expected = progress == kPlayed - 1 ? kPlayed : progress == kPlayed ? kSolved : -1;
    if (kept->world != 0 || kept->level != expected)
      return "level " + std::to_string(kept->level) + " kept at world 0's " +
             std::to_string(progress);
    if (const std::string misfit = kept->misfit(gridOf(kept->level)); !misfit.empty())
      return "the kept level does not fit: " + misfit;
    if (kept->level == kPlayed && kept->solverRan) return "the solver's mark on level 5";
    if (const std::string why = notAfterTurns(*kept); !why.empty()) return why;
  }
  for (const auto& [key, value] : now) {
    if (key == SS::SESSION_COUNT || key == SS::LEVEL_IN_PROGRESS ||
        key == SS::worldProgressKey(0) || key.rfind(SS::BEST_MOVES_PREFIX, 0) == 0 ||
        key.rfind(SS::BEST_STARS_PREFIX, 0) == 0)
      continue;
    const auto seeded = seedValues().find(key);
    if (seeded == seedValues().end() || seeded->second != value) return "the key " + key + " moved";
  }
  const int launches = intOf(now, SS::SESSION_COUNT).value_or(-1);
  if (launches != 1 && launches != 2) return "session_count " + std::to_string(launches);
  if (launches == 1 && now != seedValues()) return "a write before the launch was counted";
  return {};
}

// A private data folder, the game run on it, and the run killed at each of its renames in turn.
class ActionDurability : public ::testing::Test {
 protected:
  void SetUp() override {
    strace_ = straceProgram();
    ASSERT_FALSE(strace_.empty()) << "this test needs strace (scripts/setup --test installs it)";
    // Can this machine trace at all (a container may forbid ptrace)?
    fresh(seedValues());
    const auto traced = run("frames 1\n", killedAtRename(strace_, 1000));
    if (!traced || !WIFEXITED(*traced) || WEXITSTATUS(*traced) != 0)
      GTEST_SKIP() << "strace cannot trace the game here:\n" << readFile(err_);
  }

  void fresh(const Values& seed) {
    fs::remove_all(data_);
    fs::create_directories(data_);
    writeFile(file_, Store::serialize(seed));
  }
  Values stored() {
    std::string reason;
    auto v = Store::parse(readFile(file_), &reason);
    if (!v) ADD_FAILURE() << "the settings file is damaged: " << reason;
    return v.value_or(Values{});
  }
  std::string errors() { return readFile(err_); }
  std::optional<int> run(const std::string& text, const Launch& how = {}) {
    writeFile(script_, text);
    const pid_t pid = startGame(data_, script_, tmp_.path() / "out.txt", err_, how);
    if (pid <= 0) return std::nullopt;
    return waitBounded(pid, 240);
  }
  static bool endedWell(const std::optional<int>& status) {
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
  }

  // Runs `text` from `seed` whole, then once killed at each of its renames; `killed` judges the
  // settings each kill left. The settings of the whole run.
  template <typename Judge>
  Values killAtEveryRename(const Values& seed, const std::string& text, Judge killed) {
    fresh(seed);
    const auto whole = run(text);
    EXPECT_TRUE(endedWell(whole)) << errors() << text;
    EXPECT_EQ(errorLines(errors()), 0) << errors();
    const Values done = stored();
    for (int n = 1;; ++n) {
      SCOPED_TRACE("killed at rename " + std::to_string(n));
      if (n == 500) {
        ADD_FAILURE() << "the run never ends";
        break;
      }
      fresh(seed);
      const auto status = run(text, killedAtRename(strace_, n));
      if (!status) {
        ADD_FAILURE() << "hung";
        break;
      }
      EXPECT_EQ(errorLines(errors()), 0) << errors();
      if (WIFEXITED(*status)) {
        EXPECT_EQ(WEXITSTATUS(*status), 0) << errors();
        EXPECT_EQ(stored(), done) << "a run that renames fewer times than it did";
        break;
      }
      EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL) << errors();
      ++kills_;
      killed(stored(), done);
    }
    return done;
  }

  TempDir tmp_;
  fs::path data_ = tmp_.path() / "data", file_ = data_ / "settings.txt";
  fs::path script_ = tmp_.path() / "run.txt", err_ = tmp_.path() / "err.txt";
  std::string strace_;
  int kills_ = 0;
};

TEST_F(ActionDurability,
       KilledAtEveryRenameOfPlayUndoSolveRestartAndSolverARelaunchFindsAWholeAction) {
  // The deal of level 5 that every run below is dealt (the same seed, the same frames): one turn
  // keeps it.
  fresh(seedValues());
  ASSERT_TRUE(endedWell(run(toLevel(kPlayed) + tap(gridOf(kPlayed).cells()[0]) + "quit\n")));
  const std::optional<SavedLevel> dealt = keptIn(stored());
  ASSERT_TRUE(dealt.has_value()) << readFile(file_) << errors();

  int keptRelaunches = 0;
  const Values done = killAtEveryRename(
      seedValues(), actionScript(*dealt), [&](const Values& now, const Values& all) {
        EXPECT_EQ(notAnActionsState(now, all), "") << readFile(file_);
        // The relaunch reads it without a word, and a level kept there opens as it was kept.
        const std::optional<SavedLevel> kept = keptIn(now);
        EXPECT_TRUE(endedWell(run(kept ? toLevel(kept->level) + "quit\n" : "frames 3\nquit\n")))
            << errors();
        EXPECT_EQ(errorLines(errors()), 0) << errors();
        if (kept) {
          ++keptRelaunches;
          EXPECT_EQ(keptIn(stored()), kept) << "the relaunch did not put the kept level back";
        }
      });
  ASSERT_EQ(intOf(done, SS::worldProgressKey(0)), kSolved) << "the run solves both levels";
  EXPECT_EQ(notAnActionsState(done, done), "");
  std::cout << "action durability: " << kills_ << " kills, one at every rename of the run, "
            << keptRelaunches << " relaunches onto a kept level\n";
  EXPECT_GT(keptRelaunches, 0);
}

// The progress of the time before worlds is split into worlds 0 and 1 at the first launch that
// finds it: killed anywhere, a relaunch finds it split whole or not at all.
TEST_F(ActionDurability, KilledAtEveryRenameOfTheMigrationItIsWholeOrNotBegun) {
  Values old;
  old[SS::MAX_LEVEL_COMPLETED] = 150;
  old[SS::IS_PREFACE_SHOWN] = 1;
  old[SS::SESSION_COUNT] = 40;
  const Values done =
      killAtEveryRename(old, "frames 10\nquit\n", [&](const Values& now, const Values& all) {
        const bool begun = intOf(now, SS::MAX_LEVEL_COMPLETED) == -2 ||
                           now.count(SS::worldProgressKey(0)) || now.count(SS::worldProgressKey(1));
        for (const std::string& key : {std::string(SS::MAX_LEVEL_COMPLETED),
                                       SS::worldProgressKey(0), SS::worldProgressKey(1)}) {
          EXPECT_EQ(intOf(now, key), begun ? intOf(all, key) : intOf(old, key)) << key;
        }
        // And the next launch goes on from there to the same end.
        EXPECT_TRUE(endedWell(run("frames 10\nquit\n"))) << errors();
        for (const std::string& key : {SS::worldProgressKey(0), SS::worldProgressKey(1)})
          EXPECT_EQ(intOf(stored(), key), intOf(all, key)) << key;
      });
  EXPECT_EQ(intOf(done, SS::worldProgressKey(0)), 99);
  EXPECT_EQ(intOf(done, SS::worldProgressKey(1)), 51);
  std::cout << "migration durability: " << kills_ << " kills, one at every rename of the launch\n";
  EXPECT_GT(kills_, 1);
}

}  // namespace
}  // namespace pivora::test
