// The keyboard focus's order on plain boxes: reading order, and the arrows over a grid with holes.
#include "screens/FocusOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace pivora {
namespace {

TEST(FocusOrder, ReadingOrderIsRowsFromTheTopEachFromTheLanguagesSide) {
  // Two buttons in a top row, a wide one a little lower but still in that row, a row below.
  const std::vector<FocusBox> boxes = {
      {2, 4, 1, 1}, {-2, 4, 1, 1}, {0, 3.8f, 3, 1}, {1, 0, 1, 1}, {-1, 0.1f, 1, 1}};
  EXPECT_EQ(FocusOrder::readingOrder(boxes, false), (std::vector<size_t>{1, 2, 0, 4, 3}));
  EXPECT_EQ(FocusOrder::readingOrder(boxes, true), (std::vector<size_t>{0, 2, 1, 3, 4}));
  EXPECT_TRUE(FocusOrder::readingOrder({}, false).empty());
}

TEST(FocusOrder, ArrowsWalkTheGridRowByRowSkippingHolesAndStopAtTheEdges) {
  // A 3 x 3 grid of unit discs with the middle and the bottom right empty:
  //   0 1 2
  //   3 . 4
  //   5 6 .
  const std::vector<FocusBox> d = {{0, 2, 1, 1}, {1, 2, 1, 1}, {2, 2, 1, 1}, {0, 1, 1, 1},
                                   {2, 1, 1, 1}, {0, 0, 1, 1}, {1, 0, 1, 1}};
  struct Case {
    size_t from;
    int up, right, down, left;
  };
  const Case cases[] = {
      {0, -1, 1, 3, -1},  // the top left corner
      {3, 0, 4, 5, -1},   // right skips the hole
      {1, -1, 2, 6, 0},   // down its column, over the hole
      {4, 2, -1, 6, 3},   // nothing below in its column: the next row's nearest disc
      {6, 1, -1, -1, 5},  // up its column, over the hole
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FocusOrder::step(d, c.from, 0), c.up) << "up from " << c.from;
    EXPECT_EQ(FocusOrder::step(d, c.from, 1), c.right) << "right from " << c.from;
    EXPECT_EQ(FocusOrder::step(d, c.from, 2), c.down) << "down from " << c.from;
    EXPECT_EQ(FocusOrder::step(d, c.from, 3), c.left) << "left from " << c.from;
  }
  EXPECT_EQ(FocusOrder::step(d, 99, 1), -1);
  // Of two as near in the next row, the left one.
  const std::vector<FocusBox> wide = {{1, 1, 1, 1}, {0, 0, 1, 1}, {2, 0, 1, 1}};
  EXPECT_EQ(FocusOrder::step(wide, 0, 2), 1);
}

}  // namespace
}  // namespace pivora
