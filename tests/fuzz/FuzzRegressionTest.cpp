// Feeds every saved fuzz input (seeds and found cases) through the fuzz targets' checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "../../fuzz/DailyRecordCheck.h"
#include "../../fuzz/LevelStringCheck.h"
#include "../../fuzz/SavedLevelCheck.h"
#include "../../fuzz/ScriptLineCheck.h"
#include "../../fuzz/SettingsCheck.h"

namespace {

namespace fs = std::filesystem;

struct FuzzTarget {
  const char* name;  // the folder under tests/fuzz/corpus/, as the fuzz target is named
  std::string (*check)(std::string_view);
};

const FuzzTarget kTargets[] = {
    {"level_string", pivora::fuzz::checkLevelString},
    {"settings", pivora::fuzz::checkSettingsText},
    {"script_line", pivora::fuzz::checkScriptLine},
    {"saved_level", pivora::fuzz::checkSavedLevel},
    {"daily_record", pivora::fuzz::checkDailyRecord},
};

std::vector<fs::path> corpusFiles(const char* target) {
  std::vector<fs::path> files;
  const fs::path dir = fs::path(PIVORA_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / target;
  if (!fs::is_directory(dir)) return files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FuzzCorpus : public ::testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzCorpus, EverySavedInputKeepsTheInvariants) {
  const FuzzTarget& target = GetParam();
  const auto files = corpusFiles(target.name);
  // An empty or missing folder would make this test pass without checking anything.
  ASSERT_FALSE(files.empty()) << "no corpus for " << target.name;
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    EXPECT_EQ(target.check(readBytes(file)), "") << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) {
                           return std::string(info.param.name);
                         });

// The checks themselves must catch what they are there to catch, or the fuzzers find nothing.
TEST(FuzzChecks, LevelReferenceReadsTheFormat) {
  struct Case {
    std::string_view text;
    bool valid;
  };
  const Case cases[] = {
      {"3, 3, 0, 1", true},  {"+3,-3", true},
      {" 3\t,\r\n3 ", true}, {"2147483647,-2147483648", true},
      {"+-3,3", false},      {"-+3,3", false},
      {"3,,3", false},       {"2147483648,1", false},
      {"3,", false},         {"3,1 2", false},
      {"", false},           {"-,3", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(pivora::fuzz::referenceLevelFields(c.text).has_value(), c.valid);
    EXPECT_EQ(pivora::fuzz::checkLevelString(c.text), "");
  }
}

// Found by fuzz_settings: strtoll and strtof stop at a NUL byte, so these lines read as 0, 1
// and 0.5 with the rest of the line dropped.
TEST(FuzzFound, SettingsNumberEndedByANulByteIsDamaged) {
  using namespace std::string_literals;
  const std::string texts[] = {
      "int \"min\"\0\0 -214748\n"s,
      "int \"a\" 1\0\0\0\n"s,
      "float \"b\" 0.5\0 7\n"s,
      "float \"c\" \0\n"s,
  };
  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    std::string reason;
    EXPECT_FALSE(pivora::Store::parse(text, &reason).has_value());
    EXPECT_NE(reason, "");
    EXPECT_EQ(pivora::fuzz::checkSettingsText(text), "");
  }
  // A NUL inside a quoted string is only a byte of the value.
  EXPECT_TRUE(pivora::Store::parse("string \"k\" \"a\0b\"\n"s, nullptr).has_value());
}

TEST(FuzzChecks, SettingValuesCompareNaNAndSignedZero) {
  using pivora::Store;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(pivora::fuzz::sameSettingValue(Store::Value(nan), Store::Value(-nan)));
  EXPECT_FALSE(pivora::fuzz::sameSettingValue(Store::Value(0.0f), Store::Value(-0.0f)));
  EXPECT_FALSE(pivora::fuzz::sameSettingValue(Store::Value(1), Store::Value(1.0f)));
  EXPECT_FALSE(pivora::fuzz::sameSettingValue(Store::Value(nan), Store::Value(0.0f)));
  EXPECT_TRUE(pivora::fuzz::sameSettingValue(Store::Value(std::string("a")),
                                             Store::Value(std::string("a"))));
}

}  // namespace
