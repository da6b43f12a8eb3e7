#include "platform/classlib/forms/frame_metrics.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameMetricsTest, ClientSizeFromOuterSize) {
  struct Case {
    TFormBorderStyle style;
    bool menu;
    int width, height;
    ClientSize expected;
  };
  const Case cases[] = {
      {bsSizeable, false, 400, 132, {392, 106}}, {bsSizeable, true, 400, 132, {392, 88}},
      {bsDialog, false, 300, 100, {292, 74}},    {bsSingle, true, 300, 100, {298, 62}},
      {bsNone, false, 50, 40, {50, 40}},         {bsSizeable, true, 4, 10, {0, 0}},  // never negative
  };
  for (const Case& c : cases) {
    ClientSize size = FormClientSize(c.style, c.width, c.height, c.menu);
    EXPECT_EQ(size.width, c.expected.width) << c.style;
    EXPECT_EQ(size.height, c.expected.height) << c.style;
  }
}

}  // namespace
