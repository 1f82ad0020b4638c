// Tests of the art kit: every shape draws at every size, the cache holds, four wedges make a
// seamless disc, and a sheet of all shapes is written for a look.
#include "engine/backend/sdl/ArtKit.h"
#include "engine/backend/sdl/TextRenderer.h"

#include "backend/SheetTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace pivora::sdl {
namespace {

using sheet::Rgb;

// Alpha of a square mask turned clockwise by `quarters` quarter turns about its centre.
Uint8 turnedAlpha(const SDL_Surface* mask, int quarters, int x, int y) {
  const int n = mask->w;
  for (int i = 0; i < quarters; ++i) {
    const int px = y,
              py = n - 1 - x;  // the source pixel that lands on (x, y) after a clockwise turn
    x = px;
    y = py;
  }
  return maskAlpha(mask, x, y);
}

// The four wedges at one centre, composited "over" as the renderer blends them.
std::vector<float> wedgeUnion(const SDL_Surface* wedge) {
  const int n = wedge->w;
  std::vector<float> out(static_cast<size_t>(n) * n, 0.0f);
  for (int q = 0; q < 4; ++q)
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const float a = turnedAlpha(wedge, q, x, y) / 255.0f;
        float& d = out[static_cast<size_t>(y) * n + x];
        d = a + d * (1.0f - a);
      }
  return out;
}

TEST(ArtKit, EveryShapeDrawsAtEverySize) {
  ArtKit kit;
  for (const std::string& name : ArtKit::names()) {
    ASSERT_TRUE(ArtKit::has(name)) << name;
    const Aspect aspect = ArtKit::naturalAspect(name);
    for (int size : {32, 128, 512}) {
      SDL_Surface* s = kit.surface(name, size);
      ASSERT_NE(s, nullptr) << name << " at " << size;
      EXPECT_EQ(s->h, size) << name;
      EXPECT_EQ(s->w, static_cast<int>(std::lround(size * aspect.width / aspect.height))) << name;
      EXPECT_FALSE(sheet::isBlank(s)) << name << " at " << size;
    }
  }
}

TEST(ArtKit, AMaskDrawnABandAtATimeIsTheMaskDrawnAtOnce) {
  // Sizes off the rasterizer's blocks and bands, a crisp and a soft edge, a tall and a wide frame.
  struct Case {
    const char* name;
    int w, h;
  } cases[] = {{"panel", 301, 517}, {"panel_shadow", 203, 97}, {"disc", 61, 61}, {"star", 9, 23}};
  for (const Case& k : cases) {
    SurfacePtr whole = ArtKit::draw(k.name, k.w, k.h);
    PartialMask part(k.name, k.w, k.h);
    int bands = 1;
    while (!part.drawSome()) ++bands;
    EXPECT_EQ(bands, (k.h + PartialMask::kRowsAtOnce - 1) / PartialMask::kRowsAtOnce) << k.name;
    SurfacePtr made = part.take();
    ASSERT_TRUE(whole && made) << k.name;
    for (int y = 0; y < k.h; ++y) {
      const auto* a = static_cast<const Uint8*>(whole->pixels) + y * whole->pitch;
      const auto* b = static_cast<const Uint8*>(made->pixels) + y * made->pitch;
      ASSERT_EQ(std::memcmp(a, b, 4 * static_cast<size_t>(k.w)), 0) << k.name << " row " << y;
    }
  }
  PartialMask unknown("no such shape", 10, 10);
  EXPECT_TRUE(unknown.done());
  EXPECT_EQ(unknown.take(), nullptr);
}

TEST(ArtKit, ButtonIsThreeToOneAndSquareButtonSquare) {
  EXPECT_FLOAT_EQ(ArtKit::naturalAspect("button").width / ArtKit::naturalAspect("button").height,
                  3.0f);
  EXPECT_FLOAT_EQ(ArtKit::naturalAspect("button_square").width,
                  ArtKit::naturalAspect("button_square").height);
}

TEST(ArtKit, CachesPerNameAndSize) {
  ArtKit kit;
  SDL_Surface* a = kit.surface("disc", 64);
  EXPECT_EQ(kit.surface("disc", 64), a);
  EXPECT_NE(kit.surface("disc", 65), a);
  EXPECT_EQ(kit.cachedCount(), 2u);
}

TEST(ArtKit, UnknownNameIsNullWithOneErrorLine) {
  std::vector<std::string> lines;
  ArtKit kit([&](const std::string& line) { lines.push_back(line); });
  EXPECT_FALSE(ArtKit::has("no_such_shape"));
  EXPECT_EQ(kit.surface("no_such_shape", 32), nullptr);
  EXPECT_EQ(kit.surface("no_such_shape", 64), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no_such_shape"), std::string::npos);
  EXPECT_EQ(kit.surface("disc", 0), nullptr);
  EXPECT_EQ(kit.surface("disc", ArtKit::kMaxPixelSize + 1), nullptr);
}

TEST(ArtKit, EdgesAreAntiAliased) {
  ArtKit kit;
  SDL_Surface* disc = kit.surface("disc", 32);
  int partial = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const Uint8 a = maskAlpha(disc, x, y);
      if (a > 0 && a < 255) ++partial;
    }
  // The rim of a 32 px disc crosses about 2 * pi * 16 pixels.
  EXPECT_GT(partial, 60);
  EXPECT_EQ(maskAlpha(disc, 16, 16), 255);
  EXPECT_EQ(maskAlpha(disc, 0, 0), 0);
}

TEST(ArtKit, WedgeFacesUp) {
  ArtKit kit;
  SDL_Surface* w = kit.surface("wedge", 128);
  EXPECT_EQ(maskAlpha(w, 64, 10), 255);  // up
  EXPECT_EQ(maskAlpha(w, 64, 118), 0);   // down
  EXPECT_EQ(maskAlpha(w, 10, 64), 0);    // left
  EXPECT_EQ(maskAlpha(w, 118, 64), 0);   // right
  EXPECT_EQ(maskAlpha(w, 40, 20), 255);  // within 45 degrees of up
  EXPECT_EQ(maskAlpha(w, 20, 40), 0);    // beyond 45 degrees of up
}

TEST(ArtKit, FourWedgesMakeASeamlessDisc) {
  ArtKit kit;
  for (int size : {32, 128, 512}) {
    SDL_Surface* wedge = kit.surface("wedge", size);
    SDL_Surface* disc = kit.surface("disc", size);
    const std::vector<float> all = wedgeUnion(wedge);
    const float centre = size * 0.5f;
    int interior = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const float r = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
        const float a = all[static_cast<size_t>(y) * size + x];
        if (r < centre - 1.5f) {
          ++interior;
          ASSERT_GE(a, 254.0f / 255.0f) << "seam at " << x << "," << y << " size " << size;
        }
        // The rim matches the disc's, slightly denser only where two rims overlap.
        EXPECT_NEAR(a, maskAlpha(disc, x, y) / 255.0f, 0.3f) << x << "," << y;
      }
    EXPECT_GT(interior, size * size / 2);
  }
}

// The headless shots draw with SDL's software renderer: four wedges turned together by any
// angle, as during a disc's turn, still make a disc without a seam.
TEST(ArtKit, FourWedgesStaySeamlessInTheSoftwareRenderer) {
  ArtKit kit;
  const int size = 128, canvas = 192;
  SDL_Surface* wedge = kit.surface("wedge", size);
  for (double turn : {0.0, 17.0, 45.0, 71.5}) {
    SurfacePtr target{
        SDL_CreateRGBSurfaceWithFormat(0, canvas, canvas, 32, SDL_PIXELFORMAT_RGBA32)};
    SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, 0, 0, 0, 0));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, wedge);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const SDL_Rect dst{(canvas - size) / 2, (canvas - size) / 2, size, size};
    for (int q = 0; q < 4; ++q)
      SDL_RenderCopyEx(renderer, texture, nullptr, &dst, turn + 90.0 * q, nullptr, SDL_FLIP_NONE);
    SDL_RenderPresent(renderer);
    int worst = 255;
    for (int y = 0; y < canvas; ++y)
      for (int x = 0; x < canvas; ++x) {
        const float r = std::hypot(x + 0.5f - canvas / 2.0f, y + 0.5f - canvas / 2.0f);
        if (r < size / 2.0f - 3.0f) {
          const Uint8* px = static_cast<const Uint8*>(target->pixels) +
                            static_cast<size_t>(y) * target->pitch + 4 * x;
          worst = std::min(worst, static_cast<int>(px[3]));
        }
      }
    // SDL's integer blending loses up to 1% along the seams and 2.5% where the four apexes
    // meet; a seam, two half-covered edges blended over each other, would leave 75%.
    EXPECT_GE(worst, 245) << "turned by " << turn;
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
  }
}

TEST(ArtKit, WedgeGapLeavesVisibleGaps) {
  ArtKit kit;
  for (int size : {32, 128, 512}) {
    const std::vector<float> all = wedgeUnion(kit.surface("wedge_gap", size));
    // A point on the up-right diagonal halfway to the rim lies in the gap.
    const int i = static_cast<int>(size * (0.5f + 0.25f * 0.7071f));
    const int j = static_cast<int>(size * (0.5f - 0.25f * 0.7071f));
    EXPECT_LT(all[static_cast<size_t>(j) * size + i], 0.5f) << size;
    // The middle of a quarter is solid.
    EXPECT_GE(all[static_cast<size_t>(size / 6) * size + size / 2], 0.99f) << size;
  }
}

TEST(ArtKit, FacesFillAnyFrameWithTheSameCorners) {
  ArtKit kit;
  SDL_Surface* narrow = kit.surface("button", 300, 100);
  SDL_Surface* wide = kit.surface("button", 600, 100);
  ASSERT_NE(narrow, nullptr);
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->w, 600);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 50; ++x)
      EXPECT_EQ(maskAlpha(narrow, x, y), maskAlpha(wide, x, y)) << x << "," << y;
  // A fixed-aspect shape sits centred in a wider frame.
  SDL_Surface* disc = kit.surface("disc", 200, 100);
  EXPECT_EQ(maskAlpha(disc, 100, 50), 255);
  EXPECT_EQ(maskAlpha(disc, 20, 50), 0);
}

TEST(ArtKit, WritesSheetsOfEveryShape) {
  ArtKit kit;
  TextRenderer text;
  const std::vector<std::string> names = ArtKit::names();
  const Rgb background{38, 44, 58};
  const Rgb tints[] = {{255, 255, 255}, {255, 196, 72}, {102, 204, 255}, {255, 120, 140}};
  for (int size : {32, 128, 512}) {
    const int columns = 6;
    const int cellW = std::max(size * 3 + 24, 200), labelH = 28, cellH = size + labelH + 24;
    const int rows = static_cast<int>((names.size() + 1 + columns - 1) / columns);
    SurfacePtr sheet = sheet::makeSheet(columns * cellW, rows * cellH, background);
    for (size_t i = 0; i <= names.size(); ++i) {
      const int cx = static_cast<int>(i % columns) * cellW,
                cy = static_cast<int>(i / columns) * cellH;
      const bool composite = i == names.size();
      const std::string label = composite ? "4 wedges" : names[i];
      if (composite) {
        SDL_Surface* w = kit.surface("wedge", size);
        const Rgb quarterTints[] = {{239, 83, 80}, {66, 165, 245}, {255, 202, 40}, {102, 187, 106}};
        for (int q = 0; q < 4; ++q) {
          SurfacePtr turned = makeMaskSurface(size, size);
          for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
              static_cast<Uint8*>(
                  turned->pixels)[static_cast<size_t>(y) * turned->pitch + 4 * x + 3] =
                  turnedAlpha(w, q, x, y);
          sheet::stamp(sheet.get(), turned.get(), cx + 12, cy + 12, quarterTints[q]);
        }
      } else {
        sheet::stamp(sheet.get(), kit.surface(names[i], size), cx + 12, cy + 12, tints[i % 4]);
      }
      SDL_Surface* caption =
          text.render(label, {FontWeight::Regular, 18, Align::Left, ParagraphDirection::Auto});
      sheet::stamp(sheet.get(), caption, cx + 12, cy + size + 18, {200, 206, 220});
    }
    const std::string path =
        sheet::saveShot(sheet.get(), "artkit_" + std::to_string(size) + ".png");
    EXPECT_FALSE(path.empty()) << IMG_GetError();
    if (size == 32) {
      // Shapes only, close together, magnified six times: the anti-aliasing at the
      // smallest size, pixel by pixel.
      const int cell = 40, perRow = 8;
      const int zoomRows = static_cast<int>((names.size() + perRow - 1) / perRow);
      SurfacePtr small = sheet::makeSheet(perRow * cell, zoomRows * cell, background);
      for (size_t i = 0; i < names.size(); ++i) {
        // Shapes wider than high are fitted to the cell's width.
        const Aspect a = ArtKit::naturalAspect(names[i]);
        SDL_Surface* s = a.width > a.height
                             ? kit.surface(names[i], 36, static_cast<int>(36 * a.height / a.width))
                             : kit.surface(names[i], size);
        const int x = static_cast<int>(i % perRow) * cell + (cell - std::min(s->w, cell)) / 2;
        sheet::stamp(small.get(), s, x, static_cast<int>(i / perRow) * cell + 4, tints[i % 4]);
      }
      SurfacePtr big = sheet::magnify(small.get(), 6);
      EXPECT_FALSE(sheet::saveShot(big.get(), "artkit_32_x6.png").empty());
    }
  }
}

}  // namespace
}  // namespace pivora::sdl
