// The key-value store on disk: round trips, atomic replacement, kept unknown keys, damaged
// files set aside, and folders it cannot write to.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Store.h"
#include "engine/StoreFile.h"

namespace enginetest {
namespace {

// settings.txt.damaged-YYYYMMDD-HHMMSS, with "-N" after it when that name was taken.
bool isAsideName(const std::string& n) {
  const std::string prefix = "settings.txt.damaged-";
  if (n.compare(0, prefix.size(), prefix) != 0) return false;
  std::string stamp = n.substr(prefix.size());
  auto digits = [&](size_t from, size_t count) {
    if (from + count > stamp.size()) return false;
    for (size_t i = from; i < from + count; ++i) {
      if (stamp[i] < '0' || stamp[i] > '9') return false;
    }
    return true;
  };
  if (!digits(0, 8) || stamp.size() < 15 || stamp[8] != '-' || !digits(9, 6)) return false;
  if (stamp.size() == 15) return true;
  return stamp[15] == '-' && stamp.size() > 16 && digits(16, stamp.size() - 16);
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
  }
  void TearDown() override { Log::setEcho(true); }
  std::string path() const { return tmp / "settings.txt"; }
  // Names set aside next to the settings file.
  std::vector<std::string> asideNames() const {
    std::vector<std::string> out;
    for (const auto& n : listDir(tmp.path())) {
      if (isAsideName(n)) out.push_back(n);
    }
    return out;
  }
  TempDir tmp;
};

TEST_F(StoreTest, ValuesRoundTripThroughTheFile) {
  const std::vector<int> ints = {0, 1, -1, INT_MAX, INT_MIN, 500};
  const std::vector<float> floats = {0.0f, 0.1f, -2.5f, 1e-30f, 3.4e38f, 1.0f / 3.0f};
  const std::vector<std::string> strings = {"",
                                            "plain",
                                            "with \"quotes\"",
                                            "back\\slash",
                                            "two\nlines",
                                            "tab\there",
                                            "cr\rhere",
                                            "\x01\x1f\x7f",
                                            "مرحبا بالعالم",
                                            "Привет",
                                            std::string("nul\0inside", 10),
                                            "# not a comment",
                                            "trailing space "};
  {
    Store s(path());
    for (size_t i = 0; i < ints.size(); ++i) s.setInt("int " + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) s.setFloat("float\"" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i)
      s.setString("string\n" + std::to_string(i), strings[i]);
    s.setString("", "empty key");
  }
  Store back(path());
  for (size_t i = 0; i < ints.size(); ++i) {
    EXPECT_EQ(back.getInt("int " + std::to_string(i), 7), ints[i]) << i;
  }
  for (size_t i = 0; i < floats.size(); ++i) {
    EXPECT_EQ(back.getFloat("float\"" + std::to_string(i), 7), floats[i]) << i;
  }
  for (size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(back.getString("string\n" + std::to_string(i), "default"), strings[i]) << i;
  }
  EXPECT_EQ(back.getString(""), "empty key");
  EXPECT_EQ(back.getInt("missing", 13), 13);
  EXPECT_EQ(back.getString("int 0", "fallback"), "fallback")
      << "a value of another type reads as the default";
  EXPECT_TRUE(errorLines().empty());
  EXPECT_TRUE(asideNames().empty());
}

// After every write the file on disk is complete and holds it; the old file is never written
// in place (a hard link to it keeps the old content) and no temporary stays behind.
TEST_F(StoreTest, EveryWriteReplacesTheFileAtomically) {
  Store s(path());
  for (int v = 1; v <= 20; ++v) {
    bool linked = v > 1;
    if (linked) {
      ASSERT_EQ(::link(path().c_str(), (tmp / "old").c_str()), 0);
    }
    std::string before = linked ? readFile(path()) : "";
    s.setInt("counter", v);
    s.setString("text" + std::to_string(v), std::string(static_cast<size_t>(v) * 100, 'x'));
    std::string reason;
    auto parsed = Store::parse(readFile(path()), &reason);
    ASSERT_TRUE(parsed.has_value()) << reason;
    ASSERT_TRUE(std::holds_alternative<int>(parsed->at("counter")));
    EXPECT_EQ(std::get<int>(parsed->at("counter")), v);
    EXPECT_EQ(parsed->size(), static_cast<size_t>(v) + 1);
    if (linked) {
      EXPECT_EQ(readFile(tmp / "old"), before) << "the old file was changed in place";
      ::unlink((tmp / "old").c_str());
    }
    EXPECT_EQ(listDir(tmp.path()), (std::vector<std::string>{"settings.txt", "settings.txt.lock"}));
  }
}

// The writes of one action reach the disk in one replacement as the outermost Change ends;
// until then the file is as the action found it, and reads see the new values at once.
TEST_F(StoreTest, AChangeWritesItsKeysInOneReplacement) {
  {
    Store s(path());
    int files = 0;
    s.setSavedHook([&] { ++files; });
    s.setInt("before", 1);
    ASSERT_EQ(files, 1);
    const std::string found = readFile(path());
    {
      Store::Change action(s);
      s.setInt("progress", 5);
      {
        Store::Change inner(s);
        s.setInt("best", 12);
        s.setString("kept", "");
      }
      EXPECT_EQ(s.getInt("best"), 12);
      s.setInt("stars", 3);
      EXPECT_EQ(files, 1);
      EXPECT_EQ(readFile(path()), found) << "a part of the action reached the file";
    }
    EXPECT_EQ(files, 2);
    EXPECT_EQ(listDir(tmp.path()), (std::vector<std::string>{"settings.txt", "settings.txt.lock"}));
    { Store::Change nothing(s); }
    EXPECT_EQ(files, 2) << "a Change without writes writes nothing";
  }
  Store back(path());
  EXPECT_EQ(back.getInt("progress"), 5);
  EXPECT_EQ(back.getInt("best"), 12);
  EXPECT_EQ(back.getInt("stars"), 3);
  EXPECT_TRUE(back.hasKey("kept"));
}

TEST_F(StoreTest, UnknownKeysAreKeptAcrossALoadAndAWrite) {
  writeFile(path(),
            "# written by a later version\n"
            "int \"future_count\" 5\n"
            "float \"future_ratio\" 0.25\n"
            "string \"future_name\" \"a \\\"b\\\" c\"\n"
            "int \"level\" 3\n");
  {
    Store s(path());
    EXPECT_EQ(s.getInt("level"), 3);
    s.setInt("level", 4);
  }
  Store back(path());
  EXPECT_EQ(back.getInt("level"), 4);
  EXPECT_EQ(back.getInt("future_count"), 5);
  EXPECT_FLOAT_EQ(back.getFloat("future_ratio"), 0.25f);
  EXPECT_EQ(back.getString("future_name"), "a \"b\" c");
  ASSERT_EQ(back.values().size(), 4u);
  EXPECT_TRUE(std::holds_alternative<float>(back.values().at("future_ratio")))
      << "the type is kept too";
  EXPECT_TRUE(errorLines().empty());
}

struct Damage {
  const char* name;
  std::string content;
};
void PrintTo(const Damage& c, std::ostream* os) { *os << c.name; }

class DamagedStoreTest : public StoreTest, public ::testing::WithParamInterface<Damage> {};

// A damaged file is moved aside under a time-stamped name with one error line, and the
// store starts empty; the next write makes a good file again.
TEST_P(DamagedStoreTest, IsSetAsideAndTheStoreStartsEmpty) {
  const Damage& d = GetParam();
  writeFile(path(), d.content);
  {
    Store s(path());
    EXPECT_TRUE(s.values().empty());
    auto errors = errorLines();
    ASSERT_EQ(errors.size(), 1u);
    auto aside = asideNames();
    ASSERT_EQ(aside.size(), 1u) << "set aside under settings.txt.damaged-<time>";
    EXPECT_NE(errors[0].find(aside[0]), std::string::npos) << errors[0];
    EXPECT_EQ(readFile(tmp / aside[0]), d.content) << "the damaged file is kept as it was";
    EXPECT_FALSE(std::filesystem::exists(path()));
    s.setInt("fresh", 1);
  }
  EXPECT_EQ(Store(path()).getInt("fresh"), 1);
  EXPECT_EQ(errorLines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(
        Damage{"garbage", "\x01\x02\xff garbage \x7f\n"},
        Damage{"binary", std::string("\0\0\0\0int", 7)},
        Damage{"badNumber", "int \"a\" 1\nint \"b\" twelve\n"},
        Damage{"unknownType", "int \"a\" 1\ndouble \"b\" 2\n"}, Damage{"unquotedKey", "int a 1\n"},
        Damage{"intTooBig", "int \"a\" 99999999999\n"},
        Damage{"textAfterString", "string \"a\" \"b\" c\n"},
        Damage{"truncatedInString", "int \"a\" 1\nstring \"name\" \"unfinis"},
        Damage{"truncatedInKey", "int \"a\" 1\nint \"lev"},
        Damage{"truncatedAfterKey", "int \"a\" 1\nint \"level\""},
        // Cut at a line end: whole lines, fewer than the header counts.
        Damage{"cutAtALineEnd",
               Store::serialize({{"a", 1}, {"b", 2}})
                   .substr(0, Store::serialize({{"a", 1}, {"b", 2}}).rfind("int \"b\""))},
        Damage{"onlyTheHeader", "# Pivora settings: one key per line (type, key, value)\n"},
        Damage{"moreKeysThanCounted",
               "# Pivora settings: one key per line (type, key, value); 1 key\n"
               "int \"a\" 1\nint \"b\" 2\n"},
        Damage{"empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Cut a file the game wrote anywhere, at a line end too: the store sets it aside with one
// error line. A file of the form written before the header counted its keys still loads.
TEST_F(StoreTest, AFileCutAnywhereIsSetAsideAndAnOldWholeFileLoads) {
  std::map<std::string, Store::Value> full = {
      {"level", 123}, {"ratio", 0.625f}, {"name", std::string("Tenmoor")}, {"count", -4567}};
  const std::string text = Store::serialize(full);
  for (size_t cut = 0; cut < text.size(); ++cut) {
    Log::clear();
    std::filesystem::remove_all(tmp.path());
    std::filesystem::create_directories(tmp.path());
    writeFile(path(), text.substr(0, cut));
    Store s(path());
    EXPECT_EQ(errorLines().size(), 1u) << "cut at " << cut << " of " << text.size();
    EXPECT_TRUE(s.values().empty()) << "cut at " << cut;
  }
  Log::clear();
  // The README's example, as the game wrote files before.
  writeFile(path(),
            "# Pivora settings: one key per line (type, key, value)\n"
            "int \"max_level_completed_world_prefix0\" 12\n"
            "int \"selectedLang\" 3\n"
            "int \"session_count\" 5\n");
  Store old(path());
  EXPECT_TRUE(errorLines().empty());
  EXPECT_EQ(old.getInt("selectedLang"), 3);
  EXPECT_EQ(old.values().size(), 3u);
}

TEST_F(StoreTest, AFolderInPlaceOfTheFileIsSetAside) {
  std::filesystem::create_directories(path() + "/inner");
  {
    Store s(path());
    EXPECT_TRUE(s.values().empty());
    EXPECT_EQ(errorLines().size(), 1u);
    EXPECT_EQ(asideNames().size(), 1u);
    s.setInt("after", 2);
  }
  EXPECT_EQ(Store(path()).getInt("after"), 2);
}

// The limit holds both ways: a file over it is set aside, a file at it loads, and the writer
// never makes a file the reader would refuse: it keeps the old file with one error line.
TEST_F(StoreTest, TheSizeLimitHoldsForTheReaderAndTheWriter) {
  const std::string header = "# Pivora settings: one key per line (type, key, value); 1 key\n";
  const std::string lineStart = "string \"k\" \"";
  const std::string atLimit =
      header + lineStart +
      std::string(Store::kMaxFileSize - header.size() - lineStart.size() - 2, 'v') + "\"\n";
  ASSERT_EQ(atLimit.size(), Store::kMaxFileSize);
  writeFile(path(), atLimit + "\n");
  { Store over(path()); }
  EXPECT_EQ(errorLines().size(), 1u);
  EXPECT_EQ(asideNames().size(), 1u);

  Log::clear();
  writeFile(path(), atLimit);
  {
    Store s(path());
    EXPECT_TRUE(errorLines().empty());
    ASSERT_EQ(s.values().size(), 1u);
    s.setInt("more", 1);
    s.setInt("more", 2);
    EXPECT_EQ(errorLines().size(), 1u) << "one line however many writes";
    EXPECT_EQ(s.getInt("more"), 2) << "the value lives on in memory";
    EXPECT_EQ(readFile(path()), atLimit) << "the old file is kept";
    s.setString("k", "short");
    EXPECT_NE(readFile(path()).find("\"more\" 2"), std::string::npos)
        << "written again once it fits";
  }
  Store back(path());
  EXPECT_EQ(back.getString("k"), "short");
  EXPECT_EQ(errorLines().size(), 1u);
}

// Two damaged files in the same second are both kept.
TEST_F(StoreTest, RepeatedDamageKeepsEveryCopy) {
  writeFile(path(), "first damage\n");
  { Store s(path()); }
  writeFile(path(), "second damage\n");
  { Store s(path()); }
  auto aside = asideNames();
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents = {readFile(tmp / aside[0]), readFile(tmp / aside[1])};
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first damage\n", "second damage\n"}));
}

// Writes that cannot reach the disk give one error line, not one per write, and the values
// live on in memory.
TEST_F(StoreTest, UnwritableFolderGivesOneErrorAndKeepsValuesInMemory) {
  writeFile(tmp / "file", "a regular file where a folder should be");
  Store s(tmp / "file/settings.txt");
  EXPECT_TRUE(errorLines().empty()) << "nothing there to read is a fresh start";
  for (int i = 0; i < 5; ++i) s.setInt("k" + std::to_string(i), i);
  s.setString("name", "kept");
  EXPECT_EQ(errorLines().size(), 1u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.getInt("k" + std::to_string(i), -1), i);
  EXPECT_EQ(s.getString("name"), "kept");
}

TEST_F(StoreTest, ReadOnlyFolderGivesOneErrorAndKeepsValuesInMemory) {
  std::string dir = tmp / "ro";
  ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
  writeFile(dir + "/settings.txt", "int \"old\" 1\n");
  ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
  if (::access(dir.c_str(), W_OK) == 0) {
    ::chmod(dir.c_str(), 0755);
    GTEST_SKIP() << "permission bits do not stop this user from writing (root)";
  }
  {
    Store s(dir + "/settings.txt");
    EXPECT_EQ(s.getInt("old"), 1);
    for (int i = 0; i < 5; ++i) s.setInt("k", i);
    EXPECT_EQ(errorLines().size(), 1u);
    EXPECT_EQ(s.getInt("k"), 4);
  }
  ::chmod(dir.c_str(), 0755);
  EXPECT_EQ(Store(dir + "/settings.txt").getInt("old"), 1) << "the old file is untouched";
}

// One store per folder: while one holds it, another reads nothing and writes nothing; once the
// first is gone the folder is free again.
TEST_F(StoreTest, ASecondStoreOnTheFolderFindsItTaken) {
  auto first = std::make_unique<Store>(path());
  first->setInt("mine", 1);
  const std::string written = readFile(path());
  {
    Store second(path());
    EXPECT_TRUE(second.taken());
    EXPECT_FALSE(first->taken());
    EXPECT_TRUE(second.values().empty());
    second.setInt("theirs", 2);
    EXPECT_EQ(readFile(path()), written);
  }
  first.reset();
  Store third(path());
  EXPECT_FALSE(third.taken());
  EXPECT_EQ(third.getInt("mine"), 1);
  EXPECT_FALSE(third.hasKey("theirs"));
  EXPECT_TRUE(errorLines().empty());
}

// Whatever stands at a write's temporary names (a link to a file elsewhere, a pipe, a link to
// nothing) is passed over and left as it is; the next launch removes what is left there.
TEST_F(StoreTest, TemporariesNeverFollowALinkNorOpenAPipe) {
  const std::string victim = tmp / "victim";
  writeFile(victim, "precious\n");
  alarm(60);  // a pipe opened for writing would wait for a reader for ever
  {
    Store s(path());
    const std::string t1 = storefile::temporaryName(path(), 1);
    const std::string t2 = storefile::temporaryName(path(), 2);
    const std::string t3 = storefile::temporaryName(path(), 3);
    ASSERT_EQ(::symlink(victim.c_str(), t1.c_str()), 0);
    ASSERT_EQ(::mkfifo(t2.c_str(), 0644), 0);
    ASSERT_EQ(::symlink((tmp / "nowhere").c_str(), t3.c_str()), 0);
    ASSERT_EQ(::symlink(victim.c_str(), (tmp / "settings.txt.tmp").c_str()), 0);
    s.setInt("k", 1);
    s.setInt("k", 2);
  }
  EXPECT_EQ(readFile(victim), "precious\n");
  EXPECT_EQ(Store(path()).getInt("k"), 2) << "the next launch reads the file the first wrote";
  alarm(0);
  EXPECT_EQ(readFile(victim), "precious\n");
  EXPECT_TRUE(errorLines().empty());
  // The launch removed the leftovers of its own name pattern, the links and not their targets.
  std::vector<std::string> names = listDir(tmp.path());
  EXPECT_EQ(names, (std::vector<std::string>{"settings.txt", "settings.txt.lock",
                                             "settings.txt.tmp", "victim"}));
}

// A link at the settings path: to a file, the writes go to that file (replaced in its own
// folder, the link left a link); to nothing or round in a loop, one error line, the link is
// left as it is and the settings stay in memory.
TEST_F(StoreTest, ALinkAtTheSettingsPathIsWrittenThroughOrLeftAlone) {
  const std::string elsewhere = tmp / "elsewhere";
  ASSERT_EQ(::mkdir(elsewhere.c_str(), 0755), 0);
  const std::string real = elsewhere + "/real.txt";
  writeFile(real, "int \"level\" 3\n");
  ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
  ASSERT_EQ(::symlink(real.c_str(), path().c_str()), 0);
  {
    Store s(path());
    EXPECT_EQ(s.getInt("level"), 3);
    s.setInt("level", 4);
  }
  struct stat st {};
  ASSERT_EQ(::lstat(path().c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link is still a link";
  EXPECT_EQ(Store(path()).getInt("level"), 4);
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the file keeps its permissions";
  // The lock belongs to the file the settings live in, so it lies beside it.
  EXPECT_EQ(listDir(elsewhere), (std::vector<std::string>{"real.txt", "real.txt.lock"}));
  EXPECT_TRUE(errorLines().empty());

  for (const char* kind : {"nowhere", "loop"}) {
    SCOPED_TRACE(kind);
    Log::clear();
    ::unlink(path().c_str());
    const std::string to = std::string(kind) == "loop" ? path() : tmp / "missing/file";
    ASSERT_EQ(::symlink(to.c_str(), path().c_str()), 0);
    {
      Store s(path());
      s.setInt("kept", 7);
      s.setInt("kept", 8);
      EXPECT_EQ(s.getInt("kept"), 8);
    }
    ASSERT_EQ(errorLines().size(), 1u);
    EXPECT_NE(errorLines()[0].find(path()), std::string::npos) << errorLines()[0];
    ASSERT_EQ(::lstat(path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_FALSE(std::filesystem::exists(tmp / "missing"));
    EXPECT_TRUE(asideNames().empty());
  }
}

// An in-memory store never touches the disk.
TEST_F(StoreTest, InMemoryStoreKeepsValues) {
  Store s;
  s.setInt("a", 1);
  s.setFloat("b", 2.5f);
  EXPECT_EQ(s.getInt("a"), 1);
  EXPECT_EQ(s.getFloat("b"), 2.5f);
  EXPECT_EQ(s.getInt("b"), 2) << "a float reads as a whole number";
  // Beyond the integers it saturates; a NaN reads as the default.
  const std::vector<std::pair<float, int>> table = {
      {1e30f, INT_MAX},          {-1e30f, INT_MIN}, {2147483648.0f, INT_MAX},
      {-2147483648.0f, INT_MIN}, {-2.9f, -2},       {NAN, 13}};
  for (const auto& [f, want] : table) {
    s.setFloat("f", f);
    EXPECT_EQ(s.getInt("f", 13), want) << f;
  }
  EXPECT_TRUE(errorLines().empty());
}

}  // namespace
}  // namespace enginetest
