#include "app/controls/spin_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(SpinLayoutTest, Arrows) {
  struct Case {
    TSPINKIND kind;
    int width, height;
    int grownWidth, grownHeight;
    TRect up, down;
  } cases[] = {
      // Side by side, 40 x 10: the height grows to 15, the right arrow starts at 19, 21 wide.
      {spkHorizontal, 40, 10, 40, 15, {0, 0, 20, 15}, {19, 0, 40, 15}},
      {spkHorizontal, 41, 20, 41, 20, {0, 0, 20, 20}, {19, 0, 41, 20}},
      // Stacked, the new control's 20 x 25: 12 on top, 14 below from 11.
      {spkVertical, 20, 25, 20, 25, {0, 0, 20, 12}, {0, 11, 20, 25}},
      {spkVertical, 10, 40, 15, 40, {0, 0, 15, 20}, {0, 19, 15, 40}},
      {spkVertical, 15, 17, 15, 17, {0, 0, 15, 8}, {0, 7, 15, 17}},
  };
  for (const Case& c : cases) {
    int w = c.width, h = c.height;
    SpinArrowBounds b = LayoutSpinArrows(c.kind, w, h);
    EXPECT_EQ(w, c.grownWidth);
    EXPECT_EQ(h, c.grownHeight);
    EXPECT_EQ(b.up, c.up) << c.width << "x" << c.height;
    EXPECT_EQ(b.down, c.down) << c.width << "x" << c.height;
  }
}

}  // namespace
