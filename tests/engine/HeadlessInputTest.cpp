// The headless driver in process: touch phases and pointer state per frame from script lines.
#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/backend/headless/HeadlessDriver.h"

namespace enginetest {
namespace {

// What one frame's input looked like from inside the game.
struct Seen {
  long frame;
  int touches;
  // Means something only when touches is above zero. With no touch it keeps the enum's zero value,
  // which must not be read as a real phase.
  TouchPhase phase;
  Vec2 touchAt;
  bool down, up, held;
  Vec2 pointer;
  bool space;
};

class InputProbe : public Component {
 public:
  // The vector is borrowed, not owned, and must outlive every frame in which the probe updates.
  explicit InputProbe(std::vector<Seen>* out) : out_(out) {}
  void update() override {
    // Zeroed first, so a frame without a touch still records defined values for phase and touchAt.
    Seen s{};
    s.frame = gameObject().world().frameCount();
    s.touches = Input::touchCount();
    if (s.touches > 0) {
      s.phase = Input::getTouch(0).phase;
      s.touchAt = Input::getTouch(0).position;
    }
    s.down = Input::getMouseButtonDown(0);
    s.up = Input::getMouseButtonUp(0);
    s.held = Input::getMouseButton(0);
    s.pointer = Input::mousePosition();
    s.space = Input::getKeyDown(Key::Space);
    out_->push_back(s);
  }

 private:
  std::vector<Seen>* out_;
};

class HeadlessInputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The probe appends one entry per world frame, which is why the tests can read seen.size() as
    // the number of frames a script ran.
    world.createObject("probe")->addComponent<InputProbe>(&seen);
  }
  // Returns 0 when the script succeeds. Entries in seen pile up over several calls in one test,
  // since nothing clears them.
  int run(const std::string& script) {
    std::istringstream in(script);
    return driver.run(in);
  }
  std::vector<Seen> seen;
  // The height must agree with the 1920 in flip(), or every expected y would be off.
  HeadlessDriver driver{world, 1080, 1920};
};

// Script pixels are top-left; the runtime sees bottom-left with y up.
constexpr float flip(float y) { return 1920 - y; }

TEST_F(HeadlessInputTest, TapIsDownInOneFrameAndUpInTheNextAtTheSamePoint) {
  ASSERT_EQ(run("tap 100 200\nframes 1\n"), 0);
  // Two frames for the tap, down then up, plus one from "frames 1".
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].touches, 1);
  EXPECT_EQ(seen[0].phase, TouchPhase::Began);
  EXPECT_TRUE(seen[0].down);
  EXPECT_FALSE(seen[0].up);
  EXPECT_EQ(seen[0].touchAt, (Vec2{100, flip(200)}));
  EXPECT_EQ(seen[0].pointer, (Vec2{100, flip(200)}));
  EXPECT_EQ(seen[1].touches, 1);
  EXPECT_EQ(seen[1].phase, TouchPhase::Ended);
  EXPECT_FALSE(seen[1].down);
  EXPECT_TRUE(seen[1].up);
  EXPECT_FALSE(seen[1].held);
  EXPECT_EQ(seen[1].touchAt, (Vec2{100, flip(200)}));
  EXPECT_EQ(seen[2].touches, 0) << "nothing after the finger is up";
  EXPECT_FALSE(seen[2].down || seen[2].up || seen[2].held);
}

TEST_F(HeadlessInputTest, DownHeldThroughFramesMoveAndUp) {
  ASSERT_EQ(run("down 10 20\nframes 3\nmove 30 40\nup 50 60\n"), 0);
  // One frame for down, three idle, one for move and one for up.
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[0].phase, TouchPhase::Began);
  EXPECT_TRUE(seen[0].down);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(seen[i].touches, 1);
    EXPECT_EQ(seen[i].phase, TouchPhase::Stationary) << i;
    EXPECT_TRUE(seen[i].held);
    EXPECT_FALSE(seen[i].down || seen[i].up);
    EXPECT_EQ(seen[i].touchAt, (Vec2{10, flip(20)}));
  }
  EXPECT_EQ(seen[4].phase, TouchPhase::Moved);
  EXPECT_EQ(seen[4].touchAt, (Vec2{30, flip(40)}));
  EXPECT_TRUE(seen[4].held);
  EXPECT_EQ(seen[5].phase, TouchPhase::Ended);
  EXPECT_TRUE(seen[5].up);
  // The up line carries its own point: the finger goes from 30,40 to 50,60 with no Moved frame
  // between, and Ended reports the new place.
  EXPECT_EQ(seen[5].touchAt, (Vec2{50, flip(60)}));
}

TEST_F(HeadlessInputTest, SwipeIsDownThenNMovesThenUp) {
  ASSERT_EQ(run("swipe 0 100 400 500 4\n"), 0);
  // Down, four moves and up. Each move covers a quarter of the way, 100 pixels on both axes, so
  // move 2 is at script 200,300, which is y 1620 after the flip. The fourth already reaches the
  // end point, where up repeats it.
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[0].phase, TouchPhase::Began);
  EXPECT_EQ(seen[0].touchAt, (Vec2{0, flip(100)}));
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(seen[i].phase, TouchPhase::Moved);
    EXPECT_NEAR(seen[i].touchAt.x, 100.0f * static_cast<float>(i), 1e-3);
    EXPECT_NEAR(seen[i].touchAt.y, flip(100 + 100.0f * static_cast<float>(i)), 1e-3);
  }
  EXPECT_EQ(seen[5].phase, TouchPhase::Ended);
  EXPECT_EQ(seen[5].touchAt, (Vec2{400, flip(500)}));
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i].frame, seen[i - 1].frame + 1);
}

// A driver bounded in frames (a page's) refuses a line that would run more, before it runs
// any, and runs one of the bound exactly.
TEST_F(HeadlessInputTest, ABoundedDriverRefusesALineOfMoreFramesThanItsBound) {
  std::ostringstream out, errors;
  driver.setOutput(out, errors);
  driver.setFrameLimit(120);
  // Each line is over the bound of 120: at 60 frames a second 2.1 seconds needs 126, and a swipe
  // of 119 moves needs 121 with its down and up.
  for (const char* line :
       {"frames 5000000", "frames 121", "seconds 2.1", "seconds 100000", "swipe 0 0 10 10 119"}) {
    SCOPED_TRACE(line);
    // Emptied per line, so a message left by the previous one cannot satisfy the search below.
    errors.str("");
    EXPECT_EQ(driver.runLine(line, 7), 2);
    EXPECT_NE(errors.str().find("script:7: a line runs at most 120 frames"), std::string::npos)
        << errors.str();
    EXPECT_TRUE(seen.empty());
  }
  // The bound holds per line, not for the driver's total: three lines of exactly 120 frames all
  // run, giving 360.
  EXPECT_EQ(driver.runLine("frames 120", 8), 0);
  EXPECT_EQ(driver.runLine("seconds 2", 9), 0);
  EXPECT_EQ(driver.runLine("swipe 0 0 10 10 118", 10), 0);
  EXPECT_EQ(seen.size(), 360u);
}

TEST_F(HeadlessInputTest, KeyIsDownForOneFrame) {
  ASSERT_EQ(run("key space\n"), 0);
  // The key line runs a second frame, where getKeyDown is already false.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].space);
  EXPECT_FALSE(seen[1].space);
}

TEST_F(HeadlessInputTest, SecondsRunsFramesUntilTheClockHasPassed) {
  ASSERT_EQ(run("frames 1\nseconds 0.5\n"), 0);
  // The first frame leaves the clock at 0, then 30 frames of 1/60 second bring it to 0.5.
  EXPECT_EQ(seen.size(), 31u);
  EXPECT_NEAR(world.timePrecise(), 0.5, 1e-9);
}

// tap-object aims at the centre of the named object's shape; the name may hold spaces.
TEST_F(HeadlessInputTest, TapObjectHitsTheNamedShape) {
  Object* camObject = world.createObject("Main Camera");
  camObject->setTag("MainCamera");
  camObject->setLocalPosition({0.5f, -1, -10});
  Camera* cam = camObject->addComponent<Camera>();
  Object* button = world.createObject("Level 12");
  button->setLocalPosition({1, 2, 0});
  // The offset puts the shape's centre at (1.3, 1.8), with x from 1.1 to 1.5. A tap at the
  // object's own position, x = 1, would miss it.
  button->addComponent<BoxCollider>(Vec2{0.4f, 0.4f})->offset = {0.3f, -0.2f};
  world.createObject("cover")->addComponent<CircleCollider>(0.3f);  // elsewhere, in front

  std::vector<Object*> hits;
  struct Hitter : Component {
    std::vector<Object*>* hits = nullptr;
    Camera* cam = nullptr;
    void update() override {
      // Only the press frame is recorded, so the tap's two frames give a single hit.
      if (Input::getMouseButtonDown(0)) {
        Vec3 w = cam->screenToWorldPoint({Input::mousePosition().x, Input::mousePosition().y, 0});
        hits->push_back(gameObject().world().hitTest(w.xy()));
      }
    }
  };
  auto* h = world.createObject("hitter")->addComponent<Hitter>();
  // Both pointers must be set before a script runs, as update() dereferences them on a press.
  h->hits = &hits;
  h->cam = cam;
  ASSERT_EQ(run("tap-object Level 12\n"), 0);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], button);
  // With the camera at (0.5, -1) and 192 pixels per unit this is about (693.6, 1497.6), already
  // bottom-left like the recorded pointer, so no flip is needed.
  Vec2 expected = cam->worldToScreenPoint({1.3f, 1.8f, 0}).xy();
  ASSERT_GE(seen.size(), 1u);
  EXPECT_NEAR(seen[0].pointer.x, expected.x, 0.01);
  EXPECT_NEAR(seen[0].pointer.y, expected.y, 0.01);

  EXPECT_EQ(run("tap-object Nobody\n"), 1) << "no such object is a failed line";
  button->setActive(false);
  EXPECT_EQ(run("tap-object Level 12\n"), 1) << "an inactive object cannot be tapped";
}

}  // namespace
}  // namespace enginetest
