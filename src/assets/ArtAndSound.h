// The game's pictures and sounds, as data for the backends to draw and play.
#pragma once

#include <span>

#include "engine/Art.h"
#include "engine/Sounds.h"

namespace pivora::content {

// Shapes (the names are what sprites ask for):
//   disc, dot                 full circle
//   wedge                     quarter of a disc facing up (the 90 degrees either side of "up"
//                             split along the diagonals), drawn on the disc's whole square so that
//                             the renderer turns it about the square's centre; its straight edges
//                             reach one pixel past the diagonals so that four of them, turned by
//                             0/90/180/270 degrees, cover the disc without a seam
//   wedge_half, wedge_three   two and three neighbouring quarters, clockwise from the one facing
//                             up, as one piece (a run of quarters of one colour, seamless)
//   wedge_gap                 the same quarter with a thin gap along the diagonals
//   ring                      a thin circle of light, the solved board's
//   button (3:1), button_square (1:1), panel (4:5), backdrop    rounded faces / plain square
//   shadow (= button_shadow), button_shadow, button_square_shadow, panel_shadow, disc_shadow
//                             the same outlines with a soft edge
//   lock, star, star_empty, tick
//   star_rim                  a dark band round a star's edge, drawn 1.1 times the star's size
//                             behind it
//   icon_pause, icon_restart, icon_solve, icon_sound_on, icon_sound_off, icon_music_on,
//   icon_music_off, icon_night, icon_back, icon_home, icon_next, icon_share, icon_info,
//   icon_rate, icon_mail, icon_language, icon_theme, icon_exit, icon_undo, icon_hint,
//   icon_statistics, icon_calendar
//   hint_arrow                an arrow most of the way round a disc, counter-clockwise: the
//                             hint's second layer, laid over the disc
//   focus_ring (1:1), focus_frame (any aspect)    the keyboard focus round a disc, and round a
//                             button or tile: outlines only
//   switch_off, switch_on     an on/off switch: a hollow pill, knob left; a filled one, knob right
//   mark_dot, mark_triangle, mark_plus, mark_ring    the marks beside the pie colours
//                             (Symbols.h), pointing up as a quarter does
std::span<const art::Shape> shapes();

// Clips:
//   "disc"    a soft wooden knock of 110 ms: 1.5 ms attack, damped modes, faded to silence
//   "button"  a soft click of 50 ms
//   "chime"   a bright bell on a major chord, 0.75 s: a level solved
//   "music"   a calm 32 s loop (60 beats a minute, C - Am - F - G, two bars each): warm pads,
//             a low root, a pentatonic bell melody, a ping-pong delay and a small reverb
std::span<const sound::Clip> sounds();

// Installs both with the runtime; a program does it first, before it opens a window or draws.
void installArtAndSound();

}  // namespace pivora::content
