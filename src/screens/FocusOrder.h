// The order the keyboard focus walks in, on plain boxes: reading order for Tab, and the arrow
// keys' steps over a grid of discs.
#pragma once

#include <cstddef>
#include <vector>

namespace pivora {

struct FocusBox {
  // Centre and size in world units, y up.
  float x = 0, y = 0, w = 0, h = 0;
};

namespace FocusOrder {

// Two boxes share a row when their centres are closer in height than half the lower box, and a
// column when closer across than half the narrower one.
bool sameRow(const FocusBox& a, const FocusBox& b);
bool sameColumn(const FocusBox& a, const FocusBox& b);

// The boxes' indices in reading order: rows from the top down, each row from the left, or from
// the right when the language reads right to left.
std::vector<size_t> readingOrder(const std::vector<FocusBox>& boxes, bool rightToLeft);

// Where an arrow takes the focus from box `from`, by direction (0 up, 1 right, 2 down, 3 left):
// along its row to the nearest box that way; up or down its column to the nearest box that way,
// or, when the column has none, to the nearest row that way with any box and there to the box
// nearest across (the left one of two as near). Holes are skipped; -1 at an edge.
int step(const std::vector<FocusBox>& boxes, size_t from, int direction);

}  // namespace FocusOrder

}  // namespace pivora
