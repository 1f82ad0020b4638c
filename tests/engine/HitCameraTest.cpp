// Hit tests nearest the camera and the camera's mapping between screen pixels and the world.
#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Camera.h"
#include "engine/Collider.h"

namespace enginetest {
namespace {

class HitTest : public EngineTest {
 protected:
  // The default radius of 0.5 makes circles at x = y = 0 all cover the origin, whatever their z,
  // so depth alone decides between them.
  Object* circle(const std::string& name, Vec3 at, float r = 0.5f) {
    Object* o = world.createObject(name);
    o->setLocalPosition(at);
    o->addComponent<CircleCollider>(r);
    return o;
  }
};

// The smaller z is nearer. Each step takes the current winner out in a different way (inactive,
// disabled, destroyed), and the next in depth must then be found, down to the circle at z = 5.
TEST_F(HitTest, NearestTheCameraWinsAndTheLatestWinsATie) {
  Object* far = circle("far", {0, 0, 5});
  Object* near = circle("near", {0, 0, -1});
  EXPECT_EQ(world.hitTest({0, 0}), near);
  Object* tieOld = circle("tieOld", {0, 0, -2});
  Object* tieNew = circle("tieNew", {0, 0, -2});
  EXPECT_EQ(world.hitTest({0, 0}), tieNew);
  tieNew->setActive(false);
  EXPECT_EQ(world.hitTest({0, 0}), tieOld) << "inactive objects are not hit";
  // This switches off the component while its object stays active, a separate condition from
  // setActive(false) above.
  tieOld->getComponent<Collider>()->enabled = false;
  EXPECT_EQ(world.hitTest({0, 0}), near) << "a disabled shape is not hit";
  near->destroy();
  EXPECT_EQ(world.hitTest({0, 0}), far) << "a destroyed object is not hit";
  world.createObject("noShape")->setLocalPosition({0, 0, -9});
  EXPECT_EQ(world.hitTest({0, 0}), far) << "an object without a shape is not hit";
  // Outside the 0.5 radius of the one circle still standing, so a miss gives null.
  EXPECT_EQ(world.hitTest({0.6f, 0}), nullptr);
  // Depth follows the parent chain.
  Object* holder = world.createObject("holder");
  holder->setLocalPosition({0, 0, -8});
  Object* deep = circle("deep", {0, 0, 1});
  deep->setParent(holder, false);
  EXPECT_EQ(world.hitTest({0, 0}), deep);
}

struct ShapePoint {
  float x, y;
  bool inside;
};

// A parent at (1, 1) scaled by 2 and turned a quarter turn: local x points along world y.
TEST_F(HitTest, ShapesUnderAScaledAndRotatedParent) {
  // Scale applies first, then rotation, then position. The box's local (1, 0) becomes (2, 0),
  // turns to (0, 2) and lands at world (1, 3).
  Object* parent = world.createObject("parent");
  parent->setLocalPosition({1, 1, 0});
  parent->setLocalRotation(90);
  parent->setLocalScale({2, 2, 1});
  Object* box = world.createObject("box", parent);
  box->setLocalPosition({1, 0, 0});
  // The box therefore covers world x 0.5 to 1.5 and y 2 to 4. The table tests 0.05 to either side
  // of these edges.
  box->addComponent<BoxCollider>(Vec2{1, 0.5f});
  // World extent of the box: 0.5*2 = 1 along x (its local y), 1*2 = 2 along y (its local x).
  const std::vector<ShapePoint> boxPoints = {
      {1, 3, true},     {1.45f, 3, true},  {1.55f, 3, false}, {0.55f, 3, true},  {0.45f, 3, false},
      {1, 3.95f, true}, {1, 4.05f, false}, {1, 2.05f, true},  {1, 1.95f, false},
  };
  for (const auto& p : boxPoints) {
    EXPECT_EQ(world.hitTest({p.x, p.y}) == box, p.inside) << "box at " << p.x << "," << p.y;
  }
  box->setActive(false);

  Object* disc = world.createObject("disc", parent);
  disc->setLocalPosition({0, 1, 0});  // world (1 - 2, 1) = (-1, 1)
  // The parent's scale doubles the radius to 1 in the world.
  auto* shape = disc->addComponent<CircleCollider>(0.5f);
  shape->offset = {0.5f, 0};  // local x is world +y: centre at (-1, 2)
  // The two diagonal points tell a circle from its bounding square: 0.7 off on both axes is a
  // distance of 0.99 and inside, 0.72 is about 1.018 and outside.
  const std::vector<ShapePoint> discPoints = {
      {-1, 2, true},      {-1, 2.95f, true},   {-1, 3.05f, false},
      {-0.05f, 2, true},  {0.05f, 2, false},   {-1, 1.05f, true},
      {-1, 0.95f, false}, {-1.7f, 2.7f, true}, {-1.72f, 2.72f, false},
  };
  for (const auto& p : discPoints) {
    EXPECT_EQ(world.hitTest({p.x, p.y}) == disc, p.inside) << "disc at " << p.x << "," << p.y;
  }
  Vec3 c = shape->worldCenter();
  EXPECT_NEAR(c.x, -1, 1e-5);
  EXPECT_NEAR(c.y, 2, 1e-5);
}

// Many points at once answer as one at a time, at the edges of shapes stretched one way by a
// parent and turned by another, with reach, offsets and a disabled shape among them.
TEST_F(HitTest, ManyPointsAtOnceAnswerAsOneAtATime) {
  Object* stretch = world.createObject("stretch");
  stretch->setLocalScale({3, 0.5f, 1});
  Object* turn = world.createObject("turn", stretch);
  turn->setLocalRotation(30);
  turn->setLocalPosition({0.2f, 0.4f, 0});
  Object* disc = circle("disc", {0.3f, -0.2f, -1}, 0.4f);
  disc->setParent(turn, false);
  disc->getComponent<CircleCollider>()->reach = 0.15f;
  disc->getComponent<CircleCollider>()->offset = {0.1f, 0.05f};
  Object* box = world.createObject("box", turn);
  box->setLocalRotation(-50);
  box->setLocalScale({0.7f, 1.6f, 1});
  box->addComponent<BoxCollider>(Vec2{1.2f, 0.4f})->reach = 0.05f;
  Object* off = circle("off", {0, 0, -5}, 3);
  off->getComponent<Collider>()->enabled = false;
  circle("far", {0, 0, 4}, 0.8f);
  std::vector<Vec2> points;
  for (float x = -3; x <= 3; x += 0.0625f)
    for (float y = -2; y <= 2; y += 0.0625f) points.push_back({x, y});
  const std::vector<Object*> all = world.hitTestEach(points);
  ASSERT_EQ(all.size(), points.size());
  int onShapes = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    ASSERT_EQ(all[i], world.hitTest(points[i])) << points[i].x << "," << points[i].y;
    onShapes += all[i] == disc || all[i] == box;
  }
  EXPECT_GT(onShapes, 100);
}

class CameraTest : public EngineTest {
 protected:
  // Camera::main() looks for the tag, so it is needed as well as the component. At z = -10 the
  // camera sees things at z = 0 at a depth of 10.
  Camera* camera(Vec3 at = {0, 0, -10}) {
    Object* o = world.createObject("Main Camera");
    o->setTag("MainCamera");
    o->setLocalPosition(at);
    return o->addComponent<Camera>();
  }
};

struct PixelWorld {
  float px, py;  // logical pixels, origin bottom-left
  float wx, wy;
};

// The view is 10 units high on 1920 pixels, so a unit is 192 pixels and the half width is 5 * 1080
// / 1920 = 2.8125. Pixel (270, 480) is (270 - 540) / 192 = -1.40625 and (480 - 960) / 192 = -2.5.
TEST_F(CameraTest, PixelsMapToTheWorldAndBack) {
  Camera* cam = camera();
  EXPECT_EQ(Camera::main(), cam);
  EXPECT_FLOAT_EQ(cam->halfWidth(), 2.8125f);
  const std::vector<PixelWorld> table = {
      {0, 0, -2.8125f, -5},   {1080, 1920, 2.8125f, 5}, {540, 960, 0, 0},
      {1080, 0, 2.8125f, -5}, {0, 1920, -2.8125f, 5},   {270, 480, -1.40625f, -2.5},
  };
  for (const auto& t : table) {
    Vec3 w = cam->screenToWorldPoint({t.px, t.py, 0});
    EXPECT_NEAR(w.x, t.wx, 1e-5) << t.px << "," << t.py;
    EXPECT_NEAR(w.y, t.wy, 1e-5) << t.px << "," << t.py;
    Vec3 back = cam->worldToScreenPoint({t.wx, t.wy, 0});
    EXPECT_NEAR(back.x, t.px, 1e-3);
    EXPECT_NEAR(back.y, t.py, 1e-3);
    EXPECT_NEAR(back.z, 10, 1e-5) << "depth in front of the camera";
  }
  // A moved camera and another screen of the same shape.
  cam->gameObject().setLocalPosition({1, 2, -10});
  // Still 9:16, so the half sizes stay 2.8125 and 5 while a unit shrinks to 128 pixels. Pixel (0,
  // 0) shows the camera's position less those halves, and the position itself shows at the middle,
  // (360, 640).
  world.setScreenSize(720, 1280);
  Vec3 w = cam->screenToWorldPoint({0, 0, 0});
  EXPECT_NEAR(w.x, 1 - 2.8125f, 1e-5);
  EXPECT_NEAR(w.y, 2 - 5, 1e-5);
  Vec3 mid = cam->worldToScreenPoint({1, 2, 0});
  EXPECT_NEAR(mid.x, 360, 1e-3);
  EXPECT_NEAR(mid.y, 640, 1e-3);
  // The size is half the view's height, so doubling it from 5 doubles the half width as well.
  cam->orthographicSize = 10;
  EXPECT_FLOAT_EQ(cam->halfWidth(), 5.625f);
}

// The scale is the smaller of width / 5.625 and height / 10. For 1080x2400 that is min(192, 240) =
// 192, so the half height is 2400 / 192 / 2 = 6.25. For 1920x1080 the height decides with 108, and
// the half width is 1920 / 108 / 2 = 8.889.
TEST_F(CameraTest, TheViewHoldsTheWholeDesignAreaOnAnyScreen) {
  Camera* cam = camera();
  struct Shape {
    int width, height;
    float halfWidth, halfHeight;
  };
  // The design area is 5.625 x 10: a taller screen adds world above and below, a wider one at
  // the sides.
  const std::vector<Shape> shapes = {
      {1080, 1920, 2.8125f, 5},     {720, 1280, 2.8125f, 5},
      {1080, 2400, 2.8125f, 6.25f}, {1080, 2160, 2.8125f, 5.625f},
      {1200, 1600, 3.75f, 5},       {1920, 1080, 8.8888889f, 5},
      {2000, 2000, 5, 5},
  };
  for (const Shape& s : shapes) {
    world.setScreenSize(s.width, s.height);
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    EXPECT_NEAR(cam->halfWidth(), s.halfWidth, 1e-4f);
    EXPECT_NEAR(cam->halfHeight(), s.halfHeight, 1e-4f);
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // The pixel at the top right corner. With the camera at x = y = 0 its world point equals the
    // two half sizes.
    const Vec3 top = cam->screenToWorldPoint({w, h, 0});
    EXPECT_NEAR(top.x, s.halfWidth, 1e-4f);
    EXPECT_NEAR(top.y, s.halfHeight, 1e-4f);
    const Vec3 back = cam->worldToScreenPoint({1, -2, 0});
    const Vec3 there = cam->screenToWorldPoint({back.x, back.y, 0});
    EXPECT_NEAR(there.x, 1, 1e-4f);
    EXPECT_NEAR(there.y, -2, 1e-4f);
  }
}

// A camera that turns its design area shows it as 10 x 5.625 on a safe area wider than tall (a
// phone held sideways shows its content as large as held upright), and as before on any other;
// one that does not turn keeps the tall design area everywhere.
TEST_F(CameraTest, AWideSafeAreaTurnsTheDesignAreaOnItsSide) {
  Camera* cam = camera();
  cam->turnsWide = true;
  struct Shape {
    int width, height;
    ScreenInsets safe;
    bool wide;
    float halfWidth, halfHeight;
  };
  const std::vector<Shape> shapes = {
      {1080, 1920, {}, false, 2.8125f, 5},
      {2000, 2000, {}, false, 5, 5},
      {1920, 1080, {}, true, 5, 2.8125f},
      {2400, 1080, {}, true, 6.25f, 2.8125f},
      {1600, 1200, {}, true, 5, 3.75f},
      // A notch at the left: the safe area is what turns, and the view is fitted in it.
      {2400, 1080, {.left = 600}, true, 2400.0f / 2 / 180, 1080.0f / 2 / 180},
      // Wider than tall as a screen, not as a safe area.
      {1200, 1000, {.right = 150, .left = 150}, false, 6, 5},
  };
  for (const Shape& s : shapes) {
    world.setScreenSize(s.width, s.height);
    world.setSafeArea(s.safe);
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    EXPECT_EQ(cam->wide(), s.wide);
    EXPECT_NEAR(cam->halfWidth(), s.halfWidth, 1e-3f);
    EXPECT_NEAR(cam->halfHeight(), s.halfHeight, 1e-3f);
  }
  cam->turnsWide = false;
  world.setSafeArea({});
  world.setScreenSize(1920, 1080);
  EXPECT_FALSE(cam->wide());
  EXPECT_NEAR(cam->halfHeight(), 5, 1e-4f);
}

// The same fit as for a full screen, made within what the insets leave. With top 110 and bottom 60
// on 1080x2400, 2230 pixels of height remain: min(192, 223) = 192 per unit, and the middle is 60 +
// 2230 / 2 = 1175 from the bottom. With top 100 on 1080x1920, 1820 remain, giving 182 and a middle
// at 910.
TEST_F(CameraTest, TheDesignAreaFitsInTheSafeAreaCentredThere) {
  Camera* cam = camera();
  struct Case {
    const char* what;
    int width, height;
    ScreenInsets safe;
    float ppu;
    Vec2 middle;  // the pixel where the camera's position shows
  };
  const std::vector<Case> cases = {
      {"a 20:9 phone: the width decides", 1080, 2400, {.top = 110, .bottom = 60}, 192, {540, 1175}},
      {"a 9:16 phone with a notch: the height decides", 1080, 1920, {.top = 100}, 182, {540, 910}},
      {"a landscape phone, the notch at the left", 2400, 1080, {.left = 120}, 108, {1260, 540}},
      {"insets that leave nothing are not believed",
       1080,
       1920,
       {.top = 1000, .bottom = 1000},
       192,
       {540, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.setScreenSize(c.width, c.height);
    world.setSafeArea(c.safe);
    EXPECT_NEAR(cam->pixelsPerUnit(), c.ppu, 1e-3f);
    EXPECT_NEAR(cam->centrePixel().x, c.middle.x, 1e-3f);
    EXPECT_NEAR(cam->centrePixel().y, c.middle.y, 1e-3f);
    // The design area's corners lie inside the safe area.
    const Vec3 lo = cam->worldToScreenPoint({-2.8125f, -5, 0});
    const Vec3 hi = cam->worldToScreenPoint({2.8125f, 5, 0});
    // Top and bottom of 1000 each exceed the height of 1920, so that case must behave as if it had
    // no insets. Only the vertical sum is compared, because no case here has side insets that use
    // up the width.
    const bool believed = c.safe.top + c.safe.bottom < static_cast<float>(c.height);
    // On the side that decides the scale the area touches the edge exactly, so the tolerance
    // absorbs float rounding.
    EXPECT_GE(lo.x, (believed ? c.safe.left : 0) - 1e-3f);
    EXPECT_GE(lo.y, (believed ? c.safe.bottom : 0) - 1e-3f);
    EXPECT_LE(hi.x, c.width - (believed ? c.safe.right : 0) + 1e-3f);
    EXPECT_LE(hi.y, c.height - (believed ? c.safe.top : 0) + 1e-3f);
  }
}

TEST_F(CameraTest, TheScreenShapeCountsChangesAndKeepsInsetsSane) {
  const long start = world.screenShape();
  world.setScreenSize(1080, 1920);  // the size it already has
  world.setSafeArea({});
  EXPECT_EQ(world.screenShape(), start);
  world.setScreenSize(1080, 2400);
  world.setSafeArea({.top = 110, .right = 0, .bottom = 60, .left = 0});
  EXPECT_EQ(world.screenShape(), start + 2);
  world.setSafeArea({.top = -5, .right = std::nanf(""), .bottom = 60, .left = 12});
  EXPECT_EQ(world.safeArea(), (ScreenInsets{.top = 0, .right = 0, .bottom = 60, .left = 12}));
  EXPECT_EQ(world.screenShape(), start + 3);
  // Until a frame has laid the new shape out, the next frame has work: a window must not sleep
  // on a picture of the old layout.
  world.step(InputFrame{});
  EXPECT_FALSE(world.screenChangedSinceStep());
  EXPECT_FALSE(world.hasWorkNextFrame());
  world.setScreenSize(600, 1000);
  EXPECT_TRUE(world.screenChangedSinceStep());
  EXPECT_TRUE(world.hasWorkNextFrame());
  world.step(InputFrame{});
  EXPECT_FALSE(world.hasWorkNextFrame());
}

// The result follows the current state: null before a camera exists, null while its object is
// inactive, and the same camera again once the object is active, with no new tagging.
TEST_F(CameraTest, MainIsTheTaggedActiveCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* cam = camera();
  cam->gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  cam->gameObject().setActive(true);
  EXPECT_EQ(Camera::main(), cam);
}

}  // namespace
}  // namespace enginetest
