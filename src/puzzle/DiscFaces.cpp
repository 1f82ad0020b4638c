// Runs of alike quarters, and the piece each run is drawn as.
#include "puzzle/DiscFaces.h"

#include <string>

#include "engine/Drawing.h"
#include "engine/Object.h"

namespace pivora::DiscFaces {

namespace {

// The quarter art faces up; quarter q faces direction q, a quarter turn clockwise each.
constexpr float kQuarterAngle[4] = {0, -90, 180, 90};
const char* const kPieces[5] = {nullptr, kQuarter, kHalf, kThreeQuarters, kWhole};

}  // namespace

void merge(Object& disc, const std::array<int32_t, 4>& colour) {
  SpriteRenderer* pie[4] = {};
  for (int q = 0; q < 4; ++q) {
    Object* o = disc.findChild("Pie:" + std::to_string(q));
    pie[q] = o ? o->getComponent<SpriteRenderer>() : nullptr;
    if (!pie[q]) return;
  }
  auto same = [&](int a, int b) {
    return colour[static_cast<size_t>(a % 4)] == colour[static_cast<size_t>(b % 4)];
  };
  // A run starts where a quarter differs from the one before it (anticlockwise).
  int start = -1;
  for (int q = 0; q < 4 && start < 0; ++q)
    if (!same(q, q + 3)) start = q;
  if (start < 0) {
    pie[0]->sprite = kWhole;
    pie[0]->gameObject().setLocalRotation(0);
    pie[0]->enabled = true;
    for (int q = 1; q < 4; ++q) pie[q]->enabled = false;
    return;
  }
  for (int done = 0; done < 4;) {
    const int first = (start + done) % 4;
    int length = 1;
    while (done + length < 4 && same(first + length, first)) ++length;
    pie[first]->sprite = kPieces[length];
    pie[first]->gameObject().setLocalRotation(kQuarterAngle[first]);
    pie[first]->enabled = true;
    for (int k = 1; k < length; ++k) pie[(first + k) % 4]->enabled = false;
    done += length;
  }
}

}  // namespace pivora::DiscFaces
