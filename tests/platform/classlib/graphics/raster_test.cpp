#include "platform/classlib/graphics/raster.h"

#include <gtest/gtest.h>

#include "platform/classlib/graphics/TPen.h"

namespace {

std::vector<TPoint> Pts(std::initializer_list<TPoint> points) {
  return points;
}

TEST(Raster, LinePixelsStopShortOfTheEnd) {
  struct Case {
    TPoint from, to;
    std::vector<TPoint> expected;
  };
  const Case cases[] = {
      {{0, 0}, {3, 0}, Pts({{0, 0}, {1, 0}, {2, 0}})},
      {{0, 0}, {0, -3}, Pts({{0, 0}, {0, -1}, {0, -2}})},
      {{0, 0}, {3, 3}, Pts({{0, 0}, {1, 1}, {2, 2}})},
      {{0, 0}, {-2, 2}, Pts({{0, 0}, {-1, 1}})},
      {{0, 0}, {1, 4}, Pts({{0, 0}, {0, 1}, {0, 2}, {1, 3}})},
      {{5, 5}, {5, 5}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(LinePixels(c.from, c.to), c.expected);
}

TEST(Raster, EllipseRowsAreSymmetricAndFillTheBox) {
  for (TRect box :
       {Rect(0, 0, 10, 8), Rect(3, 2, 14, 13), Rect(0, 0, 1, 5), Rect(0, 0, 2, 2), Rect(0, 0, 40, 3)}) {
    const std::vector<Span> rows = EllipseSpans(box);
    ASSERT_EQ(static_cast<int>(rows.size()), box.Height());
    int left = box.Right, right = box.Left;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Span& row = rows[i];
      const Span& mirror = rows[rows.size() - 1 - i];
      EXPECT_EQ(row.X1 - box.Left, box.Right - row.X2);  // left-right symmetric
      EXPECT_EQ(row.X1, mirror.X1);                      // top-bottom symmetric
      EXPECT_LT(row.X1, row.X2);
      left = std::min(left, row.X1);
      right = std::max(right, row.X2);
    }
    EXPECT_EQ(left, box.Left);
    EXPECT_EQ(right, box.Right);
  }
  EXPECT_TRUE(EllipseSpans(Rect(0, 0, 0, 5)).empty());
}

TEST(Raster, EllipseOutlineAndInsideMakeUpTheEllipse) {
  const TRect box = Rect(0, 0, 12, 9);
  std::vector<Span> outline, inside;
  EllipseOutline(box, outline, inside);
  int total = 0, parts = 0;
  for (const Span& s : EllipseSpans(box)) total += s.X2 - s.X1;
  for (const Span& s : outline) parts += s.X2 - s.X1;
  for (const Span& s : inside) parts += s.X2 - s.X1;
  EXPECT_EQ(parts, total);
  EXPECT_FALSE(inside.empty());
}

TEST(Raster, FramesBordersAndFocusDots) {
  int pixels = 0;
  for (const Span& s : FrameSpans(Rect(0, 0, 10, 10), 3)) pixels += s.X2 - s.X1;
  EXPECT_EQ(pixels, 100 - 16);
  pixels = 0;
  for (const Span& s : FrameSpans(Rect(0, 0, 4, 4), 3)) pixels += s.X2 - s.X1;
  EXPECT_EQ(pixels, 16);  // a frame wider than half the box fills it
  EXPECT_EQ(BorderPixels(Rect(0, 0, 4, 3)).size(), 10u);
  EXPECT_EQ(BorderPixels(Rect(0, 0, 1, 3)).size(), 3u);
  EXPECT_TRUE(BorderPixels(Rect(0, 0, 0, 3)).empty());
  for (TPoint p : FocusRectPixels(Rect(1, 1, 9, 6))) EXPECT_EQ((p.X + p.Y) % 2, 0);
}

TEST(Raster, DashPatterns) {
  EXPECT_TRUE(DashPattern(psSolid).empty());
  EXPECT_TRUE(DashIsOn(DashPattern(psDot), 0));
  EXPECT_TRUE(DashIsOn(DashPattern(psDot), 2));
  EXPECT_FALSE(DashIsOn(DashPattern(psDot), 3));
  EXPECT_TRUE(DashIsOn(DashPattern(psDot), 6));
  EXPECT_FALSE(DashIsOn(DashPattern(psDash), 20));
  EXPECT_TRUE(DashIsOn(DashPattern(psDash), 24));
}

TEST(Raster, SpansMergeEachPixelOnce) {
  const std::vector<Span> spans = PixelsToSpans({{3, 1}, {1, 1}, {2, 1}, {2, 1}, {0, 0}, {5, 1}});
  EXPECT_EQ(spans, (std::vector<Span>{{0, 0, 1}, {1, 1, 4}, {1, 5, 6}}));
  EXPECT_EQ(SubtractSpans(std::vector<Span>{{0, 0, 10}, {1, 0, 10}}, std::vector<Span>{{0, 3, 6}}),
            (std::vector<Span>{{0, 0, 3}, {0, 6, 10}, {1, 0, 10}}));
}

}  // namespace
