// Colour maths for the theme tests: CIELAB, CIEDE2000, WCAG contrast, colour-vision simulation.
#pragma once

namespace pivora::colour_science {

// sRGB components 0..1 (gamma-encoded unless a name says linear).
struct Rgb {
  double r, g, b;
};

struct Lab {
  double L, a, b;
};

enum class Deficiency { Protanopia, Deuteranopia, Tritanopia };

double srgbToLinear(double c);
double linearToSrgb(double c);

// sRGB (IEC 61966-2-1) to CIELAB under the D65 white of the same matrix, so white is L = 100.
Lab srgbToLab(Rgb c);

// CIEDE2000 with kL = kC = kH = 1 (Sharma, Wu and Dalal 2005).
double ciede2000(Lab x, Lab y);
double ciede2000(Rgb x, Rgb y);

// WCAG 2 relative luminance and contrast ratio (1 to 21).
double relativeLuminance(Rgb c);
double contrastRatio(Rgb x, Rgb y);

// Machado, Oliveira and Fernandes 2009 at severity 1.0: applied to linear RGB, clamped to
// 0..1 and encoded back to sRGB.
Rgb simulate(Rgb c, Deficiency d);

const char* name(Deficiency d);

}  // namespace pivora::colour_science
