// Colour maths for the theme tests; the formulas and constants cite their sources.
#include "presentation/ColourScience.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pivora::colour_science {

namespace {

using Matrix = double[3][3];

// sRGB primaries to XYZ, D65 (IEC 61966-2-1 as given by Lindbloom).
constexpr Matrix SRGB_TO_XYZ = {
    {0.4124564, 0.3575761, 0.1804375},
    {0.2126729, 0.7151522, 0.0721750},
    {0.0193339, 0.1191920, 0.9503041},
};

// Machado, Oliveira and Fernandes 2009, table of simulation matrices, severity 1.0.
constexpr Matrix PROTANOPIA = {
    {0.152286, 1.052583, -0.204868},
    {0.114503, 0.786281, 0.099216},
    {-0.003882, -0.048116, 1.051998},
};
// Applied to linear RGB, one row for each output channel. Each row sums to 1 within rounding, so
// greys keep their colour: 0.367322 + 0.860646 - 0.227968 = 1.
constexpr Matrix DEUTERANOPIA = {
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
};
constexpr Matrix TRITANOPIA = {
    {1.255528, -0.076749, -0.178779},
    {-0.078411, 0.930809, 0.147602},
    {0.004733, 0.691367, 0.303900},
};

// The arrays in and out must not be the same one, since each row reads all three inputs after
// earlier outputs are written.
void apply(const Matrix& m, const double in[3], double out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
}

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Cube root with a straight line near zero, where the root would be too steep. The two parts meet
// at t = (6/29)^3, about 0.008856, where both give 6/29.
double labF(double t) {
  constexpr double delta = 6.0 / 29.0;
  return t > delta * delta * delta ? std::cbrt(t) : t / (3.0 * delta * delta) + 4.0 / 29.0;
}

// Hue angle in degrees, 0..360; 0 for a neutral colour, as the formula requires.
double hueAngle(double b, double aPrime) {
  if (aPrime == 0.0 && b == 0.0) return 0.0;
  double h = degrees(std::atan2(b, aPrime));
  // atan2 gives -180 to 180, so -90 becomes 270.
  return h < 0.0 ? h + 360.0 : h;
}

}  // namespace

double srgbToLinear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double linearToSrgb(double c) {
  // Simulated colours can leave the range: for deuteranopia, full yellow gives red 0.367 + 0.861 =
  // 1.228, cut to 1, and full blue gives red -0.228, raised to 0.
  c = std::clamp(c, 0.0, 1.0);
  return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

Lab srgbToLab(Rgb c) {
  const double linear[3] = {srgbToLinear(c.r), srgbToLinear(c.g), srgbToLinear(c.b)};
  double xyz[3];
  apply(SRGB_TO_XYZ, linear, xyz);
  // The white point is the image of sRGB white through the same matrix (D65, Y = 1).
  double f[3];
  for (int i = 0; i < 3; ++i) {
    // White has linear values 1, 1, 1, so its XYZ is each row's sum, 0.95047 for X. Dividing by it
    // makes white exactly L 100 with a and b at 0, up to rounding.
    const double white = SRGB_TO_XYZ[i][0] + SRGB_TO_XYZ[i][1] + SRGB_TO_XYZ[i][2];
    f[i] = labF(xyz[i] / white);
  }
  return {116.0 * f[1] - 16.0, 500.0 * (f[0] - f[1]), 200.0 * (f[1] - f[2])};
}

// Sharma, Wu and Dalal, "The CIEDE2000 color-difference formula: implementation notes,
// supplementary test data, and mathematical observations", Color Res. Appl. 30 (2005), eqs. 1-22.
double ciede2000(Lab x, Lab y) {
  const double c1 = std::hypot(x.a, x.b);
  const double c2 = std::hypot(y.a, y.b);
  const double cMean = (c1 + c2) / 2.0;
  const double pow25to7 = 6103515625.0;  // 25^7
  const double cMean7 = std::pow(cMean, 7.0);
  // Falls from 0.5 for greys towards 0 for strong colours; at a mean chroma of 25 it is about
  // 0.146. It stretches only the a axis, so chroma and hue must be computed again from a1 and a2.
  const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + pow25to7)));
  const double a1 = (1.0 + g) * x.a;
  const double a2 = (1.0 + g) * y.a;
  const double c1p = std::hypot(a1, x.b);
  const double c2p = std::hypot(a2, y.b);
  const double h1 = hueAngle(x.b, a1);
  const double h2 = hueAngle(y.b, a2);

  const double dL = y.L - x.L;
  const double dC = c2p - c1p;
  double dh = 0.0;
  // A grey has no hue, so the hue difference stays 0 if either chroma is 0.
  if (c1p * c2p != 0.0) {
    dh = h2 - h1;
    // Takes the short way round the circle: from 350 to 10 the raw difference is -340, which
    // becomes 20.
    if (dh > 180.0)
      dh -= 360.0;
    else if (dh < -180.0)
      dh += 360.0;
  }
  const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2.0));

  const double lMean = (x.L + y.L) / 2.0;
  const double cpMean = (c1p + c2p) / 2.0;
  // With a grey, whose hue is 0, the sum is already the other colour's hue and must not be halved.
  double hMean = h1 + h2;
  if (c1p * c2p != 0.0) {
    // The mean must lie on the shorter arc. Hues 300 and 20 sum to 320 and give 340; hues 350 and
    // 10 sum to 360 and give 0. A plain average would point to the opposite side.
    if (std::abs(h1 - h2) <= 180.0)
      hMean = (h1 + h2) / 2.0;
    else if (h1 + h2 < 360.0)
      hMean = (h1 + h2 + 360.0) / 2.0;
    else
      hMean = (h1 + h2 - 360.0) / 2.0;
  }
  const double t =
      1.0 - 0.17 * std::cos(radians(hMean - 30.0)) + 0.24 * std::cos(radians(2.0 * hMean)) +
      0.32 * std::cos(radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(radians(4.0 * hMean - 63.0));
  const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
  const double cpMean7 = std::pow(cpMean, 7.0);
  const double rc = 2.0 * std::sqrt(cpMean7 / (cpMean7 + pow25to7));
  const double lOff = (lMean - 50.0) * (lMean - 50.0);
  // Smallest, 1, at a mean lightness of 50 and about 1.75 at 100, so equal lightness steps count
  // less near black and white.
  const double sl = 1.0 + 0.015 * lOff / std::sqrt(20.0 + lOff);
  const double sc = 1.0 + 0.045 * cpMean;
  const double sh = 1.0 + 0.015 * cpMean * t;
  // Couples the chroma and hue differences, mainly for hues near 275, where dTheta peaks at 30
  // degrees.
  const double rt = -std::sin(radians(2.0 * dTheta)) * rc;

  const double l = dL / sl;
  const double c = dC / sc;
  const double h = dH / sh;
  return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double ciede2000(Rgb x, Rgb y) { return ciede2000(srgbToLab(x), srgbToLab(y)); }

// WCAG 2.x; the linearisation threshold is the sRGB standard's 0.04045 (WCAG 2.0 printed
// 0.03928, which changes no 8-bit value's result).
double relativeLuminance(Rgb c) {
  return 0.2126 * srgbToLinear(c.r) + 0.7152 * srgbToLinear(c.g) + 0.0722 * srgbToLinear(c.b);
}

// The order of the colours does not matter. Equal colours give 1, and black on white gives 1.05 /
// 0.05 = 21.
double contrastRatio(Rgb x, Rgb y) {
  const double lx = relativeLuminance(x);
  const double ly = relativeLuminance(y);
  return (std::max(lx, ly) + 0.05) / (std::min(lx, ly) + 0.05);
}

Rgb simulate(Rgb c, Deficiency d) {
  const Matrix& m = d == Deficiency::Protanopia     ? PROTANOPIA
                    : d == Deficiency::Deuteranopia ? DEUTERANOPIA
                                                    : TRITANOPIA;
  // The matrices work on linear light, so the colour is decoded first and encoded again after.
  const double linear[3] = {srgbToLinear(c.r), srgbToLinear(c.g), srgbToLinear(c.b)};
  double out[3];
  apply(m, linear, out);
  return {linearToSrgb(out[0]), linearToSrgb(out[1]), linearToSrgb(out[2])};
}

const char* name(Deficiency d) {
  switch (d) {
    case Deficiency::Protanopia: return "protanopia";
    case Deficiency::Deuteranopia: return "deuteranopia";
    case Deficiency::Tritanopia: return "tritanopia";
  }
  // Reached only by a value outside the enumeration.
  return "?";
}

}  // namespace pivora::colour_science
