// The key-value store on disk: round trips, atomic replacement, kept unknown keys, damaged
// files set aside, and folders it cannot write to.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Store.h"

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
    EXPECT_EQ(listDir(tmp.path()), (std::vector<std::string>{"settings.txt"}));
  }
}

TEST_F(StoreTest, UnknownKeysAreKeptAcrossALoadAndAWrite) {
  writeFile(path(),
            "# written by a later version\n"
            "int \"future_count\" 5\n"
            "float \"future_ratio\" 0.25\n"
            "string \"future_name\" \"a \\\"b\\\" c\"\n"
            "int \"level\" 3\n");
  Store s(path());
  EXPECT_EQ(s.getInt("level"), 3);
  s.setInt("level", 4);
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
  EXPECT_EQ(Store(path()).getInt("fresh"), 1);
  EXPECT_EQ(errorLines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(Damage{"garbage", "\x01\x02\xff garbage \x7f\n"},
                      Damage{"binary", std::string("\0\0\0\0int", 7)},
                      Damage{"badNumber", "int \"a\" 1\nint \"b\" twelve\n"},
                      Damage{"unknownType", "int \"a\" 1\ndouble \"b\" 2\n"},
                      Damage{"unquotedKey", "int a 1\n"},
                      Damage{"intTooBig", "int \"a\" 99999999999\n"},
                      Damage{"textAfterString", "string \"a\" \"b\" c\n"},
                      Damage{"truncatedInString", "int \"a\" 1\nstring \"name\" \"unfinis"},
                      Damage{"truncatedInKey", "int \"a\" 1\nint \"lev"},
                      Damage{"truncatedAfterKey", "int \"a\" 1\nint \"level\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Cut a good file anywhere: the store either sets it aside or reads a part of what was
// written, never a wrong value.
TEST_F(StoreTest, TruncatedFileNeverYieldsAWrongValue) {
  std::map<std::string, Store::Value> full = {
      {"level", 123}, {"ratio", 0.625f}, {"name", std::string("Tenmoor")}, {"count", -4567}};
  const std::string text = Store::serialize(full);
  for (size_t cut = 1; cut < text.size(); ++cut) {
    Log::clear();
    std::filesystem::remove_all(tmp.path());
    std::filesystem::create_directories(tmp.path());
    writeFile(path(), text.substr(0, cut));
    Store s(path());
    if (!errorLines().empty()) continue;  // set aside
    for (const auto& [k, v] : s.values()) {
      ASSERT_TRUE(full.count(k)) << "cut at " << cut << ": unexpected key " << k;
      EXPECT_TRUE(full.at(k) == v) << "cut at " << cut << ": wrong value for " << k;
    }
  }
}

TEST_F(StoreTest, AFolderInPlaceOfTheFileIsSetAside) {
  std::filesystem::create_directories(path() + "/inner");
  Store s(path());
  EXPECT_TRUE(s.values().empty());
  EXPECT_EQ(errorLines().size(), 1u);
  EXPECT_EQ(asideNames().size(), 1u);
  s.setInt("after", 2);
  EXPECT_EQ(Store(path()).getInt("after"), 2);
}

TEST_F(StoreTest, AFileOverTheSizeLimitIsSetAside) {
  std::string line = "string \"k\" \"" + std::string(1000, 'v') + "\"\n";
  std::string big;
  while (big.size() <= Store::kMaxFileSize) big += line;
  writeFile(path(), big);
  Store s(path());
  EXPECT_TRUE(s.values().empty());
  EXPECT_EQ(errorLines().size(), 1u);
  EXPECT_EQ(asideNames().size(), 1u);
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
  Store s(dir + "/settings.txt");
  EXPECT_EQ(s.getInt("old"), 1);
  for (int i = 0; i < 5; ++i) s.setInt("k", i);
  EXPECT_EQ(errorLines().size(), 1u);
  EXPECT_EQ(s.getInt("k"), 4);
  ::chmod(dir.c_str(), 0755);
  EXPECT_EQ(Store(dir + "/settings.txt").getInt("old"), 1) << "the old file is untouched";
}

// An in-memory store never touches the disk.
TEST_F(StoreTest, InMemoryStoreKeepsValues) {
  Store s;
  s.setInt("a", 1);
  s.setFloat("b", 2.5f);
  EXPECT_EQ(s.getInt("a"), 1);
  EXPECT_EQ(s.getFloat("b"), 2.5f);
  EXPECT_EQ(s.getInt("b"), 2) << "a float reads as a whole number";
  EXPECT_TRUE(errorLines().empty());
}

}  // namespace
}  // namespace enginetest
