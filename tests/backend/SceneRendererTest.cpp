// Drawing a world into PNG files with the software renderer: draw order, letterbox, caching.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Log.h"
#include "engine/backend/desktop/ShotWriter.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "support/DrawFixture.h"

namespace {
using namespace pivora;

struct Canvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  Canvas(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Color at(int x, int y) const {
    Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    SDL_Color c;
    SDL_GetRGBA(p, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
};

std::string shotPath(const std::string& name) {
  std::filesystem::create_directories(std::string(PIVORA_BINARY_DIR) + "/shots");
  return std::string(PIVORA_BINARY_DIR) + "/shots/" + name;
}

TEST(SceneRenderer, DrawsNearerObjectsOverFartherOnes) {
  World w;
  fixture::makeCamera(w, {0, 0, 0, 1});
  Object* back = w.createObject("Back");
  back->setLocalPosition({0, 0, 1});
  back->addComponent<SpriteRenderer>("backdrop", Vec2{2, 2}, Color{1, 0, 0, 1});
  Object* front = w.createObject("Front");  // created later but farther away: drawn first
  front->setLocalPosition({0, 0, 2});
  front->addComponent<SpriteRenderer>("backdrop", Vec2{4, 4}, Color{0, 0, 1, 1});
  Canvas c(90, 160);
  sdl::SceneRenderer r(c.renderer, [](const std::string&) {});
  r.draw(w, 90, 160);
  SDL_Color mid = c.at(45, 80);
  EXPECT_GT(mid.r, 200);
  EXPECT_LT(mid.b, 50);
  SDL_Color ring = c.at(45, 80 + 25);  // inside the blue 4x4 only
  EXPECT_GT(ring.b, 200);
}

TEST(SceneRenderer, LetterboxesInTheBackgroundColour) {
  World w;
  fixture::makeCamera(w, {0, 1, 0, 1});
  Object* o = w.createObject("Fill");
  o->addComponent<SpriteRenderer>("backdrop", Vec2{20, 20}, Color{1, 0, 0, 1});
  Canvas c(400, 160);  // far wider than 9:16
  sdl::SceneRenderer r(c.renderer, [](const std::string&) {});
  r.draw(w, 400, 160);
  EXPECT_GT(c.at(5, 80).g, 200);    // the bars show the camera background
  EXPECT_GT(c.at(200, 80).r, 200);  // the screen itself is covered by the sprite
  sdl::Viewport vp = sdl::Viewport::fit(400, 160, 1080, 1920);
  EXPECT_EQ(vp.h, 160);
  EXPECT_EQ(vp.w, 90);
  EXPECT_EQ(vp.x, 155);
}

TEST(SceneRenderer, DiscQuartersMeetWithoutSeams) {
  World w;
  fixture::makeCamera(w, {0, 0, 0, 1});
  fixture::makeDisc(w, {0, 0, 0}, 3.0f, 0);
  Canvas c(540, 960);
  sdl::SceneRenderer r(c.renderer, [](const std::string&) {});
  r.draw(w, 540, 960);
  // Along both diagonals, inside the rim, no pixel falls back to the black background.
  int cx = 270, cy = 480, radius = static_cast<int>(3.0f * 0.64f * 96);
  for (int d = 2; d < radius - 6; ++d) {
    for (auto [sx, sy] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
      SDL_Color px = c.at(cx + sx * d * 7 / 10, cy + sy * d * 7 / 10);
      ASSERT_GT(px.r + px.g + px.b, 150) << "seam at distance " << d;
    }
  }
  IMG_SavePNG(c.surface, shotPath("disc_large.png").c_str());
}

TEST(SceneRenderer, CachedFrameCreatesNoNewTextures) {
  World w;
  fixture::buildBusyScene(w);
  Canvas c(540, 960);
  sdl::SceneRenderer r(c.renderer, [](const std::string&) {});
  r.draw(w, 540, 960);
  size_t textures = r.textureCount();
  EXPECT_GT(textures, 0u);
  r.draw(w, 540, 960);
  EXPECT_EQ(r.textureCount(), textures);
  IMG_SavePNG(c.surface, shotPath("busy_scene.png").c_str());
}

TEST(SceneRenderer, WorldPngIsWrittenAtTheRequestedSize) {
  World w;
  fixture::buildBusyScene(w);
  std::string file = shotPath("busy_world.png");
  std::string err;
  ASSERT_TRUE(sdl::writeWorldPng(w, 270, 480, file, &err)) << err;
  SDL_Surface* img = IMG_Load(file.c_str());
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->w, 270);
  EXPECT_EQ(img->h, 480);
  SDL_FreeSurface(img);
}

TEST(SceneRenderer, TexturesLeftUndrawnKeepToTheirBudget) {
  // A screen of large pictures, then a screen of one: what is no longer drawn is let go down to
  // the spare budget at once, not kept for a second and a half.
  World w;
  fixture::makeCamera(w);
  std::vector<Object*> big;
  for (int i = 0; i < 12; ++i) {
    Object* o = w.createObject("Big");
    o->setLocalPosition({0, 0, static_cast<float>(i)});
    o->addComponent<SpriteRenderer>("disc", Vec2{5.0f + 0.25f * i, 5.0f + 0.25f * i});
    big.push_back(o);
  }
  Canvas c(540, 960);
  sdl::SceneRenderer r(c.renderer, [](const std::string&) {});
  r.draw(w, 540, 960);
  const size_t all = r.textureBytes();
  ASSERT_GT(all, 3 * sdl::SceneRenderer::kSpareTextureBytes);
  for (size_t i = 1; i < big.size(); ++i) big[i]->setActive(false);
  r.draw(w, 540, 960);
  const size_t drawn = 4 * 480 * 480;  // the one disc left, 5 units at 96 pixels a unit
  EXPECT_LE(r.textureBytes(), drawn + sdl::SceneRenderer::kSpareTextureBytes);
}

TEST(SceneRenderer, KeptUndrawnPicturesComeBackWithoutRasterizing) {
  // A popup's panel and a shape in two colours and two turns, hidden for far longer than the
  // 45 frames the desktop keeps them, then shown again. Kept (the browser's way), the four
  // pictures share one mask and come back as the very textures they were; not kept, they are
  // gone.
  for (bool kept : {false, true}) {
    World w;
    fixture::makeCamera(w);
    Object* popup = w.createObject("Popup");
    Object* panel = w.createObject("Panel", popup);
    panel->addComponent<SpriteRenderer>("button_square", Vec2{6.0f, 7.0f});
    const Color colours[] = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    for (int i = 0; i < 4; ++i) {
      Object* o = w.createObject("Wedge", popup);
      o->setLocalPosition({-1.5f + static_cast<float>(i), 0, -1});
      o->setLocalRotation(i < 2 ? 0.0f : 90.0f);
      o->addComponent<SpriteRenderer>("wedge", Vec2{0.8f, 0.8f}, colours[i % 2]);
    }
    Canvas c(540, 960);
    sdl::SceneRenderer r(c.renderer, [](const std::string&) {});
    if (kept) r.keepUndrawn(8 * 1024 * 1024, 8 * 1024 * 1024);
    r.draw(w, 540, 960);
    const size_t shown = r.textureCount(), bytes = r.textureBytes();
    ASSERT_EQ(shown, 4u) << "two colours in two turns (the panel is drawn from its slices)";
    if (kept) {
      const size_t oneWedge = 4 * 77 * 77;  // 0.8 units at 96 pixels a unit, turned or not
      EXPECT_LE(r.maskBytes(), oneWedge + 4 * 576 * 672) << "one mask for the four wedges";
    }
    popup->setActive(false);
    for (int f = 0; f < 200; ++f) r.draw(w, 540, 960);
    EXPECT_EQ(r.textureBytes(), kept ? bytes : 0u);
    popup->setActive(true);
    r.draw(w, 540, 960);
    EXPECT_EQ(r.textureCount(), shown);
    EXPECT_EQ(r.textureBytes(), bytes);
  }
}

TEST(SceneRenderer, PicturesPastTheFramesAllowanceShowFromStandInsTillMade) {
  // With no time at all for rasterizing, each frame draws one band of rows of one picture and
  // the rest stand in at a quarter of their size; frame by frame the stand-ins are replaced,
  // until the screen is the one an unlimited renderer draws at once. A panel behind them is
  // large enough to be drawn sliced, once it is whole.
  World w;
  fixture::makeCamera(w);
  Object* panel = w.createObject("Panel");
  panel->setLocalPosition({0, 0, 9});
  panel->addComponent<SpriteRenderer>("panel", Vec2{5.0f, 7.0f})->color = {0.9f, 0.5f, 0.2f, 1};
  for (int i = 0; i < 8; ++i) {
    Object* o = w.createObject("Shape");
    o->setLocalPosition(
        {-2.0f + 1.2f * static_cast<float>(i % 4), i < 4 ? 2.0f : -2.0f, static_cast<float>(i)});
    o->addComponent<SpriteRenderer>(i % 2 ? "disc" : "button_square",
                                    Vec2{0.6f + 0.1f * static_cast<float>(i), 0.9f});
  }
  Canvas full(540, 960), slow(540, 960);
  sdl::SceneRenderer whole(full.renderer, [](const std::string&) {});
  whole.keepUndrawn(32 * 1024 * 1024, 32 * 1024 * 1024);
  whole.draw(w, 540, 960);
  EXPECT_FALSE(whole.incomplete());
  sdl::SceneRenderer r(slow.renderer, [](const std::string&) {});
  r.keepUndrawn(32 * 1024 * 1024, 32 * 1024 * 1024);
  r.limitRasterizing(1e-12);
  r.draw(w, 540, 960);
  ASSERT_TRUE(r.incomplete());
  EXPECT_LT(r.textureBytes(), whole.textureBytes());
  int frames = 1;
  for (; r.incomplete() && frames < 5000; ++frames) r.draw(w, 540, 960);
  EXPECT_FALSE(r.incomplete());
  EXPECT_GT(frames, 2);
  for (int y = 0; y < 960; y += 7)
    for (int x = 0; x < 540; x += 7) {
      const SDL_Color a = full.at(x, y), b = slow.at(x, y);
      ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << x << "," << y;
    }
}

// The cache counts its bytes as entries come, are used, replaced and let go; the budgets read
// the counts every frame, so a count that drifts from the entries keeps or drops the wrong ones.
TEST(FrameCache, CountsWhatItHoldsAndWhatThisFrameUsedAsEntriesComeAndGo) {
  struct Entry {
    long lastUsed = 0;
    size_t bytes = 0;
  };
  sdl::FrameCache<std::tuple<std::string, int>, Entry> cache;
  cache.put({"a", 1}, Entry{0, 100}, 1);
  cache.put({"b", 1}, Entry{0, 20}, 1);
  EXPECT_EQ(cache.bytes(), 120u);
  EXPECT_EQ(cache.spareBytes(1), 0u);
  EXPECT_EQ(cache.spareBytes(2), 120u);
  ASSERT_NE(cache.find({"a", 1}, 2), nullptr);
  ASSERT_NE(cache.find({"a", 1}, 2), nullptr);  // twice in a frame counts once
  EXPECT_EQ(cache.spareBytes(2), 20u);
  cache.put({"a", 1}, Entry{0, 40}, 2);  // made over in the frame it was used in
  EXPECT_EQ(cache.bytes(), 60u);
  EXPECT_EQ(cache.spareBytes(2), 20u);
  cache.put({"b", 1}, Entry{0, 5}, 3);  // made over in a later frame
  EXPECT_EQ(cache.spareBytes(3), 40u);
  cache.evict(4, 0);  // neither used in frame 4
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.bytes(), 0u);
  cache.put({"c", 2}, Entry{0, 7}, 5);
  cache.evict(5, 0);
  EXPECT_EQ(cache.spareBytes(5), 0u) << "what this frame used stays";
  EXPECT_EQ(cache.find({"c", 3}, 5), nullptr);
}

TEST(SceneRenderer, WarmingUpKeepsNoPictureAndChangesNone) {
  // The warm-up run to its end in short slices holds no texture and no mask afterwards, and the
  // screen drawn after it is the one a renderer without it draws.
  World w;
  fixture::makeCamera(w, {1, 1, 1, 1});
  Object* label = w.createObject("Label");
  auto* text = label->addComponent<TextMesh>();
  text->text = "Niveau 12 \xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7";
  text->color = {0, 0, 0, 1};
  text->maxWidth = 3;
  Object* star = w.createObject("Star");
  star->setLocalPosition({0, -2, 0});
  star->addComponent<SpriteRenderer>("star", Vec2{1.5f, 1.5f})->color = {0.8f, 0.6f, 0.1f, 1};
  Canvas plainCanvas(270, 480), warmedCanvas(270, 480);
  sdl::SceneRenderer plain(plainCanvas.renderer, [](const std::string&) {});
  sdl::SceneRenderer warmed(warmedCanvas.renderer, [](const std::string&) {});
  for (sdl::SceneRenderer* r : {&plain, &warmed}) r->keepUndrawn(32 << 20, 8 << 20);
  int slices = 1;
  for (; warmed.warmUp(w, 1e-4) && slices < 100000; ++slices) {}
  EXPECT_GT(slices, 2);
  EXPECT_LT(slices, 100000);
  EXPECT_EQ(warmed.textureCount(), 0u);
  EXPECT_EQ(warmed.maskBytes(), 0u);
  plain.draw(w, 270, 480);
  warmed.draw(w, 270, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 270; ++x) {
      const SDL_Color a = plainCanvas.at(x, y), b = warmedCanvas.at(x, y);
      ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << x << "," << y;
    }
}

TEST(SceneRenderer, NoticeKeepsClearOfTheSides) {
  // The share notice at the width of a small window, with a long link and a short one: the box
  // shows, and a margin on either side stays the background.
  struct Case {
    const char* text;
  } cases[] = {
      {"Copied to the clipboard:\nhttps://example.com/store/apps/details?id=com.example.a.long.name"},
      {"Copied to the clipboard:\nhttps://example.com/pivora"},
  };
  for (const Case& k : cases) {
    World w;
    fixture::makeCamera(w, {1, 1, 1, 1});
    Canvas c(270, 480);
    sdl::SceneRenderer r(c.renderer, [](const std::string&) {});
    r.showNotice(k.text, 2.5, 0);
    r.draw(w, 270, 480);
    auto isBox = [&](int x, int y) {
      SDL_Color p = c.at(x, y);
      return p.r < 120 && p.g < 120 && p.b < 120;
    };
    int boxLeft = 270, boxRight = -1, boxRows = 0;
    for (int y = 0; y < 480; ++y) {
      bool row = false;
      for (int x = 0; x < 270; ++x) {
        if (!isBox(x, y)) continue;
        boxLeft = std::min(boxLeft, x);
        boxRight = std::max(boxRight, x);
        row = true;
      }
      boxRows += row;
    }
    EXPECT_GT(boxRows, 20) << k.text;
    EXPECT_GE(boxLeft, 270 / 20 - 1) << k.text;
    EXPECT_LE(boxRight, 270 - 270 / 20) << k.text;
  }
}

}  // namespace
