// The headless driver end to end: the built executable run as a child, its exit codes,
// its stderr on bad lines, and a conversation over both pipes.
#include <chrono>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "MiniJson.h"
#include "Subprocess.h"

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

// The end of standard input ends the run like quit.
TEST_F(HeadlessExeTest, EndOfInputEndsTheRun) {
  RunResult r = runChild(args({"--script", "-"}), "frames 1\n");
  EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace
}  // namespace enginetest
