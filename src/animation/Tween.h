// The one tween loop every tween of the toolkit runs: legs of steps on one object, each step's
// value worked out from a rate that grows with the frame clock.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace pivora {

class Object;

// What one step of a leg writes to the object for the leg's rate (a float rate, widened, unless
// the leg is timed on the precise clock).
using TweenStep = std::function<void(Object&, double rate)>;

// One leg: from the moment it begins, rate = (frame clock - leg start) * speed * factor (or,
// with `overSeconds`, / speed, speed being the leg's length in seconds). A step writes the value
// for the rate and waits for the end of the frame; the leg's last step is the first whose rate
// fails its test (rate <= 1, or rate < 1 with `belowOne`). With `testFirst` the test comes before
// the step: the leg ends, with no step, in the first frame its rate fails.
struct TweenLeg {
  float speed = 1;
  float factor = 1;  // a speed-up of this leg alone, kept apart so the rate rounds as it always has
  bool overSeconds = false;
  bool belowOne = false;
  bool testFirst = false;
  // A length in seconds on the frame clock's full precision, in place of `speed`: for a tween
  // whose times are doubles, so that it ends in the very frame its time runs out.
  double preciseSeconds = 0;
  // Reads what the leg starts from off the object as the leg begins; returns its step.
  std::function<TweenStep(Object&)> begin = {};
  // Writes the exact end value after the last step, for a tween that promises one.
  std::function<void(Object&)> land = {};
};

// A tween as its object is when it starts: the legs in order, and whether the object goes at the
// end. No legs: the tween has done what it does at once (or found nothing to do).
struct TweenPlan {
  std::vector<TweenLeg> legs = {};
  bool destroyAtEnd = false;
  bool restAFrame = false;  // one more frame's wait before the end
};

// After `delay` seconds of frame clock, if any (0 still waits a frame), `plan` is made from the
// object and run. An object gone by then ends the tween quietly, and so does one destroyed under
// it at its next step; a null object ends it at once.
Routine runTween(ObjectHandle object, std::optional<float> delay,
                 std::function<TweenPlan(Object&)> plan);

// The object's handle; an empty one for a null object.
ObjectHandle handleOf(const Object* o);

}  // namespace pivora
