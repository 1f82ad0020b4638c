// Pictures as data: each shape a signed-distance function over its frame, with the aspect it is
// drawn at, how it meets a frame and its kind of edge. The game installs its shapes once at
// start; the backends rasterize whatever is installed and know no shape by name.
#pragma once

#include <string_view>

#include "engine/Installed.h"
#include "engine/Sdf.h"

namespace pivora::art {

// Width to height of a shape as authored.
struct Aspect {
  float width = 1.0f;
  float height = 1.0f;
};

// How a shape meets a requested frame.
enum class Fit {
  Fill,     // the outline is laid out in the frame itself (faces keep their corner radius)
  Natural,  // the natural-aspect box is centred in the frame, as large as fits
};

enum class Edge {
  Crisp,  // one-pixel anti-aliased rim
  Soft,   // a shadow: fades in from the outline inwards
};

// `p` and `frame` are in units of the frame's shorter side (a square shape spans 0..1), y down;
// `pixel` is the size of one pixel in those units. Negative inside, positive outside.
using DistanceFn = float (*)(sdf::Pt p, sdf::Pt frame, float pixel);

struct Shape {
  std::string_view name;
  Aspect aspect;
  Fit fit;
  Edge edge;
  DistanceFn distance;
  // Covers its whole frame edge to edge, a plain rectangle: a backend may fill the rectangle
  // instead of drawing a picture of it.
  bool plain = false;
};

// The shapes drawn from now on: Shapes::install(table), Shapes::find(name), Shapes::all().
using Shapes = Installed<Shape>;

}  // namespace pivora::art
