// Fonts, pens and brushes: values, change notices, Assign and the identifier tables.
#include <gtest/gtest.h>

#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/graphics/TBrush.h"
#include "platform/classlib/graphics/TFont.h"
#include "platform/classlib/graphics/TPen.h"

namespace {

TEST(GraphicsObjects, AssignAndChangeNotifications) {
  TFont font;
  int changes = 0;
  font.OnChange = [&] { ++changes; };
  font.SetHeight(-11);  // the default: no change
  EXPECT_EQ(changes, 0);
  font.SetSize(10);
  EXPECT_EQ(font.Height(), -13);
  EXPECT_EQ(font.Size(), 10);
  font.SetStyle({fsBold, fsUnderline});
  EXPECT_EQ(changes, 2);
  TFont copy;
  copy.Assign(font);
  EXPECT_EQ(copy.Height(), -13);
  EXPECT_TRUE(copy.Style().Contains(fsUnderline));
  EXPECT_FALSE(copy.Style().Contains(fsItalic));
  EXPECT_FALSE(copy.OnChange);
  TPen pen;
  pen.SetWidth(0);
  EXPECT_EQ(pen.Width(), 1);
  TBrush brush;
  EXPECT_THROW(brush.Assign(pen), EConvertError);
  EXPECT_EQ(IdentToValue(BrushStyleIdents(), "bsClear"), bsClear);
  EXPECT_EQ(IdentToValue(PenStyleIdents(), "psInsideFrame"), psInsideFrame);
  EXPECT_EQ(IdentToValue(PenModeIdents(), "pmNotXor"), pmNotXor);
  EXPECT_EQ(IdentToValue(FontStyleIdents(), "fsStrikeOut"), fsStrikeOut);
  EXPECT_EQ(InstalledFontFamily("MS Sans Serif"), "DejaVu Sans");
  EXPECT_EQ(InstalledFontFamily("times new roman"), "DejaVu Serif");
  EXPECT_EQ(InstalledFontFamily("Small Fonts"), "DejaVu Sans");
}

}  // namespace
