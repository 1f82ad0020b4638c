// Parsing of level strings into LevelModel: the documented cases and a fuzz sweep.
#include "puzzle/LevelModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pivora {
namespace {

// Table rows pair one input string with its expected outcome, and a single parameterized test
// builds a LevelModel from each, comparing either the rows, columns and cells or the type of the
// exception. Separate tests look at the wording of the errors and at whether the getters expose
// the fields themselves. The last test feeds 20000 generated strings to the constructor and checks
// each accepted one against a second reading made with std::stoll. The tests build their own
// models and share only the constant table, so they can run in any order.
enum class Outcome { Parses, OutOfRange, InvalidArgument };

struct ParseCase {
  const char* name;  // the test's name in CTest
  std::string input;
  Outcome outcome;
  // The three expectations are read only for Parses, so rows that must fail can stop after the
  // outcome.
  int32_t rows = 0;
  int32_t columns = 0;
  std::vector<int32_t> cells = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the raw
// bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

const std::vector<ParseCase>& parseCases() {
  // Two orderings are pinned here. "99999999999" has too few fields, yet expects InvalidArgument,
  // so a piece is converted before the fields are counted. The empty string counts as too few
  // fields, while an empty piece between commas is a format error. EmbeddedNul passes its length,
  // 6, because a plain literal would end at the NUL and leave the valid "3,3,1".
  static const std::vector<ParseCase> cases = {
      // Blanks after commas are optional (world 0 levels 0 and 1).
      {"MixedBlanksLevel1", "3, 3, 0, 1,2,4,6,7,8", Outcome::Parses, 3, 3, {0, 1, 2, 4, 6, 7, 8}},
      {"MixedBlanksLevel0", "3, 3, 0, 1, 2, 5,6,7,8", Outcome::Parses, 3, 3, {0, 1, 2, 5, 6, 7, 8}},
      {"TutorialLevel", "2,2,0,1,2,3", Outcome::Parses, 2, 2, {0, 1, 2, 3}},
      {"TwoFieldsNoDiscs", "4, 4", Outcome::Parses, 4, 4, {}},
      {"SignsAndBlanks", " +3 , -2 ", Outcome::Parses, 3, -2, {}},
      {"OtherBlanks", "\t3\r\n,\v3\f, 4 ", Outcome::Parses, 3, 3, {4}},
      {"BlankBeforeComma", "3 ,3 ,0", Outcome::Parses, 3, 3, {0}},
      {"KeptInStringOrder", "3,3,5,1,5", Outcome::Parses, 3, 3, {5, 1, 5}},
      {"LeadingZerosAndMinusZero", "003,-0,007", Outcome::Parses, 3, 0, {7}},
      {"Int32Limits", "2147483647,-2147483648", Outcome::Parses, 2147483647, INT32_MIN, {}},
      {"OneField", "4", Outcome::OutOfRange},
      {"EmptyString", "", Outcome::OutOfRange},
      {"EmptyMiddlePiece", "3,,3", Outcome::InvalidArgument},
      {"TrailingComma", "3,3,", Outcome::InvalidArgument},
      {"LeadingComma", ",3,3", Outcome::InvalidArgument},
      {"Letter", "3,x", Outcome::InvalidArgument},
      {"TooLargeAlone", "99999999999", Outcome::InvalidArgument},
      {"TooLargeCell", "3, 3, 99999999999", Outcome::InvalidArgument},
      {"JustAboveInt32", "2147483648,1", Outcome::InvalidArgument},
      {"JustBelowInt32", "1,-2147483649", Outcome::InvalidArgument},
      {"BlankOnlyPiece", "3, ,3", Outcome::InvalidArgument},
      {"BlankInsideNumber", "3,3,1 2", Outcome::InvalidArgument},
      {"SignOnly", "3,3,-", Outcome::InvalidArgument},
      {"DoubleSign", "3,3,+-1", Outcome::InvalidArgument},
      {"BlankAfterSign", "3,3,- 1", Outcome::InvalidArgument},
      {"HexNumber", "3,3,0x1", Outcome::InvalidArgument},
      {"Exponent", "3,3,1e1", Outcome::InvalidArgument},
      {"Fraction", "3,3,1.0", Outcome::InvalidArgument},
      {"EmbeddedNul", std::string("3,3,1\0", 6), Outcome::InvalidArgument},
      {"NonAsciiDigit", "3,3,\xD9\xA3", Outcome::InvalidArgument},
      {"SemicolonSeparator", "3;3;0", Outcome::InvalidArgument},
  };
  return cases;
}

class LevelModelParse : public testing::TestWithParam<ParseCase> {};

TEST_P(LevelModelParse, GivesTheTableResult) {
  const ParseCase& c = GetParam();
  switch (c.outcome) {
    case Outcome::Parses: {
      // A row that should parse but throws is reported as a failure by GoogleTest, which catches
      // the escaped exception.
      const LevelModel model(c.input);
      EXPECT_EQ(model.getRowCount(), c.rows);
      EXPECT_EQ(model.getColumnCount(), c.columns);
      EXPECT_EQ(model.GetDiscIndex(), c.cells);
      break;
    }
    // The two exception types are siblings under std::logic_error, so neither check accepts the
    // other's error.
    case Outcome::OutOfRange: EXPECT_THROW(LevelModel{c.input}, std::out_of_range); break;
    case Outcome::InvalidArgument: EXPECT_THROW(LevelModel{c.input}, std::invalid_argument); break;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, LevelModelParse, testing::ValuesIn(parseCases()),
                         [](const testing::TestParamInfo<ParseCase>& info) {
                           // GoogleTest wants unique suffixes made of letters, digits and
                           // underscores, which limits what a new row may be called.
                           return std::string(info.param.name);
                         });

// Input that parses gives an empty string, in which no search text is found, so the callers'
// checks fail when the expected error does not come.
std::string messageOf(const std::string& input) {
  try {
    const LevelModel model(input);
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

TEST(LevelModel, FormatErrorNamesThePiece) {
  // The quoted piece keeps its leading blank, and fields count from 1: "3", " 3", " 0", " 1", "
  // zz" makes the bad one field 5.
  const std::string message = messageOf("3, 3, 0, 1, zz");
  EXPECT_NE(message.find("\" zz\""), std::string::npos) << message;
  EXPECT_NE(message.find("field 5"), std::string::npos) << message;
}

TEST(LevelModel, RangeErrorNamesThePiece) {
  // Format and range errors share one exception type, so only the text "32-bit" tells them apart.
  const std::string message = messageOf("3, 99999999999");
  EXPECT_NE(message.find("\" 99999999999\""), std::string::npos) << message;
  EXPECT_NE(message.find("32-bit"), std::string::npos) << message;
}

TEST(LevelModel, MessageShowsOddBytesEscapedAndCutsLongPieces) {
  // The piece is 5002 bytes long, so staying under 200 characters proves the cut, while the two
  // odd bytes at its front must still be visible as escapes.
  const std::string message = messageOf(std::string("3,\x01\xFF") + std::string(5000, 'q'));
  EXPECT_NE(message.find("\\x01\\xFF"), std::string::npos) << message;
  EXPECT_LT(message.size(), 200u);
}

TEST(LevelModel, GetDiscIndexIsTheListItself) {
  LevelModel model("3, 3, 4");
  // Comparing addresses shows that a reference is returned; with a copy, the push_back below would
  // leave the field at {4} instead of {4, 8}.
  EXPECT_EQ(&model.GetDiscIndex(), &model.discIndex);
  model.GetDiscIndex().push_back(8);
  EXPECT_EQ(model.discIndex, (std::vector<int32_t>{4, 8}));
  const LevelModel& constModel = model;
  EXPECT_EQ(&constModel.GetDiscIndex(), &model.discIndex);
}

TEST(LevelModel, FieldsMatchGetters) {
  const LevelModel model("11, 8, 1, 2");
  EXPECT_EQ(model.rowCount, 11);
  EXPECT_EQ(model.columnCount, 8);
  EXPECT_EQ(model.discIndex, (std::vector<int32_t>{1, 2}));
}

// xorshift64*: a fixed stream so a failure can be replayed.
uint64_t nextRandom(uint64_t& state) {
  // The caller's state advances here, and the multiplication scrambles only the returned value. A
  // state of zero would stay zero for good, so the seed must be nonzero.
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return state * 0x2545F4914F6CDD1DULL;
}

// Random byte strings, biased towards the level alphabet, either parse or fail with one of the
// two documented errors; what parses agrees with a plain reference reading.
TEST(LevelModel, RandomBytesOnlyParseOrThrowTheDocumentedErrors) {
  // The repeated comma and blank raise their share of the picks. The array also holds the
  // terminating NUL, which the "- 1" below keeps out.
  static constexpr char kAlphabet[] = "0123456789,,,  +-\t\nx";
  uint64_t state = 0x9E3779B97F4A7C15ULL;
  int parsed = 0;
  for (int round = 0; round < 20000; ++round) {
    const std::size_t length = nextRandom(state) % 24;
    std::string input;
    for (std::size_t i = 0; i < length; ++i) {
      // The low three bits choose the source, so about one character in eight is an arbitrary
      // byte. The character itself comes from bits 8 and up, independent of that choice.
      const uint64_t r = nextRandom(state);
      input +=
          (r & 7) == 0 ? static_cast<char>(r >> 8) : kAlphabet[(r >> 8) % (sizeof(kAlphabet) - 1)];
    }
    // The optional lets the model outlive the try block. An exception of another type is not
    // caught here and fails the test.
    std::optional<LevelModel> model;
    try {
      model.emplace(input);
    } catch (const std::out_of_range&) {
      continue;
    } catch (const std::invalid_argument&) {
      continue;
    }
    ++parsed;
    // Every field read back with stoll matches (stoll skips leading blanks only; the
    // parser accepted the piece, so it is a well-formed int32 with optional blanks).
    std::vector<int64_t> fields;
    std::size_t start = 0;
    while (true) {
      const std::size_t comma = input.find(',', start);
      // For the last piece comma is npos, and the huge count that results is cut by substr to what
      // is left of the string.
      fields.push_back(std::stoll(input.substr(start, comma - start)));
      if (comma == std::string::npos) {
        break;
      }
      start = comma + 1;
    }
    // This must stop the test before fields[1] is read and before the subtraction of 2 below could
    // wrap.
    ASSERT_GE(fields.size(), 2u) << input;
    EXPECT_EQ(model->getRowCount(), fields[0]) << input;
    EXPECT_EQ(model->getColumnCount(), fields[1]) << input;
    ASSERT_EQ(model->GetDiscIndex().size(), fields.size() - 2) << input;
    for (std::size_t i = 2; i < fields.size(); ++i) {
      EXPECT_EQ(model->GetDiscIndex()[i - 2], fields[i]) << input;
    }
  }
  // Without one accepted string the comparisons above would never have run, and the test would
  // pass without checking them.
  EXPECT_GT(parsed, 0);
}

}  // namespace
}  // namespace pivora
