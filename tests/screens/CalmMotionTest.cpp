// Calm motion: with the "Reduce motion" switch on, nothing moves on an idle screen, popups fade
// in place, and the solved board glows once; with it on or off, the solved board never flashes
// more than three times in any second.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/backend/desktop/ShotWriter.h"
#include "reliability/GameRun.h"
#include "storage/StoredSettings.h"

namespace pivora::test {
namespace {

constexpr int kW = 180, kH = 320;
// The light is read at 30 pictures a second: every other frame, fine enough for flashes up to
// fifteen a second.
constexpr int kEvery = 2;
constexpr int kReadsASecond = 60 / kEvery;

void laterLaunch(Store& store, bool calm) {
  store.setInt(StoredSettings::IS_PREFACE_SHOWN, 1);
  store.setInt(StoredSettings::TUTORIAL_COMPLETED, 1);
  store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
  store.setInt(StoredSettings::REDUCE_MOTION, calm ? 1 : 0);
}

std::vector<Uint32> pixels(World& w) {
  std::string error;
  sdl::SurfacePtr s = sdl::drawWorldSurface(w, kW, kH, &error);
  EXPECT_TRUE(s) << error;
  std::vector<Uint32> out;
  if (!s) return out;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                      static_cast<size_t>(y) * s->pitch);
    out.insert(out.end(), row, row + s->w);
  }
  return out;
}

// Whether any of the frames drawn every quarter second over `seconds` differs from the first.
bool moves(GameRun& run, double seconds) {
  const std::vector<Uint32> first = pixels(run.world());
  for (double t = 0; t < seconds; t += 0.25) {
    run.runSeconds(0.25);
    if (pixels(run.world()) != first) return true;
  }
  return false;
}

class CalmMotion : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    Random::seed(5);
  }
};

// World select's title rocks every 5 to 10 seconds and its dots wave: 12 seconds show both.
TEST_F(CalmMotion, IdleScreensHoldStill) {
  for (bool calm : {false, true}) {
    Store store;
    laterLaunch(store, calm);
    GameRun run(store, kW, kH);
    ASSERT_TRUE(run.waitForScene("MainMenu"));
    run.runSeconds(1.5);
    EXPECT_FALSE(moves(run, 2)) << "the idle main menu moved, calm " << calm;
    run.tapObject(*run.world().find("OpenWorldSelect"));
    ASSERT_TRUE(run.waitForScene("WorldSelect"));
    run.runSeconds(1.5);
    EXPECT_EQ(moves(run, 12), !calm) << "world select, calm " << calm;
  }
}

TEST_F(CalmMotion, PopupsFadeInPlaceInsteadOfSliding) {
  for (bool calm : {false, true}) {
    Store store;
    laterLaunch(store, calm);
    GameRun run(store, kW, kH);
    ASSERT_TRUE(run.waitForScene("MainMenu"));
    run.runSeconds(1.5);
    run.tapObject(*run.world().find("Credits"));
    std::vector<float> heights, alphas;
    for (int f = 0; f < 40; ++f) {
      run.step();
      Object* popup = run.world().find("CreditsPopup");
      if (!popup) continue;
      heights.push_back(popup->position().y);
      Object* panel = popup->findChild("Background");
      auto* sprite = panel ? panel->getComponent<SpriteRenderer>() : nullptr;
      if (sprite) alphas.push_back(sprite->color.a);
    }
    ASSERT_GT(heights.size(), 20u);
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    if (!calm) {
      EXPECT_GT(*high - *low, 1.0f) << "the popup did not slide";
      continue;
    }
    EXPECT_FLOAT_EQ(*low, *high) << "the popup moved";
    ASSERT_FALSE(alphas.empty()) << "the popup has no panel to fade";
    EXPECT_LT(alphas.front(), 0.5f);
    EXPECT_FLOAT_EQ(alphas.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end())) << "the fade went back";
  }
}

// Relative luminance of a frame's pixel.
double luminance(Uint32 px, const SDL_PixelFormat* format) {
  Uint8 r, g, b;
  SDL_GetRGB(px, format, &r, &g, &b);
  auto lin = [](Uint8 c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// The frame's mean luminance in squares of a quarter of the screen's width, overlapping by
// half: a flash over any one of them covers far more than the quarter of a ten-degree field
// the three-flash rule counts from.
std::vector<double> regions(World& w, sdl::ShotWriter& shots) {
  std::string error;
  const SDL_Surface* s = shots.draw(w, kW, kH, &error);
  std::vector<double> out;
  EXPECT_TRUE(s) << error;
  if (!s) return out;
  const int side = kW / 4, step = side / 2;
  for (int y0 = 0; y0 + side <= kH; y0 += step)
    for (int x0 = 0; x0 + side <= kW; x0 += step) {
      double sum = 0;
      for (int y = y0; y < y0 + side; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                          static_cast<size_t>(y) * s->pitch);
        for (int x = x0; x < x0 + side; ++x) sum += luminance(row[x], s->format);
      }
      out.push_back(sum / (side * side));
    }
  return out;
}

// The frames at which a luminance series turns after a change of at least 0.1 (a tenth of the
// brightest white) with its darker end below 0.8: each such change is half a flash.
std::vector<int> changes(const std::vector<double>& series) {
  std::vector<int> out;
  if (series.empty()) return out;
  double peak = series[0], trough = series[0];
  int direction = 0;  // +1 rising, -1 falling, 0 not yet known
  for (size_t i = 1; i < series.size(); ++i) {
    const double v = series[i];
    peak = std::max(peak, v);
    trough = std::min(trough, v);
    if (direction >= 0 && peak - v >= 0.1 && v < 0.8) {
      out.push_back(static_cast<int>(i));
      direction = -1;
      trough = v;
    } else if (direction <= 0 && v - trough >= 0.1 && trough < 0.8) {
      out.push_back(static_cast<int>(i));
      direction = 1;
      peak = v;
    }
  }
  return out;
}

TEST_F(CalmMotion, TheSolvedBoardNeverFlashesMoreThanThreeTimesASecond) {
  for (bool calm : {false, true}) {
    Store store;
    laterLaunch(store, calm);
    GameRun run(store, kW, kH);
    ASSERT_TRUE(run.waitForScene("MainMenu"));
    for (const char* name : {"OpenWorldSelect", "World 1", "Level 0"}) {
      run.runSeconds(1.2);
      Object* o = run.world().find(name);
      ASSERT_NE(o, nullptr) << name;
      run.tapObject(*o);
    }
    ASSERT_TRUE(run.waitForScene("Gameplay"));
    run.runSeconds(2.5);
    // The solver turns every disc home; the light and the popup follow at once.
    run.pressKey(Key::Space);
    std::vector<std::vector<double>> frames;
    sdl::ShotWriter shots;
    bool lit = false, glowSpread = false, glowMoves = false, rising = false;
    std::map<long, float> glowScale;
    float glowPeak = 0, lastGlow = 0;
    int glowTurns = 0;
    for (int f = 0; f < 60 * 6; ++f) {
      run.step();
      if (f % kEvery == 0) frames.push_back(regions(run.world(), shots));
      const bool lighting = run.world().find("SolvedLight") != nullptr;
      // Each disc's flash of light, over the copy of its faces drawn above the backdrop; and
      // whether anything of the light grows or shows beside it (the pop, the rings, the
      // sparkles).
      std::vector<float> light;
      for (const auto& o : run.world().objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        const Object* p = o->parent();
        if (p && p->name() == "SolvedLight") {
          if (o->name() == "Disc") {
            const auto [seen, fresh] = glowScale.try_emplace(o->serial(), o->localScale().x);
            if (!fresh && std::fabs(seen->second - o->localScale().x) > 1e-4f) glowMoves = true;
          } else if (auto* sprite = o->getComponent<SpriteRenderer>();
                     sprite && sprite->color.a > 0) {
            glowMoves = true;
          }
        } else if (o->name() == "Flash" && p && p->parent() &&
                   p->parent()->name() == "SolvedLight") {
          if (auto* sprite = o->getComponent<SpriteRenderer>()) light.push_back(sprite->color.a);
        }
      }
      if (!light.empty()) {
        const auto [dim, bright] = std::minmax_element(light.begin(), light.end());
        glowSpread = glowSpread || *bright - *dim > 1e-4f;
        glowPeak = std::max(glowPeak, *bright);
        if (*bright < lastGlow - 1e-4f && rising) {
          ++glowTurns;
          rising = false;
        } else if (*bright > lastGlow + 1e-4f) {
          rising = true;
        }
        lastGlow = *bright;
      }
      lit = lit || lighting;
      // A second past the light's end, with the popup settled.
      if (lit && !lighting && run.world().find("LevelCompletedPopup")) {
        for (int g = 0; g < 60; ++g) {
          run.step();
          if (g % kEvery == 0) frames.push_back(regions(run.world(), shots));
        }
        break;
      }
    }
    ASSERT_TRUE(lit) << "the board did not light up";
    ASSERT_TRUE(run.world().find("LevelCompletedPopup"));
    int most = 0;
    for (size_t r = 0; r < frames.front().size(); ++r) {
      std::vector<double> series;
      for (const auto& f : frames) series.push_back(f[r]);
      const std::vector<int> at = changes(series);
      // Any second holds at most six changes: three flashes.
      for (size_t i = 0; i < at.size(); ++i) {
        int within = 0;
        for (size_t j = i; j < at.size() && at[j] - at[i] < kReadsASecond; ++j) ++within;
        most = std::max(most, within);
      }
    }
    EXPECT_LE(most, 6) << "calm " << calm;
    std::printf("calm %d: at most %d changes of light in a second over %zu pictures\n", calm, most,
                frames.size());
    if (!calm) continue;
    // The calm glow: every disc's light the same at each frame (no wave), up once and down once,
    // and soft.
    EXPECT_EQ(glowTurns, 1) << "the calm light rose and fell more than once";
    EXPECT_LE(glowPeak, 0.5f);
    EXPECT_FALSE(glowSpread) << "the discs lit at different moments";
    EXPECT_FALSE(glowMoves) << "a disc popped, or a ring or sparkle showed";
  }
}

}  // namespace
}  // namespace pivora::test
