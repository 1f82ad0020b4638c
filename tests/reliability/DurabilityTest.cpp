// The settings file survives the game being killed mid-write, and a damaged file costs one error
// line.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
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

// The script of one launch, from the main menu: `nightMode` toggles night mode over and over;
// otherwise it opens the next open level of the first unfinished world and completes level
// after level with the solver and the popup's "NextLevel", stopping short of the world's end.
std::string launchScript(bool nightMode, const Values& stored) {
  std::string s = "frames 3\n";
  if (nightMode) {
    for (int i = 0; i < 4000; ++i) s += "tap-object NightMode\nframes 7\n";
    return s;
  }
  int world = 0;
  while (world < 4 && intOf(stored, StoredSettings::worldProgressKey(world)).value_or(-1) >= 98)
    ++world;
  const int done = intOf(stored, StoredSettings::worldProgressKey(world)).value_or(-1);
  const int next = std::min(done + 1, 99);
  s += "frames 30\ntap-object OpenWorldSelect\nframes 90\ntap-object World " +
       std::to_string(world + 1) + "\nframes 90\n";
  // Level select opens on the page of the highest completed level; 40 tiles a page.
  for (int page = std::max(done, 0) / 40; page < next / 40; ++page) s += "key right\nframes 40\n";
  s += "tap-object Level " + std::to_string(next) + "\nframes 90\n";
  for (int level = next; level < 98; ++level)
    s += "key space\nseconds 40\ntap-object NextLevel\nframes 60\n";
  return s + "frames 1000000\n";
}

int killCount() {
  if (const char* v = std::getenv("PIVORA_KILLS")) return std::max(1, std::atoi(v));
  return 200;
}

// The line a second copy of the game leaves when it finds the folder taken.
constexpr const char* kTakenLine = "another copy of the game is using the data folder";

// Launches that toggle night mode or complete levels, each killed at a random moment, often in
// the middle of one of their writes. With two copies, both start at once on the folder: one
// plays, the other says the folder is taken and ends by itself, or both are killed first.
void killAtRandom(int copies, int kills, unsigned seed) {
  TempDir tmp;
  const fs::path data = tmp.path() / "data";
  const fs::path file = data / "settings.txt";
  const fs::path script = tmp.path() / "launch.txt";
  // A known starting point: past the first run, the night-mode explanation and the rating
  // prompt (which would cover the menu on some launches).
  fs::create_directories(data);
  Values seedValues;
  seedValues[StoredSettings::GOOGLE_PLAY_REVIEW] = 1;
  seedValues[StoredSettings::SESSION_COUNT] = 1;
  seedValues[StoredSettings::IS_PREFACE_SHOWN] = 1;
  seedValues[StoredSettings::IS_NIGHT_MODE_INFO_POPUP_SHOWN] = 1;
  seedValues[StoredSettings::MAX_LEVEL_COMPLETED] = -2;
  seedValues[StoredSettings::worldProgressKey(0)] = 4;
  seedValues[StoredSettings::worldProgressKey(1)] = -1;
  seedValues[StoredSettings::IS_NIGHT_MODE] = 0;
  seedValues[StoredSettings::SELECTED_LANG] = 0;
  writeFile(file, Store::serialize(seedValues));

  auto startsWith = [](const std::string& t, const char* prefix) {
    return t.rfind(prefix, 0) == 0;
  };
  // How long `copies` launches started at once take here to count the launch (the slowest of
  // three): kills land from before the store is opened to twice as far again into the write
  // loop, on a fast machine or a loaded one (a fixed window once left a sanitized pair on two
  // busy cores counting 5 launches in 100, and could leave it none).
  long window = 150000;  // microseconds
  for (int probe = 0; probe < 3; ++probe) {
    TempDir dir;
    fs::create_directories(dir.path() / "data");
    writeFile(dir.path() / "data" / "settings.txt", Store::serialize(seedValues));
    writeFile(dir.path() / "launch.txt", launchScript(true, seedValues));
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<pid_t> pids;
    for (int c = 0; c < copies; ++c) {
      pids.push_back(startGame(dir.path() / "data", dir.path() / "launch.txt", dir.path() / "out",
                               dir.path() / ("err" + std::to_string(c))));
      ASSERT_GT(pids.back(), 0) << "cannot start " << PIVORA_EXE;
    }
    bool counted = false;
    for (int i = 0; i < 6000 && !counted; ++i) {
      const auto v = Store::parse(readFile(dir.path() / "data" / "settings.txt"), nullptr);
      counted = v && intOf(*v, StoredSettings::SESSION_COUNT) ==
                         *intOf(seedValues, StoredSettings::SESSION_COUNT) + 1;
      if (!counted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto spent = std::chrono::steady_clock::now() - t0;
    for (pid_t pid : pids) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    ASSERT_TRUE(counted) << "no launch was counted: " << readFile(dir.path() / "err0");
    window = std::max<long>(
        window, 3 * std::chrono::duration_cast<std::chrono::microseconds>(spent).count());
  }
  std::mt19937 rng(seed);
  int launchesCounted = 0, toggled = 0, levelsStored = 0, refused = 0;
  Values before = seedValues;
  for (int k = 0; k < kills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    const bool nightMode = k % 2 == 0;
    writeFile(script, launchScript(nightMode, before));
    // Now and then a half-written temporary file from an earlier crash lies beside it: the game
    // must neither read it nor trip over it.
    if (k % 10 == 5)
      writeFile(data / "settings.txt.tmp", "int \"session_count\" 999\nint \"is_night");
    std::vector<pid_t> pids;
    std::vector<fs::path> errs;
    for (int c = 0; c < copies; ++c) {
      errs.push_back(tmp.path() / ("err" + std::to_string(c) + ".txt"));
      pids.push_back(startGame(data, script, tmp.path() / "out.txt", errs.back()));
      ASSERT_GT(pids.back(), 0) << "cannot start " << PIVORA_EXE;
    }
    // From before the store is opened to a good many writes into the loop.
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<long>(0, window)(rng)));
    int playing = 0;
    for (int c = 0; c < copies; ++c) {
      int status = 0;
      const bool ended = waitpid(pids[c], &status, WNOHANG) == pids[c];
      if (!ended) {
        ASSERT_EQ(kill(pids[c], SIGKILL), 0);
        ASSERT_EQ(waitpid(pids[c], &status, 0), pids[c]);
      }
      const std::string err = readFile(errs[c]);
      EXPECT_EQ(errorLines(err), 0) << err;
      if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        ++playing;
      } else {
        // Only a copy that found the folder taken ends by itself.
        EXPECT_TRUE(copies > 1 && WIFEXITED(status) && WEXITSTATUS(status) == 1 &&
                    err.find(kTakenLine) != std::string::npos)
            << "the game ended before it was killed:\n"
            << err;
        ++refused;
      }
    }
    EXPECT_GE(playing, 1);

    // The file, not a temporary one beside it, and whole.
    ASSERT_TRUE(fs::is_regular_file(file));
    std::string reason;
    const auto after = Store::parse(readFile(file), &reason);
    ASSERT_TRUE(after.has_value()) << reason << "\n" << readFile(file);
    int temporaries = 0;
    for (const auto& entry : fs::directory_iterator(data)) {
      const std::string name = entry.path().filename().string();
      // A killed writer's temporary stays until the next launch clears it.
      if (startsWith(name, "settings.txt.tmp-")) {
        ++temporaries;
        continue;
      }
      EXPECT_TRUE(name == "settings.txt" || name == "settings.txt.lock" ||
                  name == "settings.txt.tmp")
          << "stray file " << name;
    }
    EXPECT_LE(temporaries, 1);

    // No key lost; each holds its old value or one a write of this launch gives it. The launch
    // is counted before anything else is written, so nothing else moves without it.
    const Values& now = *after;
    for (const auto& [key, value] : before) EXPECT_TRUE(now.count(key)) << key << " was lost";
    for (const auto& [key, value] : now) {
      const auto old = before.find(key);
      const int v = intOf(now, key).value_or(-100);
      if (key == StoredSettings::SESSION_COUNT) continue;
      if (key == StoredSettings::LEVEL_IN_PROGRESS) {
        // The solver's turns keep the level in progress; whole, or cleared.
        const auto* text = std::get_if<std::string>(&value);
        std::string why;
        EXPECT_TRUE(text && (text->empty() || SavedLevel::decode(*text, &why))) << why;
        continue;
      }
      if (key == StoredSettings::IS_NIGHT_MODE) {
        EXPECT_TRUE(v == 0 || v == 1) << key << " " << v;
      } else if (startsWith(key, StoredSettings::MAX_LEVEL_COMPLETED_WORLD_PREFIX)) {
        const int was = old == before.end() ? -1 : intOf(before, key).value_or(-1);
        EXPECT_TRUE(v >= was && v <= 99) << key << " " << was << " -> " << v;
        if (v > was) levelsStored += v - was;
      } else if (startsWith(key, StoredSettings::LEVEL_COMPLETE_RATE_PREFIX) ||
                 key == StoredSettings::LEVEL_10_RATE) {
        EXPECT_EQ(v, 1) << key;
      } else {
        ASSERT_NE(old, before.end()) << "new key " << key;
        EXPECT_EQ(value, old->second) << key;
      }
    }
    // One launch at most, however many copies were started.
    const int oldCount = *intOf(before, StoredSettings::SESSION_COUNT);
    const int newCount = intOf(now, StoredSettings::SESSION_COUNT).value_or(-1);
    ASSERT_TRUE(newCount == oldCount || newCount == oldCount + 1)
        << "session_count " << oldCount << " -> " << newCount;
    if (newCount == oldCount) {
      EXPECT_EQ(now, before) << "a write landed before the launch was counted";
    } else {
      ++launchesCounted;
      toggled +=
          intOf(now, StoredSettings::IS_NIGHT_MODE) != intOf(before, StoredSettings::IS_NIGHT_MODE)
              ? 1
              : 0;
    }
    before = now;
  }
  std::cout << "durability, " << copies << (copies == 1 ? " copy: " : " copies: ") << kills
            << " kills within " << window / 1000 << " ms survived, " << launchesCounted
            << " launches counted, " << toggled << " with night mode toggled, " << levelsStored
            << " level completions stored";
  if (copies > 1) std::cout << ", " << refused << " copies found the folder taken";
  std::cout << "\n";
  // The kill window reaches into the write loops, not only the start-up.
  EXPECT_GT(launchesCounted, 0);
  if (copies > 1) {
    EXPECT_GT(refused, 0);
  }
}

TEST(SettingsDurability, KilledAtRandomMomentsTheFileHoldsTheStateBeforeOrAfterAWrite) {
  killAtRandom(1, killCount(), 20261223);
}

TEST(SettingsDurability, TwoCopiesStartedOnOneFolderAndKilledLeaveOneWholeFile) {
  killAtRandom(2, std::max(1, killCount() / 2), 20261224);
}

// The level the kill test plays: world 0, level 5 (8 discs on a 4 x 4 grid), opened as a player
// does once level 4 is done.
constexpr int kKilledLevel = 5;

Board killedLevelGrid() {
  const LevelModel m(content::levelCatalogue()[kKilledLevel]);
  return Board(m.getRowCount(), m.getColumnCount(), m.GetDiscIndex());
}

// A level in progress as a run of completed turns leaves it: undo's turns are the player's turns
// not yet taken back, so each disc stands its dealt turn plus its turns in that history, and the
// moves count them.
std::string notAfterCompletedTurns(const SavedLevel& s) {
  if (s.solverRan) return "the solver ran";
  if (s.moves != static_cast<int32_t>(s.history.size()))
    return std::to_string(s.moves) + " moves with " + std::to_string(s.history.size()) +
           " turns to undo";
  for (const SavedLevel::DiscState& d : s.discs) {
    const auto turns = std::count(s.history.begin(), s.history.end(), d.cell);
    if (d.actualRotaion != (d.initialRotaion + turns) % 4)
      return "disc " + std::to_string(d.cell) + " stands at " + std::to_string(d.actualRotaion) +
             " after " + std::to_string(turns) + " turns from " + std::to_string(d.initialRotaion);
  }
  return {};
}

// One launch's script: to the level through world and level select, then turns. A level kept
// from before is played home (with turns taken back by undo on the way); a fresh deal gets
// turns at random. Then it idles until it is killed (or, with `quit`, ends).
std::string levelScript(const std::optional<SavedLevel>& kept, std::mt19937& rng, bool quit) {
  std::string s =
      "frames 3\ntap-object OpenWorldSelect\nframes 60\ntap-object World 1\n"
      "frames 60\ntap-object Level " +
      std::to_string(kKilledLevel) + "\nseconds 1.5\n";
  const Board grid = killedLevelGrid();
  const std::vector<int>& cells = grid.cells();
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto turn = [&](int cell) { s += "tap-object Disc " + std::to_string(cell) + "\nframes 6\n"; };
  auto wasted = [&] {
    // A turn and its undo, by one of undo's three ways.
    turn(cells[static_cast<size_t>(pick(static_cast<int>(cells.size())))]);
    const char* undo[] = {"key backspace\n", "key ctrl+z\n", "tap-object Undo\nframes 6\n"};
    s += undo[pick(3)];
    s += "frames 6\n";
  };
  if (kept) {
    for (const SavedLevel::DiscState& d : kept->discs) {
      for (int n = (4 - d.actualRotaion) % 4; n > 0; --n) {
        if (pick(3) == 0) wasted();
        turn(d.cell);
      }
    }
  } else {
    for (int n = 5 + pick(20); n > 0; --n) {
      if (pick(4) == 0) {
        wasted();
      } else {
        turn(cells[static_cast<size_t>(pick(static_cast<int>(cells.size())))]);
      }
    }
  }
  return s + (quit ? "quit\n" : "frames 1000000\n");
}

int levelKillCount() {
  if (const char* v = std::getenv("PIVORA_LEVEL_KILLS")) return std::max(1, std::atoi(v));
  return 50;
}

TEST(LevelDurability, KilledMidLevelEveryRelaunchFindsItAsAfterATurnOrDealsAfresh) {
  TempDir tmp;
  const fs::path data = tmp.path() / "data";
  const fs::path file = data / "settings.txt";
  const fs::path script = tmp.path() / "launch.txt";
  const fs::path out = tmp.path() / "out.txt", err = tmp.path() / "err.txt";
  fs::create_directories(data);
  Values seedValues;
  seedValues[StoredSettings::GOOGLE_PLAY_REVIEW] = 1;
  seedValues[StoredSettings::SESSION_COUNT] = 1;
  seedValues[StoredSettings::IS_PREFACE_SHOWN] = 1;
  seedValues[StoredSettings::MAX_LEVEL_COMPLETED] = -2;
  seedValues[StoredSettings::worldProgressKey(0)] = kKilledLevel - 1;
  writeFile(file, Store::serialize(seedValues));
  const std::string movesKey = StoredSettings::bestMovesKey(0, kKilledLevel);
  const std::string starsKey = StoredSettings::bestStarsKey(0, kKilledLevel);
  std::mt19937 rng(20261231);

  // How long a launch takes to play its turns here: kills land anywhere in it.
  long window = 0;  // microseconds
  {
    TempDir probe;
    fs::create_directories(probe.path() / "data");
    writeFile(probe.path() / "data" / "settings.txt", Store::serialize(seedValues));
    writeFile(probe.path() / "launch.txt", levelScript(std::nullopt, rng, true));
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = startGame(probe.path() / "data", probe.path() / "launch.txt", out, err);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitBounded(pid, 60).has_value()) << readFile(err);
    const auto spent = std::chrono::steady_clock::now() - t0;
    ASSERT_EQ(errorLines(readFile(err)), 0) << readFile(err);
    window = std::max<long>(
        20000, std::chrono::duration_cast<std::chrono::microseconds>(spent).count() * 13 / 10);
  }

  auto keptIn = [](const Values& v) -> std::optional<SavedLevel> {
    const auto it = v.find(StoredSettings::LEVEL_IN_PROGRESS);
    if (it == v.end()) return std::nullopt;
    const std::string* text = std::get_if<std::string>(&it->second);
    if (!text || text->empty()) return std::nullopt;
    return SavedLevel::decode(*text, nullptr);
  };
  Values before = seedValues;
  int restored = 0, fresh = 0, solved = 0;
  for (int k = 0; k < levelKillCount(); ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    const std::optional<SavedLevel> was = keptIn(before);
    writeFile(script, levelScript(was, rng, false));
    const pid_t pid = startGame(data, script, out, err);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<long>(0, window)(rng)));
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) {
      ASSERT_EQ(kill(pid, SIGKILL), 0);
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
    }
    // No error line at all: every write was whole, so nothing kept is ever dropped.
    EXPECT_EQ(errorLines(readFile(err)), 0) << readFile(err);

    std::string reason;
    const auto after = Store::parse(readFile(file), &reason);
    ASSERT_TRUE(after.has_value()) << reason;
    const Values& now = *after;
    for (const auto& [key, value] : before) EXPECT_TRUE(now.count(key)) << key << " was lost";
    // Progress and the best only ever improve.
    EXPECT_GE(intOf(now, StoredSettings::worldProgressKey(0)).value_or(-9),
              intOf(before, StoredSettings::worldProgressKey(0)).value_or(-9));
    if (const auto m = intOf(before, movesKey)) {
      EXPECT_LE(intOf(now, movesKey).value_or(-1), *m);
    }
    if (const auto st = intOf(before, starsKey)) {
      EXPECT_GE(intOf(now, starsKey).value_or(-1), *st);
    }
    if (intOf(now, movesKey) != intOf(before, movesKey)) ++solved;

    const auto it = now.find(StoredSettings::LEVEL_IN_PROGRESS);
    if (it != now.end()) {
      const std::string* text = std::get_if<std::string>(&it->second);
      ASSERT_NE(text, nullptr);
      if (!text->empty()) {
        std::string why;
        const auto s = SavedLevel::decode(*text, &why);
        ASSERT_TRUE(s.has_value()) << why << "\n" << *text;
        EXPECT_EQ(s->world, 0);
        EXPECT_EQ(s->level, kKilledLevel);
        EXPECT_EQ(s->misfit(killedLevelGrid()), "");
        EXPECT_EQ(notAfterCompletedTurns(*s), "") << *text;
        if (was) {
          // Played on from where it was: the same deal, whatever turns came since.
          for (size_t i = 0; i < s->discs.size() && i < was->discs.size(); ++i) {
            EXPECT_EQ(s->discs[i].pieColor, was->discs[i].pieColor) << "disc " << i;
            EXPECT_EQ(s->discs[i].initialRotaion, was->discs[i].initialRotaion) << "disc " << i;
          }
          if (*s != *was) ++restored;
        } else {
          ++fresh;
        }
      }
    }
    before = now;
  }
  std::cout << "level durability: " << levelKillCount() << " kills survived, " << restored
            << " relaunches played on a kept level, " << fresh << " fresh deals kept, " << solved
            << " solves that improved the best\n";
  EXPECT_GT(restored, 0);
  EXPECT_GT(fresh, 0);
}

// What the kept-aside entry is: the damaged file itself, or the thing that stood in its place.
enum class Aside { File, Folder, Pipe, Link };

struct DamageCase {
  const char* name;
  // Makes the damage at `file`; returns the bytes the kept-aside file must hold, or the target
  // of a kept-aside link.
  std::string (*make)(const fs::path& file);
  Aside aside = Aside::File;
  bool needsPermissions = false;
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

const std::string kGood =
    "# Pivora settings: one key per line (type, key, value)\n"
    "int \"IsPrefaceShown\" 1\n"
    "int \"max_level_completed_world_prefix0\" 42\n"
    "int \"session_count\" 7\n";

const DamageCase kDamage[] = {
    {"Truncated",
     [](const fs::path& f) {
       const std::string cut =
           kGood.substr(0, kGood.size() - 3);  // "session_count" loses its last digit and newline
       writeFile(f, cut);
       return cut;
     }},
    {"RandomBytes",
     [](const fs::path& f) {
       std::mt19937 rng(99);
       std::string bytes = "int \"x\" \x01\xff\n";  // the first line alone is already unreadable
       for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(rng() & 0xFF);
       writeFile(f, bytes);
       return bytes;
     }},
    {"Huge",
     [](const fs::path& f) {
       // Valid lines, but more of them than any settings file the game writes.
       std::string big;
       const std::string line =
           "# padding padding padding padding padding padding padding padding\n";
       while (big.size() <= Store::kMaxFileSize) big += line;
       writeFile(f, big);
       return big;
     }},
    {"CutAtALineEnd",
     [](const fs::path& f) {
       // Whole lines, but fewer than the header of a file the game writes counts.
       const std::string whole = Store::serialize(*Store::parse(kGood, nullptr));
       const std::string cut = whole.substr(0, whole.find("int \"session_count\""));
       writeFile(f, cut);
       return cut;
     }},
    {"Empty",
     [](const fs::path& f) {
       writeFile(f, "");
       return std::string();
     }},
    {"FolderInItsPlace",
     [](const fs::path& f) {
       fs::create_directories(f / "inside");
       return std::string();
     },
     Aside::Folder},
    {"PipeInItsPlace",
     [](const fs::path& f) {
       // Opened as it stands, a pipe with no writer would hold the launch for ever.
       if (mkfifo(f.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
       return std::string();
     },
     Aside::Pipe},
    {"LinkToAnEndlessDevice",
     [](const fs::path& f) {
       // Read to its end, /dev/zero fills the memory; its size says 0.
       fs::create_symlink("/dev/zero", f);
       return std::string("/dev/zero");
     },
     Aside::Link},
    {"NoPermission",
     [](const fs::path& f) {
       writeFile(f, kGood);
       fs::permissions(f, fs::perms::none);
       return kGood;
     },
     Aside::File, true},
};

class DamagedSettings : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedSettings, OneErrorLineTheFileKeptAsideAndAPlayableGameFromDefaults) {
  const DamageCase& c = GetParam();
  TempDir tmp;
  const fs::path data = tmp.path() / "data";
  fs::create_directories(data);
  const fs::path file = data / "settings.txt";
  const std::string damaged = c.make(file);
  // Root reads any file: the game then runs as "nobody", owning its folder but not the file.
  std::optional<std::pair<uid_t, gid_t>> as;
  if (c.needsPermissions && geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody)
      GTEST_SKIP()
          << "running as root with no user \"nobody\" to drop to: permission bits would not bite";
    as = std::make_pair(nobody->pw_uid, nobody->pw_gid);
    for (const fs::path& p : {tmp.path(), data})
      ASSERT_EQ(chown(p.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    fs::permissions(tmp.path(), fs::perms::owner_all);
  }
  const fs::path script = tmp.path() / "play.txt";
  // Defaults mean a first launch: the tutorial; its back key goes on into a level.
  writeFile(
      script,
      "frames 5\nexpect-scene Tutorial\nframes 30\nkey escape\nframes 60\nexpect-scene Gameplay\nframes 30\n");
  const fs::path err = tmp.path() / "err.txt";
  if (as) {
    ASSERT_EQ(chown(script.c_str(), as->first, as->second), 0);
  }
  const pid_t pid = startGame(data, script, tmp.path() / "out.txt", err, as);
  ASSERT_GT(pid, 0);
  const std::optional<int> ended = waitBounded(pid, 120);
  ASSERT_TRUE(ended.has_value()) << "the game hung:\n" << readFile(err);
  const int status = *ended;
  const std::string errText = readFile(err);
  if (as && WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    GTEST_SKIP() << "the user \"nobody\" cannot run " << PIVORA_EXE
                 << " (a folder on its path is closed to other users)";
  }
  ASSERT_TRUE(WIFEXITED(status)) << errText;
  EXPECT_EQ(WEXITSTATUS(status), 0) << errText;
  EXPECT_EQ(errorLines(errText), 1) << errText;

  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(data)) {
    if (entry.path().filename().string().rfind("settings.txt.damaged-", 0) == 0)
      aside.push_back(entry.path());
  }
  ASSERT_EQ(aside.size(), 1u);
  switch (c.aside) {
    case Aside::Folder: EXPECT_TRUE(fs::is_directory(aside[0] / "inside")); break;
    case Aside::Pipe: EXPECT_TRUE(fs::is_fifo(fs::symlink_status(aside[0]))); break;
    case Aside::Link:
      ASSERT_TRUE(fs::is_symlink(fs::symlink_status(aside[0])));
      EXPECT_EQ(fs::read_symlink(aside[0]).string(), damaged);
      break;
    case Aside::File:
      fs::permissions(aside[0], fs::perms::owner_read | fs::perms::owner_write,
                      fs::perm_options::add);
      EXPECT_EQ(readFile(aside[0]), damaged);
      break;
  }
  // The new file is the fresh game's: one launch, nothing of the damaged one.
  std::string reason;
  const auto fresh = Store::parse(readFile(file), &reason);
  ASSERT_TRUE(fresh.has_value()) << reason;
  EXPECT_EQ(intOf(*fresh, StoredSettings::SESSION_COUNT), 1);
  EXPECT_NE(intOf(*fresh, StoredSettings::worldProgressKey(0)), 42);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSettings, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder the game may read but not write (as root, the game runs as "nobody" on a folder of
// root's): one error line that says the folder is read-only, whether a lock file was left there
// or not, and the game plays on with the file as it was.
TEST(SettingsDurability, AReadOnlyFolderSaysItIsReadOnlyOnce) {
  for (const bool lockLeft : {false, true}) {
    SCOPED_TRACE(lockLeft ? "a lock file left in it" : "no lock file");
    TempDir tmp;
    const fs::path data = tmp.path() / "data";
    fs::create_directories(data);
    writeFile(data / "settings.txt", kGood);
    if (lockLeft) writeFile(data / "settings.txt.lock", "");
    std::optional<std::pair<uid_t, gid_t>> as;
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (!nobody) GTEST_SKIP() << "running as root with no user \"nobody\" to drop to";
      as = std::make_pair(nobody->pw_uid, nobody->pw_gid);
      ASSERT_EQ(chown(tmp.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    } else {
      fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const fs::path script = tmp.path() / "play.txt";
    writeFile(script, "frames 5\nstore-int probe 3\nframes 5\nstore-int probe 4\nframes 5\n");
    const fs::path err = tmp.path() / "err.txt";
    const pid_t pid = startGame(data, script, tmp.path() / "out.txt", err, as);
    ASSERT_GT(pid, 0);
    const std::optional<int> status = waitBounded(pid, 120);
    ASSERT_TRUE(status.has_value()) << "the game hung:\n" << readFile(err);
    if (as && WIFEXITED(*status) && WEXITSTATUS(*status) == 127)
      GTEST_SKIP() << "the user \"nobody\" cannot run " << PIVORA_EXE;
    ASSERT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << readFile(err);
    const std::string errText = readFile(err);
    EXPECT_EQ(errorLines(errText), 1) << errText;
    EXPECT_NE(errText.find("the folder " + data.string() + " is read-only"), std::string::npos)
        << errText;
    EXPECT_EQ(readFile(data / "settings.txt"), kGood);
  }
}

// Things planted in the data folder by anyone who may write there: the game neither follows a
// link at its temporary name nor waits on a pipe there, writes through a link at the settings
// path to the file it leads to, leaves a link to nothing (or a loop) alone with one line, and
// sets aside what stands at its lock's name with one line and saves as ever.
struct Planted {
  const char* name;
  void (*plant)(const fs::path& root, const fs::path& data);
  int errorLines;
  void (*check)(const fs::path& root, const fs::path& data);
};
void PrintTo(const Planted& c, std::ostream* out) { *out << c.name; }

// The launch's write reached the file, the lock is a file of the game's own, and what stood in
// its place was kept aside as it was.
void savedWithTheLockSetAside(const fs::path& data, fs::file_type aside) {
  const auto v = Store::parse(readFile(data / "settings.txt"), nullptr);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(intOf(*v, "probe"), 3);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "settings.txt.lock")));
  std::vector<fs::path> kept;
  for (const auto& e : fs::directory_iterator(data)) {
    if (e.path().filename().string().rfind("settings.txt.lock.damaged-", 0) == 0)
      kept.push_back(e.path());
  }
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(fs::symlink_status(kept[0]).type(), aside);
}

const Planted kPlanted[] = {
    {"LinkAtTheLockName",
     [](const fs::path& root, const fs::path& data) {
       writeFile(root / "victim", "precious\n");
       fs::create_symlink(root / "victim", data / "settings.txt.lock");
     },
     1,
     [](const fs::path& root, const fs::path& data) {
       EXPECT_EQ(readFile(root / "victim"), "precious\n");
       savedWithTheLockSetAside(data, fs::file_type::symlink);
     }},
    {"PipeAtTheLockName",
     [](const fs::path&, const fs::path& data) {
       ASSERT_EQ(mkfifo((data / "settings.txt.lock").c_str(), 0644), 0);
     },
     1,
     [](const fs::path&, const fs::path& data) {
       savedWithTheLockSetAside(data, fs::file_type::fifo);
     }},
    {"FolderAtTheLockName",
     [](const fs::path&, const fs::path& data) {
       fs::create_directories(data / "settings.txt.lock" / "inside");
     },
     1,
     [](const fs::path&, const fs::path& data) {
       savedWithTheLockSetAside(data, fs::file_type::directory);
     }},
    {"LinkAtTheTemporaryName",
     [](const fs::path& root, const fs::path& data) {
       writeFile(root / "victim", "precious\n");
       fs::create_symlink(root / "victim", data / "settings.txt.tmp");
     },
     0,
     [](const fs::path& root, const fs::path& data) {
       EXPECT_EQ(readFile(root / "victim"), "precious\n");
       EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "settings.txt")));
     }},
    {"PipeAtTheTemporaryName",
     [](const fs::path&, const fs::path& data) {
       ASSERT_EQ(mkfifo((data / "settings.txt.tmp").c_str(), 0644), 0);
     },
     0,
     [](const fs::path&, const fs::path& data) {
       EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "settings.txt")));
     }},
    {"LinkToAFileElsewhere",
     [](const fs::path& root, const fs::path& data) {
       fs::create_directories(root / "elsewhere");
       writeFile(root / "elsewhere" / "real.txt", kGood);
       fs::create_symlink(root / "elsewhere" / "real.txt", data / "settings.txt");
     },
     0,
     [](const fs::path& root, const fs::path& data) {
       EXPECT_TRUE(fs::is_symlink(fs::symlink_status(data / "settings.txt")));
       const auto v = Store::parse(readFile(root / "elsewhere" / "real.txt"), nullptr);
       ASSERT_TRUE(v.has_value());
       EXPECT_EQ(intOf(*v, StoredSettings::SESSION_COUNT), 8);
       EXPECT_EQ(intOf(*v, "probe"), 3);
       // Beside it only its lock: the lock belongs to the file the settings live in.
       EXPECT_EQ(std::distance(fs::directory_iterator(root / "elsewhere"), {}), 2);
       EXPECT_TRUE(fs::is_regular_file(root / "elsewhere" / "real.txt.lock"));
     }},
    {"LinkToNothing",
     [](const fs::path& root, const fs::path& data) {
       fs::create_symlink(root / "unmounted" / "settings.txt", data / "settings.txt");
     },
     1,
     [](const fs::path& root, const fs::path& data) {
       EXPECT_EQ(fs::read_symlink(data / "settings.txt"), root / "unmounted" / "settings.txt");
       EXPECT_FALSE(fs::exists(root / "unmounted"));
     }},
    {"LoopOfLinks",
     [](const fs::path&, const fs::path& data) {
       fs::create_symlink(data / "settings.txt", data / "settings.txt");
     },
     1,
     [](const fs::path&, const fs::path& data) {
       EXPECT_EQ(fs::read_symlink(data / "settings.txt"), data / "settings.txt");
     }},
};

class PlantedInTheFolder : public ::testing::TestWithParam<Planted> {};

TEST_P(PlantedInTheFolder, TheGamePlaysWithoutHangingAndHarmsNothingElse) {
  const Planted& c = GetParam();
  TempDir tmp;
  const fs::path data = tmp.path() / "data";
  fs::create_directories(data);
  c.plant(tmp.path(), data);
  const fs::path script = tmp.path() / "play.txt";
  writeFile(script, "frames 5\nstore-int probe 3\nframes 30\n");
  const fs::path err = tmp.path() / "err.txt";
  const pid_t pid = startGame(data, script, tmp.path() / "out.txt", err);
  ASSERT_GT(pid, 0);
  const std::optional<int> status = waitBounded(pid, 120);
  ASSERT_TRUE(status.has_value()) << "the game hung:\n" << readFile(err);
  ASSERT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << readFile(err);
  EXPECT_EQ(errorLines(readFile(err)), c.errorLines) << readFile(err);
  c.check(tmp.path(), data);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlantedInTheFolder, ::testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pivora::test
