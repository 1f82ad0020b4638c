// The marks that stand beside the pie colours: one shape per colour index, their size and place
// in a quarter, and the two inks they are drawn in.
#pragma once

#include <array>

#include "assets/Themes.h"

namespace pivora::content {

// Shape names of the art kit, by colour index 0..3. Each differs from the others in kind, not
// just in outline, so that they stay apart in greyscale at the smallest disc (about 10 pixels a
// mark on a 13 x 10 grid at 540 x 960): a solid round, a solid with corners, a cross with
// notches, a round with a hole.
inline constexpr std::array<const char*, 4> kMarkShapes = {"mark_dot", "mark_triangle",
                                                          "mark_plus", "mark_ring"};
// The names the state dump gives them.
inline constexpr std::array<const char*, 4> kMarkNames = {"dot", "triangle", "plus", "ring"};

// Side of a mark and the distance of its centre from the disc's, as shares of the diameter: the
// mark sits in the middle of its quarter, clear of the diagonals and of the rim.
inline constexpr float kMarkSize = 0.26f;
inline constexpr float kMarkReach = 0.27f;

// A mark is inked in whichever of these stands out more from its quarter's colour; the better
// of the two is never below 4.5:1 against any colour.
inline constexpr ThemeColour kMarkDarkInk{0.07f, 0.07f, 0.08f, 1.0f};
inline constexpr ThemeColour kMarkLightInk{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace pivora::content
