// Reading order and arrow steps over boxes.
#include "screens/FocusOrder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pivora::FocusOrder {

// Orders boxes for reading and finds the box an arrow key leads to. Both parts share one idea of a
// row, boxes whose centres differ by less than half the smaller height, and larger y means higher.
// Results are indices into the caller's list, and step returns -1 when there is nowhere to go.
bool sameRow(const FocusBox& a, const FocusBox& b) {
  // With heights 2 and 1 the limit is 0.5, so centres 0.4 apart share a row and centres exactly
  // 0.5 apart do not.
  return std::fabs(a.y - b.y) < 0.5f * std::min(a.h, b.h);
}

bool sameColumn(const FocusBox& a, const FocusBox& b) {
  return std::fabs(a.x - b.x) < 0.5f * std::min(a.w, b.w);
}

std::vector<size_t> readingOrder(const std::vector<FocusBox>& boxes, bool rightToLeft) {
  std::vector<size_t> byHeight(boxes.size());
  std::iota(byHeight.begin(), byHeight.end(), size_t{0});
  std::stable_sort(byHeight.begin(), byHeight.end(),
                   [&](size_t a, size_t b) { return boxes[a].y > boxes[b].y; });
  std::vector<size_t> out;
  size_t rowStart = 0;
  while (rowStart < byHeight.size()) {
    // A row: every box that shares it with the row's top box.
    size_t rowEnd = rowStart + 1;
    // Each box is compared with the row's top box, not with its neighbour, so a slanting line does
    // not merge into one row. At height 1, boxes at y 3, 2.6 and 2.2 give a row of two and a row
    // of one.
    while (rowEnd < byHeight.size() && sameRow(boxes[byHeight[rowStart]], boxes[byHeight[rowEnd]]))
      ++rowEnd;
    std::vector<size_t> row(byHeight.begin() + static_cast<std::ptrdiff_t>(rowStart),
                            byHeight.begin() + static_cast<std::ptrdiff_t>(rowEnd));
    std::stable_sort(row.begin(), row.end(), [&](size_t a, size_t b) {
      return rightToLeft ? boxes[a].x > boxes[b].x : boxes[a].x < boxes[b].x;
    });
    out.insert(out.end(), row.begin(), row.end());
    rowStart = rowEnd;
  }
  return out;
}

int step(const std::vector<FocusBox>& boxes, size_t from, int direction) {
  if (from >= boxes.size()) return -1;
  const FocusBox& at = boxes[from];
  int best = -1;
  float bestFar = 0, bestSide = 0;
  // Directions 1 and 3 are right and left, 0 is up, and any other value is taken as down. The sign
  // turns distances so that positive means ahead.
  if (direction == 1 || direction == 3) {
    const float sense = direction == 1 ? 1.0f : -1.0f;
    for (size_t i = 0; i < boxes.size(); ++i) {
      const float dx = (boxes[i].x - at.x) * sense;
      if (i == from || !sameRow(at, boxes[i]) || dx <= 0) continue;
      if (best < 0 || dx < bestFar) {
        best = static_cast<int>(i);
        bestFar = dx;
      }
    }
    return best;
  }
  const float sense = direction == 0 ? 1.0f : -1.0f;
  // Straight up or down when the column has a box that way, past any holes...
  for (size_t i = 0; i < boxes.size(); ++i) {
    const float dy = (boxes[i].y - at.y) * sense;
    if (i == from || sameRow(at, boxes[i]) || dy <= 0 || !sameColumn(at, boxes[i])) continue;
    if (best < 0 || dy < bestFar) {
      best = static_cast<int>(i);
      bestFar = dy;
    }
  }
  // A box in the same column wins even when another row is nearer.
  if (best >= 0) return best;
  // ...else the nearest row that way...
  int nearest = -1;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const float dy = (boxes[i].y - at.y) * sense;
    if (i == from || sameRow(at, boxes[i]) || dy <= 0) continue;
    if (nearest < 0 || dy < (boxes[static_cast<size_t>(nearest)].y - at.y) * sense)
      nearest = static_cast<int>(i);
  }
  if (nearest < 0) return -1;
  // ...and in it the box nearest in x.
  const FocusBox& row = boxes[static_cast<size_t>(nearest)];
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (!sameRow(row, boxes[i])) continue;
    const float side = std::fabs(boxes[i].x - at.x);
    // Distances within 0.0001 count as equal, and the left box wins: from x 2, boxes at 1 and 3
    // are both 1 away, and the one at 1 is chosen.
    if (best < 0 || side < bestSide - 1e-4f ||
        (side <= bestSide + 1e-4f && boxes[i].x < boxes[static_cast<size_t>(best)].x)) {
      best = static_cast<int>(i);
      bestSide = side;
    }
  }
  return best;
}

}  // namespace pivora::FocusOrder
