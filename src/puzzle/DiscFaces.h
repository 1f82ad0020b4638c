// A disc's four quarters drawn in as few pieces as their colours allow: neighbouring quarters of
// one colour are one piece (a half, three quarters, the whole disc), so nothing shows between
// them at any size, neither a seam along their edge nor a notch at the centre.
#pragma once

#include <array>
#include <cstdint>

namespace pivora {

class Object;

namespace DiscFaces {

// The pictures: one quarter facing up, and the pieces that go on clockwise from it.
inline constexpr const char* kQuarter = "wedge";
inline constexpr const char* kHalf = "wedge_half";
inline constexpr const char* kThreeQuarters = "wedge_three";
inline constexpr const char* kWhole = "disc";

// `disc` has children "Pie:0".."Pie:3", quarter q facing direction q (up, right, down, left)
// when unturned, each already coloured; `colour` tells which quarters look alike. The first
// quarter of each run of alike neighbours (clockwise) draws the run's piece, the others draw
// nothing.
void merge(Object& disc, const std::array<int32_t, 4>& colour);

}  // namespace DiscFaces

}  // namespace pivora
