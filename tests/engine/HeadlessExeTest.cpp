// The headless driver end to end: the built executable run as a child, its exit codes,
// its stderr on bad lines, a conversation over both pipes, and two copies on one folder.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "MiniJson.h"
#include "Subprocess.h"

extern char** environ;

namespace enginetest {
namespace {

using namespace std::chrono_literals;

class HeadlessExeTest : public ::testing::Test {
 protected:
  // Each run gets a data folder of its own, so every run starts as a first launch.
  std::vector<std::string> args(std::vector<std::string> extra = {}) {
    dataDir = tmp / ("data" + std::to_string(++runs));
    std::vector<std::string> a = {PIVORA_EXE, "--headless", "--data-dir", dataDir, "--seed", "1"};
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
  }
  RunResult runScript(const std::string& script) {
    std::string file = tmp / "script.txt";
    writeFile(file, script);
    return runChild(args({"--script", file}));
  }
  static Json parseDump(const std::string& line) {
    auto j = Json::parse(line);
    EXPECT_TRUE(j.has_value()) << "not JSON: " << line.substr(0, 300);
    return j.value_or(Json{});
  }
  TempDir tmp;
  std::string dataDir;
  int runs = 0;
};

TEST_F(HeadlessExeTest, WithoutAScriptRunsAndExitsZero) {
  RunResult r = runChild(args());
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(r.out.empty());
}

struct BadScript {
  const char* script;
  int line;
  const char* mentions;
};

TEST_F(HeadlessExeTest, UnreadableLineStopsWithItsNumberAndExitCode2) {
  const std::vector<BadScript> table = {
      {"fly 3\n", 1, "fly"},
      {"frames 1\n# fine\n\nframes x\nframes 1\n", 4, "frames"},
      {"frames 2\ntap 1\n", 2, "tap"},
      {"key enter\n", 1, "enter"},
      {"frames 1\nframes 1\nswipe 1 2 3 4 0\n", 3, "swipe"},
  };
  for (const auto& t : table) {
    RunResult r = runScript(t.script);
    EXPECT_EQ(r.code, 2) << t.script;
    std::string prefix = "script:" + std::to_string(t.line) + ": ";
    ASSERT_NE(r.err.find(prefix), std::string::npos) << t.script << "\nstderr: " << r.err;
    std::string rest = r.err.substr(r.err.find(prefix) + prefix.size());
    EXPECT_NE(rest.find(t.mentions), std::string::npos) << r.err;
  }
}

TEST_F(HeadlessExeTest, OnAnyShapeDumpsGiveDrawnRectsAndTapObjectHitsWhatIsShown) {
  struct Shape {
    const char* size;
    const char* safeArea;
    int width, height, top;
  };
  const std::vector<Shape> shapes = {
      {"1080x2400", "96,0,48,0", 1080, 2400, 96},
      {"1200x1600", "0,0,0,0", 1200, 1600, 0},
      {"1920x1080", "0,0,0,0", 1920, 1080, 0},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.size);
    std::string file = tmp / "script.txt";
    writeFile(file,
              "store-int IsPrefaceShown 1\nframes 5\nseconds 1\ndump -\n"
              "tap-object OpenWorldSelect\nseconds 1\nexpect-scene WorldSelect\n"
              "tap-object World 2\nseconds 1\nexpect-scene LevelSelect\n"
              "tap-object Up\nseconds 1\nexpect-scene WorldSelect\n");
    RunResult r = runChild(args({"--size", s.size, "--safe-area", s.safeArea, "--script", file}));
    ASSERT_EQ(r.code, 0) << r.err;
    Json dump = parseDump(r.out.substr(0, r.out.find('\n')));
    const Json* objects = dump.get("objects");
    ASSERT_NE(objects, nullptr);
    int texts = 0;
    for (const Json& o : objects->items) {
      const Json* rect = o.get("rect");
      if (o.get("text") && !o.get("text")->text.empty() && o.get("active")->boolean) {
        ++texts;
        ASSERT_NE(rect, nullptr) << o.get("path")->text;
      }
      if (!rect) continue;
      ASSERT_EQ(rect->items.size(), 4u);
      // The exit button at the top left keeps inside the safe area.
      if (o.get("path")->text == "Exit/Forward/Back") {
        EXPECT_GE(rect->items[1].number, s.top);
        EXPECT_LE(rect->items[0].number + rect->items[2].number, s.width);
      }
    }
    EXPECT_GE(texts, 5);
  }
  RunResult bad = runChild(args({"--safe-area", "1,2,3", "--script", "-"}), "frames 1\n");
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("--safe-area"), std::string::npos) << bad.err;
}

TEST_F(HeadlessExeTest, ExpectSceneFailsWithExitCode1) {
  RunResult first = runScript("frames 2\ndump -\n");
  ASSERT_EQ(first.code, 0) << first.err;
  Json dump = parseDump(first.out.substr(0, first.out.find('\n')));
  ASSERT_NE(dump.get("scene"), nullptr);
  std::string scene = dump.get("scene")->text;

  RunResult ok = runScript("frames 2\nexpect-scene " + scene + "\n");
  EXPECT_EQ(ok.code, 0) << ok.err;
  RunResult bad = runScript("frames 2\nexpect-scene Not" + scene + "\nframes 1\n");
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.err.find("script:2: "), std::string::npos) << bad.err;
}

TEST_F(HeadlessExeTest, MissingScriptFileIsAnError) {
  RunResult r = runChild(args({"--script", tmp / "nope.txt"}));
  EXPECT_EQ(r.code, 2);
}

// Lines before the first frame run before the game starts: the store holds the value at once,
// and on disk.
TEST_F(HeadlessExeTest, StoreIntBeforeAnyFrameIsSeenByTheDump) {
  RunResult r = runScript("store-int probe_key 41\ndump -\nframes 3\ndump -\n");
  ASSERT_EQ(r.code, 0) << r.err;
  size_t nl = r.out.find('\n');
  ASSERT_NE(nl, std::string::npos);
  for (const std::string& line :
       {r.out.substr(0, nl), r.out.substr(nl + 1, r.out.find('\n', nl + 1) - nl - 1)}) {
    Json dump = parseDump(line);
    const Json* store = dump.get("store");
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->get("probe_key"), nullptr) << line.substr(0, 300);
    EXPECT_EQ(store->get("probe_key")->number, 41);
  }
  EXPECT_EQ(parseDump(r.out.substr(0, nl)).get("frame")->number, 0);
  EXPECT_NE(readFile(dataDir + "/settings.txt").find("\"probe_key\" 41"), std::string::npos);
}

TEST_F(HeadlessExeTest, DumpToStdoutIsOneJsonLineWithTheContractFields) {
  RunResult r = runScript("frames 2\ndump -\n");
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_FALSE(r.out.empty());
  EXPECT_EQ(r.out.back(), '\n');
  EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "exactly one line";
  Json dump = parseDump(r.out.substr(0, r.out.size() - 1));
  ASSERT_EQ(dump.type, Json::Type::Object);
  for (const char* key :
       {"scene", "frame", "time", "statics", "store", "objects", "requests", "sounds", "log"}) {
    EXPECT_NE(dump.get(key), nullptr) << key;
  }
  EXPECT_EQ(dump.get("frame")->number, 2);
  EXPECT_NEAR(dump.get("time")->number, 1.0 / 60.0, 1e-6);
  EXPECT_EQ(dump.get("objects")->type, Json::Type::Array);
}

// A program drives the game through the pipes, choosing each next line from what it read.
TEST_F(HeadlessExeTest, ConversationOverPipes) {
  Child child(args({"--script", "-"}));
  ASSERT_TRUE(child.started());
  ASSERT_TRUE(child.send("frames 2\ndump -\n"));
  auto line = child.readLine(30s);
  ASSERT_TRUE(line.has_value()) << "no dump line; stderr: " << child.err();
  Json first = parseDump(*line);
  ASSERT_NE(first.get("frame"), nullptr);
  double frame = first.get("frame")->number;
  EXPECT_EQ(frame, 2);

  // The next lines depend on what came back: step on by three and read again.
  std::string file = tmp / "state.json";
  ASSERT_TRUE(child.send("frames 3\ndump " + file + "\ndump -\n"));
  line = child.readLine(30s);
  ASSERT_TRUE(line.has_value()) << child.err();
  Json second = parseDump(*line);
  ASSERT_NE(second.get("frame"), nullptr);
  EXPECT_EQ(second.get("frame")->number, frame + 3);
  // A dump to a file is complete once the next line has been read.
  auto fromFile = Json::parse(readFile(file));
  ASSERT_TRUE(fromFile.has_value());
  EXPECT_EQ(fromFile->get("frame")->number, frame + 3);

  ASSERT_TRUE(child.send("quit\n"));
  EXPECT_EQ(child.wait(30s), 0) << child.err();
}

// Each file of a folder with its bytes: what a copy that must not write is checked against.
std::map<std::string, std::string> snapshot(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const std::string& name : listDir(dir)) out[name] = readFile(dir + "/" + name);
  return out;
}

// Our environment without the named variables, and with the given ones added.
std::vector<std::string> environment(const std::vector<std::string>& drop,
                                     const std::vector<std::string>& add) {
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool dropped = false;
    for (const std::string& name : drop) dropped = dropped || entry.rfind(name + "=", 0) == 0;
    if (!dropped) out.push_back(entry);
  }
  out.insert(out.end(), add.begin(), add.end());
  return out;
}

// One game per data folder: while one copy runs, a second (headless or window) says so in one
// line naming the folder and exits non-zero, having written nothing. A copy that ends, however
// it ends, leaves the folder free.
TEST_F(HeadlessExeTest, ASecondCopyOnTheFolderSaysSoAndWritesNothing) {
  const std::string dir = tmp / "shared";
  const std::vector<std::string> first = {PIVORA_EXE, "--headless", "--data-dir",
                                          dir,        "--script",   "-"};
  for (const char* ending : {"quit", "kill"}) {
    SCOPED_TRACE(ending);
    {
      Child running(first);
      ASSERT_TRUE(running.send("frames 3\nstore-int probe 1\ndump -\n"));
      ASSERT_TRUE(running.readLine(30s).has_value()) << running.err();
      const auto before = snapshot(dir);
      ASSERT_TRUE(before.count("settings.txt"));
      for (bool headless : {true, false}) {
        std::vector<std::string> second = {PIVORA_EXE, "--data-dir", dir};
        if (headless) second.insert(second.begin() + 1, "--headless");
        RunResult r = runChild(second, "", 30s);
        EXPECT_NE(r.code, 0) << (headless ? "headless" : "window");
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(dir), std::string::npos) << r.err;
        EXPECT_EQ(snapshot(dir), before);
      }
      if (std::string(ending) == "quit") {
        ASSERT_TRUE(running.send("quit\n"));
        EXPECT_EQ(running.wait(30s), 0) << running.err();
      }
      // Otherwise the child is killed with SIGKILL as it goes out of scope.
    }
    RunResult after = runChild({PIVORA_EXE, "--headless", "--data-dir", dir}, "", 60s);
    EXPECT_EQ(after.code, 0) << after.err;
  }
}

// The lock belongs to the file the settings live in: two data folders whose settings.txt are
// links to one file are one game, and the second copy names that file.
TEST_F(HeadlessExeTest, TwoFoldersWhoseSettingsLinkToOneFileAreOneGame) {
  const std::string real = tmp / "elsewhere";
  ASSERT_TRUE(std::filesystem::create_directories(real));
  writeFile(real + "/settings.txt", "int \"session_count\" 4\n");
  for (const char* folder : {"first", "second"}) {
    ASSERT_TRUE(std::filesystem::create_directories(tmp / folder));
    std::filesystem::create_symlink(real + "/settings.txt", tmp / folder + "/settings.txt");
  }
  {
    Child running({PIVORA_EXE, "--headless", "--data-dir", tmp / "first", "--script", "-"});
    ASSERT_TRUE(running.send("frames 3\nstore-int probe 1\ndump -\n"));
    ASSERT_TRUE(running.readLine(30s).has_value()) << running.err();
    const auto before = snapshot(real);
    RunResult r = runChild({PIVORA_EXE, "--headless", "--data-dir", tmp / "second"}, "", 30s);
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(real + "/settings.txt"), std::string::npos) << r.err;
    EXPECT_EQ(snapshot(real), before);
    ASSERT_TRUE(running.send("quit\n"));
    EXPECT_EQ(running.wait(30s), 0) << running.err();
  }
  RunResult after = runChild({PIVORA_EXE, "--headless", "--data-dir", tmp / "second"}, "", 60s);
  EXPECT_EQ(after.code, 0) << after.err;
  EXPECT_NE(readFile(real + "/settings.txt").find("\"session_count\" 6"), std::string::npos);
}

// Where the system cannot lock at all (a network file system without a lock service; here a
// preloaded flock that always fails), the game says so once and saves without the lock.
TEST_F(HeadlessExeTest, WhereNothingCanBeLockedTheGameSaysSoOnceAndSaves) {
  const std::string dir = tmp / "unlockable";
  const std::string script = tmp / "script.txt";
  writeFile(script, "frames 3\nstore-int probe 1\nframes 3\nstore-int probe 2\nframes 3\n");
  // The stand-in is the first library loaded, ahead of the sanitizers' own.
  const ChildOptions preloaded{
      environment({"LD_PRELOAD", "ASAN_OPTIONS"},
                  {std::string("LD_PRELOAD=") + PIVORA_FLOCK_FAILS,
                   "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:verify_asan_link_order=0"}),
      "", ""};
  for (int launch = 1; launch <= 2; ++launch) {
    SCOPED_TRACE("launch " + std::to_string(launch));
    RunResult r = runChild({PIVORA_EXE, "--headless", "--data-dir", dir, "--script", script}, "",
                           60s, preloaded);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("cannot be locked"), std::string::npos) << r.err;
    const std::string saved = readFile(dir + "/settings.txt");
    EXPECT_NE(saved.find("\"probe\" 2"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"session_count\" " + std::to_string(launch)), std::string::npos)
        << saved;
  }
}

// Options outside what the help promises are refused before anything runs; a long one is cut
// in the error line.
TEST_F(HeadlessExeTest, OptionsOutsideTheirDomainAreErrors) {
  const std::string home = tmp / "home";
  const ChildOptions env{environment({"HOME", "XDG_DATA_HOME"}, {"HOME=" + home}), "", ""};
  const std::string data = tmp / "data";
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  const std::vector<Case> table = {
      {{"--data-dir", ""}, "--data-dir"},
      {{"--data-dir", data, "--seed", "-1"}, "--seed"},
      {{"--data-dir", data, "--seed", "+1"}, "--seed"},
      {{"--data-dir", data, "--seed", "18446744073709551616"}, "--seed"},
      {{"--data-dir", data, "--script", tmp.path()}, "folder"},
      {{"--data-dir", data, "--date", "2027-02-29"}, "--date"},
      {{"--data-dir", data, "--date", "10.03.2027"}, "--date"},
      {{"--data-dir", data, "--date"}, "--date"},
      // One argument is at most 128 KiB on Linux.
      {{"--data-dir", data, "--" + std::string(100000, 'x')}, "unknown option"},
  };
  for (const Case& c : table) {
    std::vector<std::string> argv = {PIVORA_EXE, "--headless"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    RunResult r = runChild(argv, "", 30s, env);
    EXPECT_EQ(r.code, 2) << c.mentions << "\n" << r.err.substr(0, 300);
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err.substr(0, 300);
    EXPECT_LT(r.err.size(), 2000u) << c.mentions;
  }
  EXPECT_TRUE(listDir(tmp.path()) == std::vector<std::string>{}) << "nothing was written";
}

// A script line is at most ScriptReader::kMaxLineLength bytes: a file without line ends stops
// the run with a script:N: error at once, and a long argument is cut in the error line.
TEST_F(HeadlessExeTest, ALineOverTheLimitStopsTheRunAndLongArgumentsAreCut) {
  const std::string nuls = tmp / "nuls";
  writeFile(nuls, std::string(1 << 20, '\0'));
  const std::string longName = tmp / "long-name";
  writeFile(longName, "frames 1\ntap-object " + std::string(1 << 20, 'x') + "\n");
  const std::string longArg = tmp / "long-arg";
  writeFile(longArg, "frames " + std::string(4000, '9') + "\n");
  struct Case {
    std::string script;
    int line;
    const char* mentions;
  };
  for (const Case& c : {Case{"/dev/zero", 1, "longer than"}, Case{nuls, 1, "longer than"},
                        Case{longName, 2, "longer than"}, Case{longArg, 1, "frames"}}) {
    RunResult r = runChild(args({"--script", c.script}), "", 20s);
    EXPECT_EQ(r.code, 2) << c.script;
    EXPECT_NE(r.err.find("script:" + std::to_string(c.line) + ": "), std::string::npos)
        << r.err.substr(0, 300);
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err.substr(0, 300);
    EXPECT_LT(r.err.size(), 300u) << c.script;
  }
}

// A dump nobody can read is a failure of its line, not a success.
TEST_F(HeadlessExeTest, DumpToAFullDiskExits1) {
  const std::string file = tmp / "script.txt";
  writeFile(file, "frames 1\ndump -\nframes 1\n");
  RunResult r = runChild(args({"--script", file}), "", 60s, ChildOptions{{}, "", "/dev/full"});
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.err.find("script:2: "), std::string::npos) << r.err;
}

// The data folder follows the XDG rule: a relative XDG_DATA_HOME is ignored. With no home at
// all the game says so and plays with its settings in memory, writing nothing anywhere.
TEST_F(HeadlessExeTest, WithoutAHomeTheGamePlaysFromMemory) {
  const std::string script = tmp / "script.txt";
  writeFile(script, "frames 3\nstore-int probe 5\nframes 3\ndump -\n");
  const std::string home = tmp / "home";
  const std::string cwd = tmp / "cwd";
  std::filesystem::create_directories(cwd);
  struct Case {
    std::vector<std::string> env;
    int errors;
  };
  for (const Case& c : {Case{environment({"HOME", "XDG_DATA_HOME"}, {}), 1},
                        Case{environment({"HOME", "XDG_DATA_HOME"}, {"HOME=relative"}), 1},
                        Case{environment({"HOME", "XDG_DATA_HOME"},
                                         {"HOME=" + home, "XDG_DATA_HOME=relative/share"}),
                             0}}) {
    RunResult r = runChild({PIVORA_EXE, "--headless", "--script", script}, "", 60s,
                           ChildOptions{c.env, cwd, ""});
    ASSERT_EQ(r.code, 0) << r.err;
    Json dump = parseDump(r.out.substr(0, r.out.find('\n')));
    ASSERT_NE(dump.get("store"), nullptr);
    ASSERT_NE(dump.get("store")->get("probe"), nullptr);
    EXPECT_EQ(dump.get("store")->get("probe")->number, 5);
    size_t errors = 0;
    for (size_t at = r.err.find("[error]"); at != std::string::npos;
         at = r.err.find("[error]", at + 1))
      ++errors;
    EXPECT_EQ(errors, static_cast<size_t>(c.errors)) << r.err;
    EXPECT_TRUE(listDir(cwd).empty()) << "written under the folder it was started in";
  }
  EXPECT_FALSE(readFile(home + "/.local/share/Tenmoor/Pivora/settings.txt").empty());
}

// The window game, sound device and all, quits with exit code 0: in the sanitize build a leak
// found at the exit would turn it into an abort.
TEST_F(HeadlessExeTest, TheWindowGameQuitsCleanly) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display";
  const std::string file = tmp / "script.txt";
  writeFile(file, "frames 90\nquit\n");
  RunResult r = runChild({PIVORA_EXE, "--data-dir", tmp / "window", "--script", file}, "", 120s);
  EXPECT_EQ(r.code, 0) << r.err.substr(0, 2000);
  EXPECT_EQ(r.err.find("LeakSanitizer"), std::string::npos) << r.err.substr(0, 2000);
}

// The end of standard input ends the run like quit.
TEST_F(HeadlessExeTest, EndOfInputEndsTheRun) {
  RunResult r = runChild(args({"--script", "-"}), "frames 1\n");
  EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace
}  // namespace enginetest
