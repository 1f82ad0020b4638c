// Where sprites and texts land on the output: the rectangles the dump and the layout tests read
// are the ones the renderer draws into.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/sdl/Placement.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "support/DrawFixture.h"

namespace {
using namespace pivora;

// Compares a top-left corner and a size in output pixels, within a hundredth of a pixel.
void expectRect(const sdl::ScreenRect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 0.01f);
  EXPECT_NEAR(r.y, y, 0.01f);
  EXPECT_NEAR(r.w, w, 0.01f);
  EXPECT_NEAR(r.h, h, 0.01f);
}

// One text renderer is shared by the tests and built on first use; any line it reports fails the
// test that is running.
sdl::TextRenderer& text() {
  static sdl::TextRenderer t([](const std::string& line) { ADD_FAILURE() << line; });
  return t;
}

TEST(Placement, SpritesLandWhereTheCameraPutsThem) {
  struct Case {
    const char* what;
    // The screen size decides how many units are shown, and the output size how large that picture
    // gets. In the last case 1080 x 1920 goes into 400 x 160 at the smaller ratio, 160 / 1920 =
    // 1/12, so a unit of 192 pixels becomes 16.
    int screenW, screenH, outW, outH;
    Vec3 at;
    Vec2 size;
    float angle;
    Vec3 scale;
    // World y points up and output y down. For the plain case the centre is (540 + 192, 960 - 2 *
    // 192) = (732, 576), and half of 192 off each way gives the corner (636, 480).
    sdl::ScreenRect rect;
  };
  // 1080 x 1920 shows 5.625 x 10 units at 192 pixels a unit around the pixel (540, 960).
  const float diag = 192 * std::sqrt(2.0f);
  // clang-format off
  const std::vector<Case> cases = {
      {"plain", 1080, 1920, 1080, 1920, {1, 2, 0}, {1, 1}, 0, {1, 1, 1}, {636, 480, 192, 192}},
      {"a quarter turn swaps the sides", 1080, 1920, 1080, 1920, {0, 0, 0}, {2, 1}, 90,
       {1, 1, 1}, {444, 768, 192, 384}},
      {"any other angle: the box round it", 1080, 1920, 1080, 1920, {0, 0, 0}, {1, 1}, 45,
       {1, 1, 1}, {540 - diag / 2, 960 - diag / 2, diag, diag}},
      {"mirrored by its scale", 1080, 1920, 1080, 1920, {0, 0, 0}, {1, 1}, 0, {-2, 1, 1},
       {348, 864, 384, 192}},
      // A 20:9 phone shows 12.5 units high: the same 192 pixels a unit, more above and below.
      {"a taller screen", 1080, 2400, 1080, 2400, {0, 6, 0}, {1, 1}, 0, {1, 1, 1},
       {444, 1200 - 6 * 192 - 96, 192, 192}},
      // A desktop window of 1920 x 1080 shows 17.8 x 10 units at 108 pixels a unit.
      {"a wider screen", 1920, 1080, 1920, 1080, {8, 0, 0}, {1, 1}, 0, {1, 1, 1},
       {960 + 8 * 108 - 54, 486, 108, 108}},
      // A shot of another shape than the screen: the screen scaled to fit, bars beside it.
      {"an output of another shape", 1080, 1920, 400, 160, {0, 0, 0}, {1, 1}, 0, {1, 1, 1},
       {200 - 8, 80 - 8, 16, 16}},
  };
  // clang-format on

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    w.setScreenSize(c.screenW, c.screenH);
    fixture::makeCamera(w);
    Object* o = w.createObject("Thing");
    o->setLocalPosition(c.at);
    o->setLocalRotation(c.angle);
    o->setLocalScale(c.scale);
    auto* s = o->addComponent<SpriteRenderer>("button", c.size);
    const std::optional<sdl::View> view = sdl::View::of(w, c.outW, c.outH);
    ASSERT_TRUE(view.has_value());
    const sdl::SpritePlacement p = sdl::placeSprite(*s, *view);
    EXPECT_TRUE(p.visible);
    expectRect(p.rect(), c.rect.x, c.rect.y, c.rect.w, c.rect.h);
  }
}

TEST(Placement, NothingDrawnHasNoRect) {
  World w;
  fixture::makeCamera(w);
  // Returns the component so that each object below can be spoilt in exactly one way.
  auto add = [&w](const char* name) {
    Object* o = w.createObject(name);
    return o->addComponent<SpriteRenderer>("button", Vec2{1, 1});
  };
  add("Shown");
  add("Faint")->color.a = 0;
  add("Shrunk")->gameObject().setLocalScale({0, 0, 1});
  add("Unknown")->sprite = "no such picture";
  add("Off")->gameObject().setActive(false);
  add("Disabled")->enabled = false;
  Object* empty = w.createObject("Empty");
  empty->addComponent<TextMesh>();
  const std::vector<sdl::Drawn> drawn = sdl::drawnRects(w, 1080, 1920, text());
  ASSERT_EQ(drawn.size(), 1u);
  // The count alone could hide a wrong survivor, so the name is checked too.
  EXPECT_EQ(drawn[0].renderer->gameObject().name(), "Shown");
  // Without a camera there is no view to place anything in, and the list is empty.
  World noCamera;
  EXPECT_TRUE(sdl::drawnRects(noCamera, 1080, 1920, text()).empty());
}

TEST(Placement, TextsAreTheirWholeLaidOutBlockPlacedByAlignment) {
  World w;
  fixture::makeCamera(w);
  Object* o = w.createObject("Label");
  o->setLocalPosition({1, 0, 0});
  auto* t = o->addComponent<TextMesh>();
  t->text = "Two\nlines";
  t->characterSize = 0.5f;  // 96 pixels
  const sdl::View view = *sdl::View::of(w, 1080, 1920);
  // A made-up size, so the placements below do not depend on any font.
  const sdl::TextSize block{300, 240};  // at 96 pixels
  struct Case {
    TextAlign align;
    // A maxWidth of 0 sets no limit.
    float maxWidth, angle;
    // The anchor is pixel (732, 960) and every alignment centres the block vertically: 960 - 120 =
    // 840. With a limit of 192 the 300 x 240 block shrinks by 0.64 to 192 x 153.6. Turned by 90
    // degrees, the left-aligned block reaches 300 up from the anchor, to 660, and 120 to either
    // side, from 612.
    sdl::ScreenRect rect;
  };
  const std::vector<Case> cases = {
      {TextAlign::Center, 0, 0, {732 - 150, 840, 300, 240}},
      {TextAlign::Left, 0, 0, {732, 840, 300, 240}},
      {TextAlign::Right, 0, 0, {732 - 300, 840, 300, 240}},
      // Wider than 1 unit (192 pixels): scaled down to fit, keeping its proportions.
      {TextAlign::Center, 1, 0, {732 - 96, 960 - 76.8f, 192, 153.6f}},
      // Turned about the anchor: a left-aligned block swings up.
      {TextAlign::Left, 0, 90, {612, 660, 240, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    t->alignment = c.align;
    t->maxWidth = c.maxWidth;
    o->setLocalRotation(c.angle);
    // The em stays 96 in the narrowed case as well: fitting to maxWidth happens in placeText, not
    // in the font size.
    EXPECT_NEAR(sdl::textEm(*t, view), 96, 1e-3f);
    // Fonts are asked for in whole pixels, so 96.4 becomes 96.
    EXPECT_EQ(sdl::textPixelSize(96.4f), 96);
    const sdl::TextPlacement p = sdl::placeText(*t, view, 96, block);
    EXPECT_TRUE(p.visible);
    expectRect(p.rect(), c.rect.x, c.rect.y, c.rect.w, c.rect.h);
  }
  // The rect the dump reports is the block as the text renderer lays it out, every line.
  o->setLocalRotation(0);
  // The last case left the label left-aligned, so the centred state is set again.
  t->alignment = TextAlign::Center;
  t->maxWidth = 0;
  // Measured with the same text renderer that drawnRect gets, so the expectation follows whatever
  // font is loaded.
  const sdl::TextSize laid = text().measure(t->text, sdl::textStyle(*t, 96));
  const std::optional<sdl::ScreenRect> r = sdl::drawnRect(*t, view, text());
  ASSERT_TRUE(r.has_value());
  expectRect(*r, 732 - laid.width / 2.0f, 960 - laid.height / 2.0f, static_cast<float>(laid.width),
             static_cast<float>(laid.height));
  // Guards against a measurement that counts only the first line.
  EXPECT_GT(laid.height, text().measure("Two", sdl::textStyle(*t, 96)).height * 1.8f);
}

TEST(Placement, DrawOrderIsFartherFirstThenSortingOrderThenCreation) {
  World w;
  fixture::makeCamera(w);
  auto add = [&w](const char* name, float z, int order) {
    Object* o = w.createObject(name);
    o->setLocalPosition({0, 0, z});
    o->addComponent<SpriteRenderer>("button", Vec2{1, 1})->sortingOrder = order;
  };
  // Created first and with a low sorting order, yet drawn last, because depth outranks both.
  add("Near", -1, 0);
  add("FarLate", 2, 1);
  add("FarEarly", 2, 0);
  add("Far", 2, 0);
  std::vector<std::string> names;
  for (const Renderer* r : sdl::drawOrder(w)) names.push_back(r->gameObject().name());
  // At depth 2 the order value puts FarLate behind the other two although it was created before
  // them; FarEarly and Far tie on both and keep their creation order.
  EXPECT_EQ(names, (std::vector<std::string>{"FarEarly", "Far", "FarLate", "Near"}));
}

// The renderer paints inside the rectangles and right up to them.
TEST(Placement, TheRendererPaintsWithinTheRectsItReports) {
  World w;
  w.setScreenSize(540, 1200);  // 20:9
  // The background is black, so any pixel that is not black was painted by the box or the label.
  fixture::makeCamera(w, {0, 0, 0, 1});
  Object* box = w.createObject("Box");
  // 96 pixels a unit: 120 x 84 pixels from (138, 162).
  box->setLocalPosition({-0.75f, 4.125f, 0});
  box->addComponent<SpriteRenderer>("backdrop", Vec2{1.25f, 0.875f}, Color{1, 1, 1, 1});
  Object* label = w.createObject("Label");
  label->setLocalPosition({0.4f, -1.7f, 0});
  auto* t = label->addComponent<TextMesh>();
  t->text = "Pivora\nلعبة";
  t->characterSize = 0.6f;
  t->alignment = TextAlign::Left;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 1200, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner block ends the scene renderer's life before the SDL renderer it draws with is
    // destroyed below.
    sdl::SceneRenderer scene(renderer, [](const std::string& line) { ADD_FAILURE() << line; });
    scene.draw(w, 540, 1200);
  }
  // Alpha is masked off, and points outside the surface count as unlit, so neighbours of an edge
  // can be asked for freely. The pitch is in bytes, hence the division by 4 for 32-bit pixels.
  auto lit = [surface](int x, int y) {
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return false;
    const Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    return (p & 0xFFFFFF) != 0;
  };
  const std::vector<sdl::Drawn> drawn = sdl::drawnRects(w, 540, 1200, text());
  ASSERT_EQ(drawn.size(), 2u);
  const sdl::ScreenRect b = drawn[0].rect;
  // From the centre (270, 600): 270 - 0.75 * 96 - 60 = 138 and 600 - 4.125 * 96 - 42 = 162.
  expectRect(b, 138, 162, 120, 84);
  const int left = static_cast<int>(std::lround(b.x)), top = static_cast<int>(std::lround(b.y));
  // right() and bottom() lie one past the last painted pixel: 138 + 120 = 258, so the last column
  // is 257.
  const int right = static_cast<int>(std::lround(b.right())) - 1;
  const int bottom = static_cast<int>(std::lround(b.bottom())) - 1;
  EXPECT_TRUE(lit(left, top) && lit(right, bottom));
  EXPECT_FALSE(lit(left - 1, top) || lit(left, top - 1) || lit(right + 1, bottom) ||
               lit(right, bottom + 1));
  // Every pixel of the text's ink lies in its block, and the block is not far larger.
  const sdl::ScreenRect r = drawn[1].rect;
  // The bounds start inside out, so the first ink pixel sets all four, and inkRight stays -1 if
  // there is none.
  int inkLeft = 540, inkRight = -1, inkTop = 1200, inkBottom = -1;
  for (int y = 0; y < 1200; ++y) {
    for (int x = 0; x < 540; ++x) {
      // The box is lit as well and must not count as ink.
      if (!lit(x, y) || (x >= left && x <= right && y >= top && y <= bottom)) continue;
      inkLeft = std::min(inkLeft, x);
      inkRight = std::max(inkRight, x);
      inkTop = std::min(inkTop, y);
      inkBottom = std::max(inkBottom, y);
    }
  }
  ASSERT_GE(inkRight, 0) << "no text drawn";
  // One pixel of slack is allowed on each side.
  EXPECT_GE(inkLeft, r.x - 1);
  EXPECT_LE(inkRight, r.right() + 1);
  EXPECT_GE(inkTop, r.y - 1);
  EXPECT_LE(inkBottom, r.bottom() + 1);
  // Without this lower bound a rect far wider than the text would pass too.
  EXPECT_GT(inkRight - inkLeft, r.w * 0.8f);
  // The software renderer draws into the surface, so it has to go first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
