// The program's own pictures: present under their names, of the sizes the windows expect.
#include "platform/classlib/graphics/resources.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/classlib/graphics/cursors.h"
#include "platform/classlib/graphics/graphics_errors.h"

namespace {

TColor At(const TBitmap& b, int x, int y) {
  return QColorToColor(QColor(b.Image().pixel(x, y)));
}

// A black triangle of 1, 3, 5, 7 pixels, centred, on dark yellow (128, 128, 0).
TEST(Resources, SpinArrowsAreTheDescribedTriangles) {
  const TColor darkYellow = RGB(128, 128, 0);
  for (bool up : {true, false}) {
    SCOPED_TRACE(up ? "SpinUp" : "SpinDown");
    const auto arrow = LoadBitmapResource(up ? "SpinUp" : "spindown");
    ASSERT_EQ(arrow->Width(), 9);
    ASSERT_EQ(arrow->Height(), 6);
    const int widths[] = {0, 1, 3, 5, 7, 0};
    for (int y = 0; y < 6; ++y) {
      const int w = widths[up ? y : 5 - y];
      for (int x = 0; x < 9; ++x) {
        const bool inTriangle = w > 0 && x >= 4 - w / 2 && x <= 4 + w / 2;
        EXPECT_EQ(At(*arrow, x, y), inTriangle ? clBlack : darkYellow) << x << "," << y;
      }
    }
  }
}

TEST(Resources, TwelveDistinctBuiltInIcons) {
  std::set<std::vector<unsigned>> pictures;
  for (int i = 0; i < 12; ++i) {
    const std::string name = (i < 10 ? "Icon0" : "Icon") + std::to_string(i);
    SCOPED_TRACE(name);
    const auto icon = LoadIconResource(name);
    ASSERT_EQ(icon->Width(), 32);
    ASSERT_EQ(icon->Height(), 32);
    std::vector<unsigned> pixels;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) pixels.push_back(icon->Image().pixel(x, y));
    pictures.insert(pixels);
  }
  EXPECT_EQ(pictures.size(), 12u);
  EXPECT_THROW(LoadIconResource("Icon12"), EResNotFound);
}

TEST(Resources, ButtonGlyphsLogoAndHandCursor) {
  for (int i = 0; i <= 8; ++i) {
    const auto glyph = LoadBitmapResource("Image_Sample" + std::to_string(i));
    EXPECT_EQ(glyph->Width(), 16);
    EXPECT_EQ(glyph->Height(), 16);
  }
  const auto logo = LoadBitmapResource("Logo");
  EXPECT_GT(logo->Width(), 100);
  for (const char* name : {"NewBank", "GlobalParameters", "About", "Leave"}) {
    const auto glyph = LoadBitmapResource(name);
    EXPECT_EQ(glyph->Width(), 24) << name;
    EXPECT_EQ(glyph->Height(), 24) << name;
  }
  const auto tip = LoadBitmapResource("Tip");
  EXPECT_EQ(tip->Width(), 39);
  EXPECT_EQ(tip->Height(), 53);
  for (int i = 1; i <= 7; ++i) {
    const auto octave = LoadBitmapResource("Octave" + std::to_string(i));
    EXPECT_EQ(octave->Width(), 84);
    EXPECT_EQ(octave->Height(), 42);
  }
  EXPECT_EQ(ResourceNames("bmp").size(), 2u + 9u + 1u + 1u + 4u + 7u);
  for (const char* name : {"Main1", "Main2"}) EXPECT_EQ(LoadIconResource(name)->Width(), 32) << name;

  const QCursor hand = LoadCursorResource("HAND");
  EXPECT_EQ(hand.shape(), Qt::BitmapCursor);
  EXPECT_EQ(hand.hotSpot(), QPoint(5, 0));
  EXPECT_EQ(CursorToQCursor(crHandPoint).shape(), Qt::BitmapCursor);
  EXPECT_EQ(CursorToQCursor(crHourGlass).shape(), Qt::WaitCursor);
  EXPECT_THROW(LoadBitmapResource("NoSuchPicture"), EResNotFound);
  EXPECT_THROW(LoadCursorResource("SpinUp"), EResNotFound);
}

}  // namespace
