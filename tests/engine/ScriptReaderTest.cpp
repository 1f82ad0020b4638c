// Script lines the headless driver reads: a table of good lines and of lines it must refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/ScriptReader.h"

namespace enginetest {
namespace {

using pivora::Key;
using pivora::ScriptCommand;
using pivora::ScriptLine;
using pivora::ScriptReader;
using K = ScriptCommand::Kind;

// Checks the script parser one line at a time through its result, which holds an error text and an
// optional command. Three outcomes are told apart: a good line gives a command and no error, a
// blank or comment line gives neither, and a refused line gives an error and no command. Good
// lines are rows of this table type, whose defaults let a row leave out what its command does not
// carry. Each parse stands alone, so rows can be added or reordered freely.
struct Good {
  std::string line;
  K kind;
  long count = 0;
  std::string text = "";
  std::vector<float> xy = {};
};

TEST(ScriptReaderTest, GoodLines) {
  const std::vector<Good> table = {
      {"frames 10", K::Frames, 10},
      {"frames 0", K::Frames, 0},
      {"  frames\t3  ", K::Frames, 3},
      {"frames 100000000", K::Frames, 100000000},
      {"seconds 1.5", K::Seconds},
      {"tap 100 200", K::Tap, 0, "", {100, 200}},
      {"tap 10.5 -3", K::Tap, 0, "", {10.5f, -3}},
      {"down 1 2", K::Down, 0, "", {1, 2}},
      {"move 3 4", K::Move, 0, "", {3, 4}},
      {"up 5 6", K::Up, 0, "", {5, 6}},
      {"swipe 1 2 3 4 7", K::Swipe, 7, "", {1, 2, 3, 4}},
      {"tap-object Level 12", K::TapObject, 0, "Level 12"},
      {"tap-object   Play  ", K::TapObject, 0, "Play"},
      {"key escape", K::Key},
      {"store-int level_reached 12", K::StoreInt, 0, "level_reached"},
      {"store-int n -2147483648", K::StoreInt, 0, "n"},
      {"shot out/first frame.png", K::Shot, 0, "out/first frame.png"},
      {"dump -", K::Dump, 0, "-"},
      {"dump state.json", K::Dump, 0, "state.json"},
      {"expect-scene Main Menu", K::ExpectScene, 0, "Main Menu"},
      {"date 2027-03-10", K::Date},
      {"quit", K::Quit},
      {"quit\r", K::Quit},
  };
  // Only the fields a row's kind uses are compared, so a store-int row proves its key here but not
  // its number.
  for (const auto& g : table) {
    ScriptLine r = ScriptReader::parse(g.line);
    // ASSERT ends the whole test at the first refused row, which also keeps the dereference below
    // from touching an empty optional.
    ASSERT_TRUE(r.error.empty()) << g.line << ": " << r.error;
    ASSERT_TRUE(r.command.has_value()) << g.line;
    const ScriptCommand& c = *r.command;
    EXPECT_EQ(c.kind, g.kind) << g.line;
    if (g.kind == K::Frames || g.kind == K::Swipe) {
      EXPECT_EQ(c.count, g.count) << g.line;
    }
    // Empty text in a row means "not compared", not "must be empty".
    if (!g.text.empty()) {
      EXPECT_EQ(c.text, g.text) << g.line;
    }
    // The size tests guard the indexing: two numbers fill the first point, and only a swipe's four
    // reach the second.
    if (g.xy.size() >= 2) {
      EXPECT_FLOAT_EQ(c.x1, g.xy[0]) << g.line;
      EXPECT_FLOAT_EQ(c.y1, g.xy[1]) << g.line;
    }
    if (g.xy.size() == 4) {
      EXPECT_FLOAT_EQ(c.x2, g.xy[2]) << g.line;
      EXPECT_FLOAT_EQ(c.y2, g.xy[3]) << g.line;
    }
  }
  EXPECT_DOUBLE_EQ(ScriptReader::parse("seconds 1.5").command->seconds, 1.5);
  EXPECT_EQ(ScriptReader::parse("store-int k -7").command->value, -7);
  // Dates become a count of days from 1970-01-01 as day 0: 21184 days up to 2028-01-01, then 59
  // more to 29 February, gives 21243.
  EXPECT_EQ(ScriptReader::parse("date 2028-02-29").command->value, 21243);
  struct KeyCase {
    std::string name;
    Key key;
    pivora::Modifiers modifiers;
  };
  // Designated initialisers must follow the order of the members, so shift is written before ctrl
  // even for "ctrl+shift+z".
  const std::vector<KeyCase> keys = {
      {"escape", Key::Escape, {}},
      {"space", Key::Space, {}},
      {"left", Key::Left, {}},
      {"right", Key::Right, {}},
      {"a", Key::A, {}},
      {"d", Key::D, {}},
      {"up", Key::Up, {}},
      {"down", Key::Down, {}},
      {"return", Key::Return, {}},
      {"tab", Key::Tab, {}},
      {"backspace", Key::Backspace, {}},
      {"h", Key::H, {}},
      {"shift+tab", Key::Tab, {.shift = true}},
      {"ctrl+z", Key::Z, {.ctrl = true}},
      {"ctrl+shift+z", Key::Z, {.shift = true, .ctrl = true}},
  };
  for (const KeyCase& k : keys) {
    ScriptLine r = ScriptReader::parse("key " + k.name);
    ASSERT_TRUE(r.command.has_value()) << k.name << ": " << r.error;
    EXPECT_EQ(r.command->key, k.key) << k.name;
    // Modifiers are compared as a whole, so a flag set by mistake on a plain key fails too.
    EXPECT_EQ(r.command->modifiers, k.modifiers) << k.name;
  }
}

TEST(ScriptReaderTest, BlankAndCommentLinesAreIgnored) {
  // "#frames x" would be refused as a command, so it shows that the comment mark wins even with no
  // space after it.
  for (const char* line :
       {"", "   ", "\t", "\r", "# a comment", "   # indented comment", "#frames x"}) {
    ScriptLine r = ScriptReader::parse(line);
    EXPECT_TRUE(r.error.empty()) << "'" << line << "': " << r.error;
    EXPECT_FALSE(r.command.has_value()) << "'" << line << "'";
  }
}

TEST(ScriptReaderTest, BadLinesAreRefusedWithAReason) {
  // Several rows sit one step past an accepted value: 100000001 frames against 100000000, and 29
  // February in 2027 against leap year 2028. The last row passes its length, 9, so that the NUL
  // stays in the string; without it the text would end at "frames 1", a good line.
  const std::vector<std::string> bad = {
      "jump 1",                       // unknown verb
      "Frames 1",                     // verbs are lower case
      "frames",                       // missing count
      "frames 1 2",                   // too many
      "frames x",                     // not a number
      "frames 1.5",                   // not a whole number
      "frames -1",                    // negative
      "frames 100000001",             // more than the driver allows
      "frames 99999999999999999999",  // does not fit at all
      "frames 1e3",
      "frames 0x10",
      "seconds",
      "seconds abc",
      "seconds -1",
      "seconds nan",
      "seconds inf",
      "seconds 1e300",
      "tap 1",
      "tap 1 2 3",
      "tap a b",
      "tap 1 2x",
      "tap 1e9 0",
      "down 1",
      "move",
      "up 1 2 3",
      "swipe 1 2 3 4",
      "swipe 1 2 3 4 0",
      "swipe 1 2 3 4 -1",
      "swipe 1 2 3 4 1.5",
      "swipe 1 2 3 4 100001",
      "swipe 1 2 x 4 5",
      "tap-object",
      "tap-object   ",
      "key",
      "key enter",
      "key Escape",
      "key a d",
      "key shift+",
      "key shift+shift+tab",
      "key alt+tab",
      "key ctrl",
      "store-int",
      "store-int k",
      "store-int k v",
      "store-int k 1.5",
      "store-int k 2147483648",
      "store-int k 1 2",
      "shot",
      "dump",
      "expect-scene",
      "date",
      "date 2027-02-29",
      "date 2027-3-10",
      "date 2027-03-10 2027-03-11",
      "quit now",
      std::string("frames 1\0", 9),
  };
  for (const auto& line : bad) {
    ScriptLine r = ScriptReader::parse(line);
    // EXPECT lets the remaining rows run, so one pass names every line wrongly accepted.
    EXPECT_FALSE(r.error.empty()) << "'" << line << "' was accepted";
    EXPECT_FALSE(r.command.has_value()) << "'" << line << "'";
  }
}

}  // namespace
}  // namespace enginetest
