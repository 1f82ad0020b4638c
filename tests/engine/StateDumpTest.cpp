// The headless state dump built in process: valid JSON whatever the names hold, and the
// object fields in creation order with world placement.
#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "MiniJson.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Drawing.h"
#include "engine/Platform.h"
#include "engine/Store.h"
#include "engine/backend/headless/StateDump.h"
#include "engine/backend/sdl/Placement.h"

namespace enginetest {
namespace {

// Builds a small world in each test, writes it out as JSON and reads that back with a parser, so
// that the checks look at fields and not at raw text. The world and step() come from the fixture
// base; objects, components and names are set first, then the world is stepped where the test
// needs it, then dumped. The current Store and the AudioSource recording switch outlive a single
// test, so the tests that change them put them back.
class StateDumpTest : public EngineTest {
 protected:
  // Non-fatal checks, since the fatal ones of GoogleTest need a void function. A dump that does
  // not parse is reported with its first 400 characters and comes back as an empty Json, which the
  // callers' null checks then catch.
  Json dump() {
    std::string text = StateDump::write(world);
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
    auto j = Json::parse(text);
    EXPECT_TRUE(j.has_value()) << text.substr(0, 400);
    return j.value_or(Json{});
  }
  // A missing array gives an empty vector, so the caller's size check fails instead of a null
  // pointer being read.
  static std::vector<double> numbers(const Json* arr) {
    std::vector<double> out;
    if (arr) {
      for (const auto& v : arr->items) out.push_back(v.number);
    }
    return out;
  }
};

TEST_F(StateDumpTest, ObjectsComeInCreationOrderWithWorldPlacement) {
  Object* root = world.createObject("Root");
  root->setLocalPosition({1, 2, 3});
  root->setLocalRotation(90);
  root->setLocalScale({2, 2, 1});
  Object* child = world.createObject("Child", root);
  child->setLocalPosition({1, 0, 0});
  child->setLocalRotation(15);
  child->setTag("Piece");
  auto* label = child->addComponent<TextMesh>();
  label->text = "Level 3";
  label->color = {1, 0.5f, 0, 1};
  Object* off = world.createObject("Off");
  off->setActive(false);
  off->addComponent<SpriteRenderer>("star", Vec2{1, 1}, Color{0, 0, 1, 0.5f});
  // Destroyed before the step, so four objects are created but three are expected in the dump; the
  // inactive one stays listed.
  world.createObject("Gone")->destroy();
  step();

  Json j = dump();
  const Json* objects = j.get("objects");
  ASSERT_NE(objects, nullptr);
  ASSERT_EQ(objects->items.size(), 3u);
  const Json& c = objects->items[1];
  EXPECT_EQ(objects->items[0].get("path")->text, "Root");
  EXPECT_EQ(c.get("path")->text, "Root/Child");
  EXPECT_EQ(c.get("name")->text, "Child");
  EXPECT_EQ(c.get("tag")->text, "Piece");
  EXPECT_TRUE(c.get("active")->boolean);
  // The child's (1, 0, 0) is doubled by the root's scale to (2, 0, 0), turned by 90 degrees to (0,
  // 2, 0) and moved by (1, 2, 3), which gives (1, 4, 3). The rotations add up to 90 + 15 = 105.
  std::vector<double> pos = numbers(c.get("position"));
  ASSERT_EQ(pos.size(), 3u);
  EXPECT_NEAR(pos[0], 1, 1e-4);
  EXPECT_NEAR(pos[1], 4, 1e-4);
  EXPECT_NEAR(pos[2], 3, 1e-4);
  EXPECT_NEAR(c.get("rotation")->number, 105, 1e-3);
  EXPECT_EQ(numbers(c.get("scale")), (std::vector<double>{1, 1, 1})) << "the local scale";
  EXPECT_EQ(c.get("text")->text, "Level 3");
  EXPECT_EQ(numbers(c.get("color")), (std::vector<double>{1, 0.5, 0, 1}));
  const Json& o = objects->items[2];
  EXPECT_FALSE(o.get("active")->boolean);
  EXPECT_EQ(numbers(o.get("color")), (std::vector<double>{0, 0, 1, 0.5}));
  EXPECT_EQ(j.get("frame")->number, 1);
}

TEST_F(StateDumpTest, DrawnSpritesAndTextsHaveTheirRectOnTheScreen) {
  world.setScreenSize(1080, 2400);  // 192 pixels a unit, (540, 1200) at the camera
  Object* cam = world.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->setLocalPosition({0, 0, -10});
  cam->addComponent<Camera>();
  Object* face = world.createObject("Face");
  face->setLocalPosition({-1, 3, 0});
  face->addComponent<SpriteRenderer>("button", Vec2{2, 0.5f});
  Object* label = world.createObject("Label", face);
  auto* text = label->addComponent<TextMesh>();
  text->text = "Play";
  text->characterSize = 0.25f;
  Object* hidden = world.createObject("Hidden");
  hidden->addComponent<SpriteRenderer>("button", Vec2{1, 1})->color.a = 0;
  step();
  sdl::TextRenderer measure([](const std::string& line) { ADD_FAILURE() << line; });
  const std::vector<sdl::Drawn> drawn = sdl::drawnRects(world, 1080, 2400, measure);
  auto j = Json::parse(StateDump::write(world, &drawn));
  ASSERT_TRUE(j.has_value());
  const Json* objects = j->get("objects");
  ASSERT_NE(objects, nullptr);
  ASSERT_EQ(objects->items.size(), 4u);
  EXPECT_EQ(objects->items[0].get("rect"), nullptr) << "the camera draws nothing itself";
  const std::vector<double> faceRect = numbers(objects->items[1].get("rect"));
  ASSERT_EQ(faceRect.size(), 4u);
  // Centre minus half the size, with y downwards on the screen: the face at (-1, 3) is centred on
  // (348, 624) and is 384 by 96 pixels, so its corner is (156, 576).
  const std::vector<double> want = {540 - 192 - 192, 1200 - 576 - 48, 384, 96};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(faceRect[i], want[i], 1e-3) << i;
  // 48 is the character size in pixels, 0.25 units at 192 pixels each. The text is measured here
  // with the same renderer, so the expected size is not tied to one font.
  const sdl::TextSize laid = measure.measure("Play", sdl::textStyle(*text, 48));
  const std::vector<double> textRect = numbers(objects->items[2].get("rect"));
  ASSERT_EQ(textRect.size(), 4u);
  // The label has no offset from the face, so its text is centred on the same (348, 624).
  EXPECT_NEAR(textRect[0], 348 - laid.width / 2.0, 1e-3);
  EXPECT_NEAR(textRect[1], 624 - laid.height / 2.0, 1e-3);
  EXPECT_NEAR(textRect[2], laid.width, 1e-3);
  EXPECT_NEAR(textRect[3], laid.height, 1e-3);
  EXPECT_EQ(objects->items[3].get("rect"), nullptr) << "a transparent sprite is not drawn";
  // Without the drawing backend's rectangles the dump has none.
  auto bare = Json::parse(StateDump::write(world));
  ASSERT_TRUE(bare.has_value());
  EXPECT_EQ(bare->get("objects")->items[1].get("rect"), nullptr);
}

TEST_F(StateDumpTest, AnyNameMakesValidJson) {
  const std::vector<std::string> names = {"quote\"d",     "back\\slash", "new\nline",
                                          "tab\t",        "bell\x07",    "\x1f",
                                          "slash/inside", "مرحبا",       ""};
  for (const auto& n : names) world.createObject(n)->setTag(n);
  Log::info("a line with \"quotes\" and \x01 control");
  Json j = dump();
  const Json* objects = j.get("objects");
  ASSERT_NE(objects, nullptr);
  ASSERT_EQ(objects->items.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(objects->items[i].get("name")->text, names[i]);
    EXPECT_EQ(objects->items[i].get("tag")->text, names[i]);
  }
  ASSERT_NE(j.get("log"), nullptr);
  ASSERT_FALSE(j.get("log")->items.empty());
  EXPECT_EQ(j.get("log")->items.back().get("level")->text, "info");
}

// Bytes that are not UTF-8, in a stored string or a name, become U+FFFD; characters stay.
TEST_F(StateDumpTest, BytesThatAreNotUtf8BecomeTheReplacementCharacter) {
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  // One replacement for each bad byte, not for each bad sequence: the surrogate ED A0 80 gives
  // three, and F4 90 80 80, which would be U+110000, gives four.
  const std::vector<std::pair<std::string, std::string>> table = {
      {"\xFF", r},
      {"cut \xC3", "cut " + r},
      {"stray \x80\x80", "stray " + r + r},
      {"overlong \xC0\xAF", "overlong " + r + r},
      {"surrogate \xED\xA0\x80", "surrogate " + r + r + r},
      {"past the last \xF4\x90\x80\x80", "past the last " + r + r + r + r},
      {"fine é ж ب \xF0\x9F\x98\x80", "fine é ж ب \xF0\x9F\x98\x80"},
  };
  Store store;
  Store::setCurrent(&store);
  for (size_t i = 0; i < table.size(); ++i) {
    store.setString("s" + std::to_string(i), table[i].first);
    world.createObject(table[i].first);
  }
  Json j = dump();
  // Reset before the fatal checks below, which could return early and leave the current pointer at
  // a destroyed local store.
  Store::setCurrent(nullptr);
  ASSERT_NE(j.get("store"), nullptr);
  for (size_t i = 0; i < table.size(); ++i) {
    const Json* v = j.get("store")->get("s" + std::to_string(i));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->text, table[i].second) << i;
    EXPECT_EQ(j.get("objects")->items[i].get("name")->text, table[i].second) << i;
  }
}

// The record of sounds and requests exists for the dump: capped, and kept not at all once a run
// turns it off (a played window game, whose record would only grow).
TEST_F(StateDumpTest, TheRecordOfSoundsAndRequestsIsCappedAndCanBeTurnedOff) {
  Platform platform;
  auto* source = world.createObject("speaker")->addComponent<AudioSource>();
  for (size_t i = 0; i < Platform::kMaxRecorded + 5; ++i) platform.openUrl("https://example.com");
  EXPECT_EQ(platform.requests().size(), Platform::kMaxRecorded);
  // The played record is static, so sounds from earlier tests could be in it.
  AudioSource::clearPlayed();
  source->playOneShot("click");
  EXPECT_EQ(AudioSource::played().size(), 1u);

  // Turning recording off also empties what was already kept.
  platform.setRecording(false);
  AudioSource::setRecording(false);
  EXPECT_TRUE(platform.requests().empty());
  EXPECT_TRUE(AudioSource::played().empty());
  platform.openUrl("https://example.com");
  platform.quit();
  source->playOneShot("click");
  EXPECT_TRUE(platform.requests().empty());
  EXPECT_TRUE(AudioSource::played().empty());
  EXPECT_TRUE(platform.quitRequested()) << "the request itself still works";
  // Switched back on for later tests in the process; the local Platform needs no such step.
  AudioSource::setRecording(true);
}

TEST_F(StateDumpTest, NumbersThatAreNotFiniteStayValidJson) {
  Object* o = world.createObject("odd");
  o->setLocalPosition({std::nanf(""), INFINITY, -INFINITY});
  o->setLocalScale({1e-30f, 1e30f, -0.0f});
  // JSON has no form for NaN or infinity, so the point is that the dump still parses; what the
  // fields hold instead is not checked.
  Json j = dump();
  ASSERT_NE(j.get("objects"), nullptr);
  EXPECT_EQ(j.get("objects")->items.size(), 1u);
}

}  // namespace
}  // namespace enginetest
