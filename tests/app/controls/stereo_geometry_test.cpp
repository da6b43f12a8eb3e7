#include "app/controls/stereo_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(StereoGeometryTest, NewButtonReleasedAndPressed) {
  StereoGeometry released = LayoutStereoButton(65, 35, false, true);
  EXPECT_EQ(released.indicator, (TRect{19, 7, 45, 14}));
  EXPECT_EQ(released.fill, (TRect{20, 8, 45, 14}));
  EXPECT_EQ(released.caption, (TRect{0, 14, 65, 35}));
  StereoGeometry pressed = LayoutStereoButton(65, 35, true, true);
  EXPECT_EQ(pressed.indicator, (TRect{19, 8, 45, 15}));
  EXPECT_EQ(pressed.caption, (TRect{0, 16, 65, 36}));
}

TEST(StereoGeometryTest, WithoutIndicatorTheCaptionTakesTheWholeButton) {
  EXPECT_EQ(LayoutStereoButton(65, 35, false, false).caption, (TRect{0, 0, 65, 35}));
  EXPECT_EQ(LayoutStereoButton(65, 35, true, false).caption, (TRect{0, 1, 65, 36}));
}

TEST(StereoGeometryTest, PressedHitTestCountsTheRowBelow) {
  struct Case {
    int x, y;
    bool pressed;
  } cases[] = {{0, 0, true},    {64, 34, true},  {64, 35, true},  // bottom edge counts
               {65, 10, false}, {-1, 10, false}, {10, -1, false}, {10, 36, false}};
  for (const Case& c : cases) EXPECT_EQ(StereoPressedAt(c.x, c.y, 65, 35), c.pressed) << c.x << "," << c.y;
}

}  // namespace
