// The colour themes measured: pie colours apart, pies off the background by day and by night,
// button labels readable, and the colour-vision theme apart under simulated deficiencies.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iomanip>
#include <iostream>
#include <limits>
#include <set>
#include <sstream>
#include <string>

#include "assets/Themes.h"
#include "presentation/ColourScience.h"

namespace pivora {
namespace {

using namespace colour_science;
using content::ThemeColour;

// Thresholds (CIEDE2000 units and WCAG ratio).
constexpr double MIN_PIE_TO_PIE = 20.0;
// Held against the day background and the night background alike, and against the nearest of the
// four pies, so one pie too close to either fails the theme.
constexpr double MIN_PIE_TO_BACKGROUND = 15.0;
constexpr double MIN_LABEL_CONTRAST = 4.5;  // WCAG 2 AA for body text
// Asked only of the theme at COLOUR_VISION_THEME, and only between pies; distances to simulated
// backgrounds are printed without a limit.
constexpr double MIN_PIE_TO_PIE_SIMULATED = 15.0;

// Drops alpha, so a see-through colour such as the backdrop is measured by its own tint, not as it
// looks blended over the scene.
Rgb rgb(const ThemeColour& c) { return {c.r, c.g, c.b}; }

std::string fixed1(double v) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(1) << v;
  return s.str();
}

// Contrast needs the second decimal: with one, a failing 4.48 and the limit 4.5 would read the
// same.
std::string fixed2(double v) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(2) << v;
  return s.str();
}

// Four pies make six pairs. Starting j after i keeps a pie from being compared with itself, which
// would give 0, and measures each pair in one order only, so it relies on ciede2000 being
// symmetric.
double minPieToPie(const std::array<Rgb, 4>& pies) {
  double least = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < pies.size(); ++i)
    for (std::size_t j = i + 1; j < pies.size(); ++j)
      least = std::min(least, ciede2000(pies[i], pies[j]));
  return least;
}

// The result is the worst case, not an average: three pies far from the background cannot make up
// for a fourth that is close to it.
double minPieToBackground(const std::array<Rgb, 4>& pies, Rgb background) {
  double least = std::numeric_limits<double>::max();
  for (const Rgb& p : pies) least = std::min(least, ciede2000(p, background));
  return least;
}

// The index is not checked here, so callers must pass one below themes().size(). Each slot is read
// by its own constant, so the four need not be adjacent in the theme.
std::array<Rgb, 4> piesOf(std::size_t theme) {
  const auto& t = content::themes()[theme];
  return {rgb(t[content::SLOT_PIE_0]), rgb(t[content::SLOT_PIE_1]), rgb(t[content::SLOT_PIE_2]),
          rgb(t[content::SLOT_PIE_3])};
}

// ---- the colour maths checked against published data ----

struct Ciede2000Pair {
  Lab first, second;
  // Given to four decimals, which sets the tolerance of the test below.
  double expected;
};

// Sharma, Wu and Dalal 2005, Table 1 (all 34 pairs). They exercise the hue wrap-around, the
// neutral axis and the blue region where the rotation term matters.
constexpr Ciede2000Pair SHARMA_PAIRS[] = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
    {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

// The tolerance is half a unit of the fourth decimal, so the result must agree with the table as
// far as it is printed: 2.0425 admits about 2.04245 to 2.04255.
TEST(ColourScience, Ciede2000MatchesTheSharmaWuDalalTestData) {
  for (const auto& p : SHARMA_PAIRS) {
    // The published values have four decimals; the formula is symmetric.
    EXPECT_NEAR(ciede2000(p.first, p.second), p.expected, 5e-5)
        << "pair with expected " << p.expected;
    // The reversed pair flips the sign of the hue difference, where a wrap-around mistake could
    // hide. minPieToPie depends on both orders giving the same distance.
    EXPECT_NEAR(ciede2000(p.second, p.first), p.expected, 5e-5) << "reversed pair " << p.expected;
  }
}

TEST(ColourScience, SrgbToLabHitsKnownPoints) {
  // Components run from 0 to 1, not to 255. White comes out as exactly 100, 0, 0 only when the
  // reference white matches what the RGB conversion gives for full red, green and blue.
  const Lab white = srgbToLab({1, 1, 1});
  EXPECT_NEAR(white.L, 100.0, 1e-9);
  EXPECT_NEAR(white.a, 0.0, 1e-9);
  EXPECT_NEAR(white.b, 0.0, 1e-9);
  const Lab black = srgbToLab({0, 0, 0});
  // Zero luminance falls on the straight segment of the CIE Lab curve and white on the cube-root
  // part, so the two points cover both.
  EXPECT_NEAR(black.L, 0.0, 1e-9);
  // sRGB red: L 53.24, a 80.09, b 67.20 (Lindbloom's calculator, D65).
  const Lab red = srgbToLab({1, 0, 0});
  // The reference figures have two decimals, hence the wider tolerance than for white and black.
  EXPECT_NEAR(red.L, 53.24, 0.01);
  EXPECT_NEAR(red.a, 80.09, 0.01);
  EXPECT_NEAR(red.b, 67.20, 0.01);
}

TEST(ColourScience, ContrastRatioFollowsWcag) {
  // The largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21. The next line swaps the colours,
  // since the lighter one must go on top whichever comes first.
  EXPECT_NEAR(contrastRatio({1, 1, 1}, {0, 0, 0}), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio({0, 0, 0}, {1, 1, 1}), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio({0.5, 0.2, 0.9}, {0.5, 0.2, 0.9}), 1.0, 1e-12);
  // #777777 on white is the classic just-failing grey: 4.48.
  const double grey = 0x77 / 255.0;
  EXPECT_NEAR(contrastRatio({grey, grey, grey}, {1, 1, 1}), 4.48, 0.005);
}

TEST(ColourScience, SimulationKeepsNeutralsNeutral) {
  // Each row of the Machado matrices sums to 1, so greys map to themselves.
  for (Deficiency d : {Deficiency::Protanopia, Deficiency::Deuteranopia, Deficiency::Tritanopia}) {
    for (double v : {0.0, 0.25, 0.5, 1.0}) {
      // The tolerance leaves room for matrix coefficients rounded to a few decimals, whose rows
      // sum to 1 only nearly.
      const Rgb s = simulate({v, v, v}, d);
      EXPECT_NEAR(s.r, v, 2e-5) << name(d);
      EXPECT_NEAR(s.g, v, 2e-5) << name(d);
      EXPECT_NEAR(s.b, v, 2e-5) << name(d);
    }
  }
  // Pure red and green, far apart for normal vision, come close for a protanope.
  EXPECT_GT(ciede2000(Rgb{1, 0, 0}, Rgb{0, 1, 0}), 80.0);
  // Guards against a simulation that returns its input, which the grey checks alone would pass.
  // The bound is relative: with a normal distance above 80, it lies above 40.
  EXPECT_LT(ciede2000(simulate({1, 0, 0}, Deficiency::Protanopia),
                      simulate({0, 1, 0}, Deficiency::Protanopia)),
            ciede2000(Rgb{1, 0, 0}, Rgb{0, 1, 0}) / 2.0);
}

// ---- the themes ----

TEST(ThemeColours, EveryThemeIsCompleteAndNamed) {
  const auto& all = content::themes();
  const auto& names = content::themeNames();
  ASSERT_GE(all.size(), 6u);
  // Fatal on a mismatch, because the loop below uses one index for both lists.
  ASSERT_EQ(names.size(), all.size());
  // The set drops duplicates, so six names with one repeated would leave five and fail.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
      << "names are distinct";
  ASSERT_LT(content::COLOUR_VISION_THEME, all.size());

  // The negated test also refuses NaN, which fails both comparisons; asking for v < 0 or v > 1
  // instead would let it through.
  auto inRange = [](const ThemeColour& c) {
    for (float v : {c.r, c.g, c.b, c.a})
      if (!(v >= 0.0f && v <= 1.0f)) return false;
    return true;
  };
  for (std::size_t t = 0; t < all.size(); ++t) {
    EXPECT_FALSE(names[t].empty());
    for (std::size_t s = 0; s < content::THEME_COLOR_COUNT; ++s) {
      EXPECT_TRUE(inRange(all[t][s])) << names[t] << " slot " << s;
      // The backdrop alone may be see-through; its alpha has its own band after the loop.
      if (s != content::SLOT_BLUR) {
        EXPECT_EQ(all[t][s].a, 1.0f) << names[t] << " slot " << s << " is opaque";
      }
    }
    // The backdrop is drawn over the scene: see-through, but dimming it clearly.
    EXPECT_GE(all[t][content::SLOT_BLUR].a, 0.6f) << names[t];
    EXPECT_LE(all[t][content::SLOT_BLUR].a, 0.75f) << names[t];
  }
  // Night mode has one background and one backdrop shared by all themes, so they are checked once,
  // outside the loop.
  EXPECT_TRUE(inRange(content::nightModeBackground()));
  EXPECT_EQ(content::nightModeBackground().a, 1.0f);
  EXPECT_TRUE(inRange(content::nightModeBlur()));
  EXPECT_GE(content::nightModeBlur().a, 0.6f);
  EXPECT_LE(content::nightModeBlur().a, 0.75f);
  // Night colours are dark: the background well below mid-grey in lightness.
  EXPECT_LT(srgbToLab(rgb(content::nightModeBackground())).L, 20.0);
  // Compares the tints alone, since rgb leaves out the backdrop's alpha.
  EXPECT_LT(srgbToLab(rgb(content::nightModeBlur())).L,
            srgbToLab(rgb(content::nightModeBackground())).L);
}

// The parameter is a theme's index. One test per theme means a failing theme is named in the
// results and the others still run.
class EachTheme : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EachTheme, ColoursStayApartByDayAndByNight) {
  const std::size_t t = GetParam();
  const auto& theme = content::themes()[t];
  const std::string& themeName = content::themeNames()[t];
  const auto pies = piesOf(t);
  const Rgb dayBackground = rgb(theme[content::SLOT_SCREEN_BACKGROUND]);
  const Rgb nightBackground = rgb(content::nightModeBackground());

  // Night mode changes only the background and the backdrop: pies and buttons are the same.
  const double pieToPie = minPieToPie(pies);
  const double dayPieToBackground = minPieToBackground(pies, dayBackground);
  const double nightPieToBackground = minPieToBackground(pies, nightBackground);
  const double labelContrast = contrastRatio(rgb(theme[content::SLOT_BUTTON_BACKGROUND]),
                                             rgb(theme[content::SLOT_BUTTON_FOREGROUND]));

  // These do not stop the test, so a theme that misses a limit still has its figures recorded and
  // printed below.
  EXPECT_GE(pieToPie, MIN_PIE_TO_PIE) << themeName;
  EXPECT_GE(dayPieToBackground, MIN_PIE_TO_BACKGROUND) << themeName << " by day";
  EXPECT_GE(nightPieToBackground, MIN_PIE_TO_BACKGROUND) << themeName << " by night";
  EXPECT_GE(labelContrast, MIN_LABEL_CONTRAST) << themeName;

  // Properties belong to the running test, so the same keys serve every theme without overwriting
  // each other.
  RecordProperty("pie_to_pie", fixed1(pieToPie));
  RecordProperty("pie_to_background_day", fixed1(dayPieToBackground));
  RecordProperty("pie_to_background_night", fixed1(nightPieToBackground));
  RecordProperty("label_contrast", fixed2(labelContrast));
  std::cout << "theme " << t << " " << themeName << ": day: pie-pie " << fixed1(pieToPie)
            << ", pie-background " << fixed1(dayPieToBackground) << ", label contrast "
            << fixed2(labelContrast) << "; night: pie-pie " << fixed1(pieToPie)
            << ", pie-background " << fixed1(nightPieToBackground) << ", label contrast "
            << fixed2(labelContrast) << '\n';
}

// The range leaves out its end, so six themes give indices 0 to 5, and a theme added to the list
// gets its test without a change here.
INSTANTIATE_TEST_SUITE_P(Themes, EachTheme,
                         ::testing::Range<std::size_t>(0, content::themes().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so a theme name with a space or hyphen would be refused. The
                           // leading index keeps the test names unique. This runs while tests are
                           // registered, so each theme needs its name by then.
                           return std::to_string(info.param) + "_" +
                                  content::themeNames()[info.param];
                         });

TEST(ThemeColours, ColourVisionThemeStaysApartUnderSimulatedDeficiencies) {
  const std::size_t t = content::COLOUR_VISION_THEME;
  const auto pies = piesOf(t);
  const auto& theme = content::themes()[t];
  std::cout << "theme " << t << " " << content::themeNames()[t] << " (simulated):";
  for (Deficiency d : {Deficiency::Protanopia, Deficiency::Deuteranopia, Deficiency::Tritanopia}) {
    std::array<Rgb, 4> seen{};
    // Pies are converted first and measured afterwards, so the distance is the one between the
    // colours as seen with the deficiency.
    std::transform(pies.begin(), pies.end(), seen.begin(), [d](Rgb c) { return simulate(c, d); });
    const double pieToPie = minPieToPie(seen);
    // Not asked of the theme, but worth knowing: the pies against the simulated backgrounds.
    const double day =
        minPieToBackground(seen, simulate(rgb(theme[content::SLOT_SCREEN_BACKGROUND]), d));
    // The background goes through the same simulation as the pies, since the same eye sees both.
    const double night = minPieToBackground(seen, simulate(rgb(content::nightModeBackground()), d));
    EXPECT_GE(pieToPie, MIN_PIE_TO_PIE_SIMULATED) << name(d);
    // One test records three results here, and a repeated key would replace the earlier value, so
    // the deficiency's name goes into the key.
    RecordProperty(std::string(name(d)) + "_pie_to_pie", fixed1(pieToPie));
    std::cout << " " << name(d) << " pie-pie " << fixed1(pieToPie) << " (pie-background day "
              << fixed1(day) << ", night " << fixed1(night) << ");";
  }
  std::cout << '\n';
}

}  // namespace
}  // namespace pivora
