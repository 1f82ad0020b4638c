// Grid layout tables and corners, screen geometry, number texts and enclosing boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "AnimFixture.h"
#include "animation/Extensions.h"
#include "animation/FormatExtensions.h"
#include "animation/HelperUtils.h"
#include "animation/RectLayout.h"
#include "animation/ScreenUtils.h"
#include "animation/UtilityClass.h"
#include "animation/WidePlace.h"
#include "engine/Drawing.h"

using namespace pivora;
using animtest::AnimFixture;

namespace {

// Pins down the numbers behind grid placement, screen geometry, number texts and enclosing boxes.
// The layout and text cases call static helpers directly and mostly walk a table of inputs and
// expected results. The screen and box cases build on AnimFixture, because their answers depend on
// a camera or on objects in a world. Where two classes offer the same helper, both usually run on
// the same input, so changing one alone fails here unless the other follows.
struct LayoutRow {
  int rows;
  float sizeFactor, discSize, gap;
};

TEST(Layout, TablesFollowTheRowCount) {
  const std::vector<LayoutRow> table = {
      {3, 0.8f, 1.024f, 0.12f},
      {4, 0.8f, 1.024f, 0.12f},
      {5, 0.7f, 0.896f, 0.105f},
      {6, 0.6f, 0.768f, 0.09f},
      {7, 0.53f, 0.6784f, 0.0795f},
      {8, 0.53f, 0.6784f, 0.0795f},
      {9, 0.5f, 0.64f, 0.075f},
      {10, 0.42f, 0.5376f, 0.063f},
      {11, 0.37f, 0.4736f, 0.0555f},
      {13, 0.315f, 0.4032f, 0.04725f},
      // Everything else falls back to the largest discs.
      {2, 0.8f, 1.024f, 0.12f},
      {12, 0.8f, 1.024f, 0.12f},
      {0, 0.8f, 1.024f, 0.12f},
      {-3, 0.8f, 1.024f, 0.12f},
      {14, 0.8f, 1.024f, 0.12f},
  };
  for (const LayoutRow& r : table) {
    SCOPED_TRACE(r.rows);
    // The column count varies while the expected values stay put, so the row count alone picks the
    // size.
    for (int columns : {1, 3, 10}) {
      EXPECT_EQ(UtilityClass::getSizeFactor(r.rows, columns), r.sizeFactor);
      // Single-precision products of the factor.
      EXPECT_EQ(UtilityClass::getDiscSize(r.rows, columns), r.sizeFactor * 1.28f);
      EXPECT_EQ(UtilityClass::getGapBetweenDisc(r.rows, columns), r.sizeFactor * 0.15f);
    }
    // The table holds rounded decimals, so these compare within a few float steps, while the
    // checks above repeat the same float product and can ask for equality.
    EXPECT_FLOAT_EQ(UtilityClass::getDiscSize(r.rows, 5), r.discSize);
    EXPECT_FLOAT_EQ(UtilityClass::getGapBetweenDisc(r.rows, 5), r.gap);
  }
}

TEST(Layout, TopLeftCellCentresTheWholeGrid) {
  // The first level's 3 x 3 grid: step 1.144.
  float size = UtilityClass::getDiscSize(3, 3), gap = UtilityClass::getGapBetweenDisc(3, 3);
  // One step is disc plus gap, 1.024 + 0.12 = 1.144. Three cells span two steps between outer
  // centres, so the first centre lies one full step left of and above the middle.
  Vec2 topLeft = UtilityClass::GetTopLeftPosition(3, 3, size, gap, 0);
  EXPECT_FLOAT_EQ(topLeft.x, -1.144f);
  EXPECT_FLOAT_EQ(topLeft.y, 1.144f);
  // Depth has no part in it.
  EXPECT_EQ(UtilityClass::GetTopLeftPosition(3, 3, size, gap, -7), topLeft);

  // Four columns: centres at -1.5, -0.5, 0.5 and 1.5 steps.
  float s = 0.7f + 0.1f;
  // Rows and columns differ here, so swapping them would show: with a step of 0.8 the corner is x
  // = -1.5 * 0.8 = -1.2 and y = 0.5 * 0.8 = 0.4.
  Vec2 four = UtilityClass::GetTopLeftPosition(2, 4, 0.7f, 0.1f, 0);
  for (int c = 0; c < 4; ++c)
    EXPECT_NEAR(four.x + s * static_cast<float>(c), (-1.5f + c) * s, 1e-6);
  EXPECT_NEAR(four.y, 0.5f * s, 1e-6);

  // Any count: -(C - 1) s / 2 and (R - 1) s / 2.
  for (int rows : {1, 2, 5, 13}) {
    for (int columns : {1, 4, 7, 10}) {
      Vec2 p = UtilityClass::GetTopLeftPosition(rows, columns, 0.4032f, 0.04725f, 0);
      float step = 0.4032f + 0.04725f;
      EXPECT_NEAR(p.x, -(columns - 1) * step / 2, 1e-5) << rows << "x" << columns;
      EXPECT_NEAR(p.y, (rows - 1) * step / 2, 1e-5) << rows << "x" << columns;
    }
  }
}

TEST(Layout, GridCornerAroundAGivenCentre) {
  const Vec2 c{0.5f, -1};
  // A single cell has no steps to spread over, so its centre is the given centre and the gap plays
  // no part.
  EXPECT_EQ(HelperUtils::getGridTopLeftPosition(c, 1, 1, 1, 0.2f), c);
  Vec2 two = HelperUtils::getGridTopLeftPosition(c, 2, 2, 1, 0.2f);
  EXPECT_FLOAT_EQ(two.x, c.x - 0.6f);
  EXPECT_FLOAT_EQ(two.y, c.y + 0.6f);
  float p = 0.9f + 0.3f;
  // The step is 1.2. Four columns move the corner 1.5 steps left, to 0.5 - 1.8 = -1.3, and three
  // rows move it one step up, to -1 + 1.2 = 0.2.
  Vec2 wide = HelperUtils::getGridTopLeftPosition(c, 3, 4, 0.9f, 0.3f);  // 3 rows, 4 columns
  EXPECT_FLOAT_EQ(wide.x, c.x - 1.5f * p);
  EXPECT_FLOAT_EQ(wide.y, c.y + p);
}

// GoogleTest builds a new fixture for each test, so a camera or screen size set in one test does
// not reach the next.
class Screen : public AnimFixture {};

TEST_F(Screen, SizeIsRoundedHalfToEven) {
  Camera* camera = addMainCamera();
  struct Case {
    int width, height;
    Vec2 size;
  };
  // At least 10 world units high and 5.625 wide: wider screens keep the height (width is
  // 10 * width / height before rounding), taller ones the width.
  const std::vector<Case> table = {
      {1080, 1920, {6, 10}},   // 5.625
      {1050, 1000, {10, 10}},  // 10.5 goes down to the even 10
      {1150, 1000, {12, 10}},  // 11.5 goes up to the even 12
      {1000, 1000, {10, 10}},
      {1080, 2400, {6, 12}},  // 5.625 x 12.5, the half going down to the even 12
      {1080, 2340, {6, 12}},  // 12.19
  };
  for (const Case& c : table) {
    world.setScreenSize(c.width, c.height);
    EXPECT_EQ(ScreenUtils::getScreenSize(), c.size) << c.width << "x" << c.height;
  }
  camera->orthographicSize = 2.25f;  // 4.5 world units high: rounds to 4
  // The loop left a tall screen behind, so a square one is set again. A minimum width fixed at
  // 5.625 would round to 6 here; the expected 4 shows that the minimum shrinks with the camera's
  // size.
  world.setScreenSize(1000, 1000);
  EXPECT_EQ(ScreenUtils::getScreenSize(), (Vec2{4, 4}));
}

TEST_F(Screen, CentreAndCorners) {
  addMainCamera({1, 2, -10});
  using L = ScreenUtils::ScreenLocation;
  EXPECT_EQ(ScreenUtils::getScreenCenter(), (Vec2{1, 2}));
  // Corners are not rounded, unlike the screen size: the half-width is 5.625 / 2 = 2.8125 and the
  // half-height 5, both measured from the camera at (1, 2).
  EXPECT_EQ(ScreenUtils::getScreenExtremePoint(L::TopRight), (Vec2{1 + 2.8125f, 7}));
  EXPECT_EQ(ScreenUtils::getScreenExtremePoint(L::TopLeft), (Vec2{1 - 2.8125f, 7}));
  EXPECT_EQ(ScreenUtils::getScreenExtremePoint(L::BottomRight), (Vec2{1 + 2.8125f, -3}));
  EXPECT_EQ(ScreenUtils::getScreenExtremePoint(L::BottomLeft), (Vec2{1 - 2.8125f, -3}));
  // A value that names no corner gives the world origin, not the camera's centre, and logs no
  // error, as the count at the end confirms.
  for (int odd : {-1, 4, 99})
    EXPECT_EQ(ScreenUtils::getScreenExtremePoint(static_cast<L>(odd)), (Vec2{0, 0}));
  // The screen-centred grid corner follows the camera.
  Vec2 corner = HelperUtils::getGridTopLeftPosition(2, 2, 1, 0.2f);
  // Half a step of 1.2 is 0.6, taken left from the camera's x of 1 and up from its y of 2.
  EXPECT_FLOAT_EQ(corner.x, 0.4f);
  EXPECT_FLOAT_EQ(corner.y, 2.6f);
  EXPECT_EQ(Log::countErrors(), 0L);
}

// A part of a screen stands as authored on a tall screen and at its wide place on a wide one,
// the frame the screen turns; back on a tall screen it is as it was.
TEST_F(Screen, AWidePlaceFollowsTheScreensShape) {
  addMainCamera()->turnsWide = true;
  Object* part = world.createObject("Part");
  part->setLocalPosition({1, 2, 0.5f});
  part->setLocalScale({2, 2, 1});
  part->addComponent<WidePlace>(Vec3{3, -1, 0.5f}, 0.5f);
  struct Look {
    int width, height;
    Vec3 position;
    float scale;
  };
  const Look looks[] = {{1080, 1920, {1, 2, 0.5f}, 2},
                        {1920, 1080, {3, -1, 0.5f}, 1},
                        {2000, 2000, {1, 2, 0.5f}, 2},
                        {2400, 1080, {3, -1, 0.5f}, 1}};
  for (const Look& l : looks) {
    world.setScreenSize(l.width, l.height);
    step();
    EXPECT_EQ(part->localPosition(), l.position) << l.width << "x" << l.height;
    EXPECT_FLOAT_EQ(part->localScale().x, l.scale) << l.width << "x" << l.height;
  }
}

TEST_F(Screen, WithoutACameraReportsAndUsesTheOrigin) {
  EXPECT_EQ(ScreenUtils::getScreenCenter(), (Vec2{0, 0}));
  EXPECT_EQ(ScreenUtils::getScreenSize(), (Vec2{0, 0}));
  // At least one error is required, leaving open whether each of the two calls reports.
  EXPECT_GE(Log::countErrors(), 1L);
}

struct TextCase {
  int num, digits;
  const char* text;
};

// The digit count is a minimum, so longer numbers are never cut. A minus sign is not counted and
// the zeros go before it: -5 at three digits has one digit, gains two zeros and reads "00-5".
TEST(NumberTexts, NormalizedInteger) {
  const std::vector<TextCase> table = {
      {5, 3, "005"},
      {1234, 2, "1234"},
      {0, 2, "00"},
      {99, 2, "99"},
      {100, 2, "100"},
      {7, 1, "7"},
      {7, 0, "7"},
      {42, 5, "00042"},
      {-5, 3, "00-5"},
      {-10, 3, "0-10"},
      {-123, 2, "-123"},
      {2147483647, 12, "002147483647"},
      {-2147483647 - 1, 3, "-2147483648"},
  };
  for (const TextCase& c : table) {
    EXPECT_EQ(HelperUtils::getNormalizedInteger(c.num, c.digits), c.text)
        << c.num << ", " << c.digits;
    EXPECT_EQ(FormatExtensions::getNormalizedInteger(c.num, c.digits), c.text)
        << c.num << ", " << c.digits;
  }
}

// Fractions of a second are dropped, so 75.9 becomes 75, or 1 minute 15. Minutes never roll over
// into hours: 6000 seconds read "100:00".
TEST(NumberTexts, FormattedTime) {
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<std::pair<float, const char*>> table = {
      {75.9f, "01:15"},
      {59.99f, "00:59"},
      {6000, "100:00"},
      {0, "00:00"},
      {60, "01:00"},
      {3599.5f, "59:59"},
      {std::numeric_limits<float>::quiet_NaN(), "00:00"},
  };
  for (auto [seconds, text] : table) {
    EXPECT_EQ(HelperUtils::getFormattedTime(seconds), text) << seconds;
    EXPECT_EQ(FormatExtensions::getFormattedTime(seconds), text) << seconds;
  }
  // Times no int can hold are held at the int range, not converted into garbage.
  EXPECT_EQ(HelperUtils::getFormattedTime(inf), "35791394:07");
  EXPECT_EQ(HelperUtils::getFormattedTime(1e30f), "35791394:07");
  // Only a non-empty text is asked for here; the exact wording for negative infinity is not fixed.
  EXPECT_FALSE(HelperUtils::getFormattedTime(-inf).empty());
}

TEST(NumberTexts, TwoDigitCounter) {
  const std::vector<std::pair<int, const char*>> table = {{9, "09"},  {7, "07"},    {0, "00"},
                                                          {10, "10"}, {123, "123"}, {-3, "0-3"}};
  for (auto [counter, text] : table)
    EXPECT_EQ(UtilityClass::AddZeroAtBeg(counter), text) << counter;
}

class Bounding : public AnimFixture {};

// Compares corners rather than centre and size, one axis at a time, so a failure names the side
// and axis that moved.
void expectBox(const Bounds& b, Vec3 lo, Vec3 hi) {
  for (int axis = 0; axis < 3; ++axis) {
    float got[2] = {axis == 0   ? b.min().x
                    : axis == 1 ? b.min().y
                                : b.min().z,
                    axis == 0   ? b.max().x
                    : axis == 1 ? b.max().y
                                : b.max().z};
    float want[2] = {axis == 0   ? lo.x
                     : axis == 1 ? lo.y
                                 : lo.z,
                     axis == 0   ? hi.x
                     : axis == 1 ? hi.y
                                 : hi.z};
    EXPECT_NEAR(got[0], want[0], 1e-5) << "min on axis " << axis;
    EXPECT_NEAR(got[1], want[1], 1e-5) << "max on axis " << axis;
  }
}

TEST_F(Bounding, NothingDrawnGivesAZeroBoxAtThePosition) {
  Object* g = make("Group", {1, 2, 3});
  Object* child = make("Empty", {4, 4, 0});
  child->setParent(g);
  // Counting this inactive sprite would stretch the box to x = 10; the disabled one below would
  // pull it to x = -10.
  Object* hidden = make("Hidden", {9, 9, 0});
  hidden->addComponent<SpriteRenderer>("circle", Vec2{2, 2});
  hidden->setParent(g);
  hidden->setActive(false);
  Object* disabled = make("Disabled", {-9, 0, 0});
  disabled->addComponent<SpriteRenderer>("circle", Vec2{2, 2})->enabled = false;
  disabled->setParent(g);
  for (const Bounds& b : {Extensions::GetMaxBounds(g), UtilityClass::GetMaxBounds(g)}) {
    EXPECT_EQ(b.center, (Vec3{1, 2, 3}));
    EXPECT_EQ(b.size, (Vec3{0, 0, 0}));
  }
  EXPECT_EQ(Extensions::GetMaxBounds(nullptr).size, (Vec3{}));
}

TEST_F(Bounding, GrowsOverEveryDrawnPartAndKeepsItsOwnPosition) {
  Object* g = make("Button");
  Object* face = make("Face", {3, 0, 0});
  face->addComponent<SpriteRenderer>("face", Vec2{2, 1});
  face->setParent(g);
  Object* label = make("Label", {0, 0, 0});
  label->setParent(face);
  // This sets a world position, so the star covers x 2.5 to 3.5 and y 1.5 to 2.5. Taken relative
  // to the face at x = 3, it would reach x = 6.5 and break the expected box.
  label->setPosition({3, 2, 0});
  label->addComponent<SpriteRenderer>("star", Vec2{1, 1});
  // Drawn parts lie right of and above the object; the box still reaches back to its origin.
  expectBox(Extensions::GetMaxBounds(g), {0, -0.5f, 0}, {4, 2.5f, 0});
}

TEST_F(Bounding, LaidOutPartsCountByTheirRectangle) {
  Object* g = make("Panel", {1, 1, 0});
  Object* text = make("Caption", {5, 5, 0});
  text->setParent(g);
  text->addComponent<SpriteRenderer>("face", Vec2{1, 1});
  // The rectangle's centre is (1, 1) + (0.5, -1) = (1.5, 0). With a size of 4 by 2 it covers x
  // -0.5 to 3.5 and y -1 to 1, well away from the sprite drawn around (5, 5).
  text->addComponent<RectLayout>(Vec2{0.5f, -1}, Vec2{4, 2});
  // Placed at the panel's own position plus the rectangle's centre, wherever the part is drawn.
  expectBox(UtilityClass::GetMaxBounds(g), {-0.5f, -1, 0}, {3.5f, 1, 0});
  // The plain measure ignores the layout and takes the drawing.
  expectBox(Extensions::GetMaxBounds(g), {1, 1, 0}, {5.5f, 5.5f, 0});
}

}  // namespace
