// The marks beside the colours: when they show (the switch, and its default that follows the
// colour-vision theme), that they turn with their disc and reach the dump, and that a player who
// sees only grey tells the four apart at the smallest disc of the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "assets/Symbols.h"
#include "assets/Themes.h"
#include "engine/Drawing.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/backend/desktop/ShotWriter.h"
#include "engine/backend/sdl/Placement.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "presentation/Accessibility.h"
#include "presentation/ColorConfig.h"
#include "presentation/SymbolMarks.h"
#include "puzzle/DiscManager.h"
#include "reliability/GameRun.h"
#include "storage/StoredSettings.h"

namespace pivora::test {
namespace {

// A later launch on this store, walked by taps to world 4's first level, a 13 x 10 grid whose
// discs are the game's smallest.
struct BigLevel {
  explicit BigLevel(Store& store, int width = 540, int height = 960) : run(store, width, height) {
    run.waitForScene("MainMenu");
    run.runSeconds(0.5);
    for (const char* name : {"OpenWorldSelect", "World 4", "Level 0"}) {
      Object* o = run.world().find(name);
      if (!o) {
        ADD_FAILURE() << "no " << name << " on " << run.world().sceneName();
        return;
      }
      run.tapObject(*o);
      run.runSeconds(1.2);
    }
    run.waitForScene("Gameplay");
    // Past the star note that shows over the grid for its first two seconds.
    run.runSeconds(2.5);
  }
  GameRun run;
};

void laterLaunch(Store& store) {
  store.setInt(StoredSettings::IS_PREFACE_SHOWN, 1);
  store.setInt(StoredSettings::TUTORIAL_COMPLETED, 1);
  store.setInt(StoredSettings::GOOGLE_PLAY_REVIEW, 1);
}

class Symbols : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
    Random::seed(3);
  }
};

TEST_F(Symbols, TheSwitchOrItsDefaultByTheTheme) {
  struct Case {
    int stored;  // -1: never set
    int theme;
    bool on;
  };
  const Case cases[] = {{-1, 0, false},
                        {-1, static_cast<int>(content::COLOUR_VISION_THEME), true},
                        {0, static_cast<int>(content::COLOUR_VISION_THEME), false},
                        {1, 0, true},
                        {7, 2, true}};
  for (const Case& c : cases) {
    Store store;
    Store::setCurrent(&store);
    store.setInt(StoredSettings::SELECTED_THEME_INDEX, c.theme);
    if (c.stored >= 0) store.setInt(StoredSettings::SYMBOLS_ON, c.stored);
    EXPECT_EQ(Accessibility::symbolsOnFor(-1), c.on) << c.stored << " " << c.theme;
    Store::setCurrent(nullptr);
  }
}

// The marks of every disc of a level, in the dump's words.
std::vector<std::string> marksOf(World& world) {
  std::vector<std::string> out;
  for (SymbolMarks* m : world.findObjectsOfType<SymbolMarks>()) {
    if (!m->gameObject().getComponent<DiscManager>()) continue;
    JsonWriter json;
    json.beginObject();
    m->describe(json);
    json.endObject();
    out.push_back(json.str());
  }
  return out;
}

TEST_F(Symbols, MarksFollowTheSwitchTurnWithTheirDiscAndReachTheDump) {
  Store store;
  laterLaunch(store);
  store.setInt(StoredSettings::SYMBOLS_ON, 1);
  BigLevel level(store);
  World& w = level.run.world();
  Object* disc = w.find("Disc 0");
  ASSERT_NE(disc, nullptr);
  auto* manager = disc->getComponent<DiscManager>();
  for (int q = 0; q < 4; ++q) {
    Object* mark = disc->findChild("Symbol:" + std::to_string(q));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeInHierarchy());
    const int colour = manager->pieColor[static_cast<size_t>(q)];
    EXPECT_EQ(mark->getComponent<SpriteRenderer>()->sprite,
              content::kMarkShapes[static_cast<size_t>(colour)]);
  }
  const std::string before = marksOf(w).front();
  EXPECT_NE(before.find(content::kMarkNames[static_cast<size_t>(manager->pieColor[0])]),
            std::string::npos)
      << before;

  // A tap turns the disc a quarter, and its marks with it: each keeps its place in its quarter.
  const float markAngle = disc->findChild("Symbol:0")->rotation() - disc->rotation();
  level.run.tapObject(*disc);
  ASSERT_TRUE(level.run.waitForUnlock());
  level.run.runSeconds(0.2);
  EXPECT_NEAR(disc->findChild("Symbol:0")->rotation() - disc->rotation(), markAngle, 1e-3);

  // Switched off mid-level (as the theme screen's button does), every mark goes at once.
  Accessibility::toggleSymbols(w);
  EXPECT_FALSE(StoredSettings::isOn(store.getInt(StoredSettings::SYMBOLS_ON, 1)));
  for (int q = 0; q < 4; ++q)
    EXPECT_FALSE(disc->findChild("Symbol:" + std::to_string(q))->activeInHierarchy());
  EXPECT_EQ(marksOf(w).front(), "{\"marks\":[]}");
}

// The theme screen's switches: the symbols' default follows the ticked tile until the player sets
// the switch, each tap stores the switch as seen, turned over, and the previews follow at once.
TEST_F(Symbols, TheThemeScreenSwitches) {
  Store store;
  laterLaunch(store);
  GameRun run(store, 540, 960);
  ASSERT_TRUE(run.waitForScene("MainMenu"));
  run.runSeconds(0.5);
  World& w = run.world();
  run.tapObject(*w.find("OpenThemeSelect"));
  ASSERT_TRUE(run.waitForScene("ThemeSelect"));
  run.runSeconds(1.5);
  auto previewShowsMarks = [&] {
    Object* mark = w.find("Theme 1")->findChild("Forward/Symbol:0");
    return mark && mark->activeInHierarchy();
  };
  auto icon = [&](const char* name) {
    return w.find(name)->findChild("Forward/LTR/Icon")->getComponent<SpriteRenderer>()->sprite;
  };
  EXPECT_FALSE(previewShowsMarks());
  EXPECT_EQ(icon("Symbols"), "switch_off");
  run.tapObject(*w.find("Theme " + std::to_string(content::COLOUR_VISION_THEME)));
  run.runSeconds(0.3);
  EXPECT_TRUE(previewShowsMarks());
  EXPECT_EQ(icon("Symbols"), "switch_on");
  EXPECT_FALSE(store.hasKey(StoredSettings::SYMBOLS_ON));

  run.tapObject(*w.find("Symbols"));
  run.runSeconds(0.5);
  EXPECT_EQ(store.getInt(StoredSettings::SYMBOLS_ON, -1), 0);
  EXPECT_FALSE(previewShowsMarks());
  EXPECT_EQ(icon("Symbols"), "switch_off");
  // Set once, the switch no longer follows the theme.
  run.tapObject(*w.find("Theme 0"));
  run.runSeconds(0.3);
  EXPECT_EQ(icon("Symbols"), "switch_off");

  EXPECT_EQ(icon("ReduceMotion"), "switch_off");
  run.tapObject(*w.find("ReduceMotion"));
  run.runSeconds(0.5);
  EXPECT_EQ(store.getInt(StoredSettings::REDUCE_MOTION, -1), 1);
  EXPECT_EQ(icon("ReduceMotion"), "switch_on");
  EXPECT_TRUE(errorsSince(0).empty());
}

// A square grid of coverage, upright or turned.
using Grid = std::vector<bool>;

Grid turned(const Grid& g, int n) {
  Grid out(g.size());
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      out[static_cast<size_t>(x * n + (n - 1 - y))] = g[static_cast<size_t>(y * n + x)];
  return out;
}

// Pixels two marks differ by with `b` moved by (dx, dy); what moves out of the square is empty.
int apart(const Grid& a, const Grid& b, int n, int dx, int dy) {
  int d = 0;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const int bx = x - dx, by = y - dy;
      const bool inB =
          bx >= 0 && bx < n && by >= 0 && by < n && b[static_cast<size_t>(by * n + bx)];
      d += a[static_cast<size_t>(y * n + x)] != inB;
    }
  return d;
}

// The fewest pixels two marks differ by, however the second is turned or moved by a pixel (a
// turned mark lands on whole pixels a pixel off either way).
int apartAnyTurn(const Grid& a, Grid b, int n) {
  int best = n * n;
  for (int t = 0; t < 4; ++t, b = turned(b, n))
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) best = std::min(best, apart(a, b, n, dx, dy));
  return best;
}

double luma(Uint8 r, Uint8 g, Uint8 b) {
  auto lin = [](Uint8 c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

double luma(const Color& c) {
  return luma(static_cast<Uint8>(std::lround(c.r * 255)),
              static_cast<Uint8>(std::lround(c.g * 255)),
              static_cast<Uint8>(std::lround(c.b * 255)));
}

// Every mark of the smallest discs, as drawn in each theme, read in grey: each is nearer to its
// own shape than to any other, by a clear margin, and stands out from its quarter by 3:1.
TEST_F(Symbols, FourMarksToldApartInGreyAtTheSmallestDisc) {
  sdl::TextRenderer text([](const std::string& line) { ADD_FAILURE() << line; });
  for (size_t theme = 0; theme < content::themes().size(); ++theme) {
    Store store;
    laterLaunch(store);
    store.setInt(StoredSettings::SYMBOLS_ON, 1);
    store.setInt(StoredSettings::SELECTED_THEME_INDEX, static_cast<int>(theme));
    BigLevel level(store);
    World& w = level.run.world();
    std::string error;
    sdl::SurfacePtr shot = sdl::drawWorldSurface(w, 540, 960, &error);
    ASSERT_TRUE(shot) << error;
    SDL_Surface* s = shot.get();
    const auto drawn = sdl::drawnRects(w, 540, 960, text);

    // The marks of one size: the most common drawn side, as every disc of the grid has one.
    struct Read {
      int colour;
      Grid grid;
      std::string where;
    };
    std::vector<Read> reads;
    int n = 0;
    float side = 0;
    for (const sdl::Drawn& d : drawn) {
      const Object& o = d.renderer->gameObject();
      if (o.name().rfind("Symbol:", 0) != 0) continue;
      // A disc the grid's ambient wave is swelling is not at its smallest: at rest only.
      if (!side) side = d.rect.w;
      if (std::fabs(d.rect.w - side) > 0.01f) continue;
      if (!n) n = static_cast<int>(std::lround(side));
      const Object* disc = o.parent();
      const auto* manager = disc->getComponent<DiscManager>();
      const int q = o.name().back() - '0';
      const int colour = manager->pieColor[static_cast<size_t>(q)];
      const auto* sprite = static_cast<const SpriteRenderer*>(d.renderer);
      const Color under = ColorConfig::getInstance()->getColor(
          static_cast<ColorConfig::ColorType>(colour), false, -1);
      const double inkGrey = luma(sprite->color), underGrey = luma(under);
      const double ratio =
          (std::max(inkGrey, underGrey) + 0.05) / (std::min(inkGrey, underGrey) + 0.05);
      EXPECT_GE(ratio, 3.0) << "theme " << theme << " colour " << colour;
      const double cut = 0.5 * (inkGrey + underGrey);
      Grid g(static_cast<size_t>(n * n));
      const int x0 = static_cast<int>(std::lround(d.rect.x)),
                y0 = static_cast<int>(std::lround(d.rect.y));
      // The disc's middle: where its quarters' squares are centred.
      float cx = 0, cy = 0;
      for (const sdl::Drawn& piece : drawn)
        if (piece.renderer->gameObject().parent() == disc &&
            piece.renderer->gameObject().name().rfind("Pie:", 0) == 0) {
          cx = piece.rect.x + piece.rect.w / 2;
          cy = piece.rect.y + piece.rect.h / 2;
        }
      const float mx = d.rect.x + d.rect.w / 2 - cx, my = d.rect.y + d.rect.h / 2 - cy;
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          // Only what lies in the mark's own quarter: past the diagonals is the next quarter.
          const float px = static_cast<float>(x0 + x) + 0.5f - cx,
                      py = static_cast<float>(y0 + y) + 0.5f - cy;
          if (px * mx + py * my < 0.7071f * std::hypot(px, py) * std::hypot(mx, my)) continue;
          Uint8 r, gr, b;
          const auto* row =
              static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y0 + y) * s->pitch;
          SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + 4 * (x0 + x)), s->format, &r, &gr, &b);
          const double grey = luma(r, gr, b);
          g[static_cast<size_t>(y * n + x)] = (grey > cut) == (inkGrey > underGrey);
        }
      reads.push_back({colour, std::move(g), disc->name() + " " + o.name()});
    }
    ASSERT_GE(n, 9) << "theme " << theme << ": marks of " << n << " pixels";
    ASSERT_GT(reads.size(), 100u);

    // Each mark's reference: the read seen most often for its colour (the same shape lands on
    // the pixels a little differently by where and how it is turned).
    std::array<Grid, 4> shape;
    for (int c = 0; c < 4; ++c) {
      std::map<Grid, int> seen;
      for (const Read& r : reads)
        if (r.colour == c) ++seen[r.grid];
      ASSERT_FALSE(seen.empty()) << "theme " << theme << ": no mark of colour " << c;
      shape[static_cast<size_t>(c)] =
          std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
          })->first;
    }
    for (const Read& r : reads) {
      const int own = apartAnyTurn(shape[static_cast<size_t>(r.colour)], r.grid, n);
      for (int other = 0; other < 4; ++other) {
        if (other == r.colour) continue;
        const int far = apartAnyTurn(shape[static_cast<size_t>(other)], r.grid, n);
        // A clear margin: a twelfth of the mark's square more pixels from any other shape.
        EXPECT_GE(far - own, n * n / 12)
            << "theme " << theme << ": a " << content::kMarkNames[static_cast<size_t>(r.colour)]
            << " (" << r.where << ") reads " << far - own << " pixels from a "
            << content::kMarkNames[static_cast<size_t>(other)];
      }
    }
  }
}

}  // namespace
}  // namespace pivora::test
