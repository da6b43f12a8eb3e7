#include "platform/classlib/graphics/colors.h"

#include <gtest/gtest.h>

#include "platform/classlib/graphics/cursors.h"

namespace {

TEST(Colors, ConvertToQtColours) {
  struct Case {
    TColor color;
    int r, g, b;
  };
  const Case cases[] = {
      {clBlack, 0, 0, 0},
      {clMaroon, 128, 0, 0},
      {clGreen, 0, 128, 0},
      {clOlive, 128, 128, 0},
      {clNavy, 0, 0, 128},
      {clPurple, 128, 0, 128},
      {clTeal, 0, 128, 128},
      {clGray, 128, 128, 128},
      {clSilver, 192, 192, 192},
      {clRed, 255, 0, 0},
      {clLime, 0, 255, 0},
      {clYellow, 255, 255, 0},
      {clBlue, 0, 0, 255},
      {clFuchsia, 255, 0, 255},
      {clAqua, 0, 255, 255},
      {clWhite, 255, 255, 255},
      {0x00123456, 0x56, 0x34, 0x12},
      {0x02123456, 0x56, 0x34, 0x12},
      {clBtnFace, 192, 192, 192},
      {clBtnShadow, 128, 128, 128},
      {clGrayText, 128, 128, 128},
      {clBtnHighlight, 255, 255, 255},
      {clWindow, 255, 255, 255},
      {clWindowText, 0, 0, 0},
      {clWindowFrame, 0, 0, 0},
      {clBtnText, 0, 0, 0},
      {clHighlight, 0, 0, 128},
      {clHighlightText, 255, 255, 255},
      {SystemColor(21), 0, 0, 0},
      {static_cast<TColor>(0x80FF0005), 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.color);
    const QColor q = ColorToQColor(c.color);
    EXPECT_EQ(q.red(), c.r);
    EXPECT_EQ(q.green(), c.g);
    EXPECT_EQ(q.blue(), c.b);
  }
  EXPECT_EQ(QColorToColor(QColor(0x12, 0x34, 0x56)), 0x563412);
  EXPECT_EQ(clBtnFace, static_cast<TColor>(0x8000000F));
}

TEST(Colors, IdentifiersBothWays) {
  struct Case {
    const char* name;
    TColor value;
  };
  const Case cases[] = {{"clBlack", 0},
                        {"CLRED", 0x0000FF},
                        {"clbtnface", static_cast<TColor>(0x8000000F)},
                        {"clBtnHighlight", static_cast<TColor>(0x80000014)},
                        {"clScrollBar", static_cast<TColor>(0x80000000)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IdentToColor(c.name), c.value);
  }
  EXPECT_EQ(IdentToColor("bsClear"), std::nullopt);
  EXPECT_EQ(IdentToColor(""), std::nullopt);
  EXPECT_EQ(ColorToIdent(clRed), "clRed");
  EXPECT_EQ(ColorToIdent(clGrayText), "clGrayText");
  EXPECT_EQ(ColorToIdent(0x123456), std::nullopt);
  EXPECT_EQ(ColorIdents().size(), 16u + 21u);
}

TEST(Cursors, IdentifiersAndShapes) {
  struct Case {
    const char* name;
    TCursor value;
    Qt::CursorShape shape;
  };
  const Case cases[] = {{"crArrow", -2, Qt::ArrowCursor},    {"crCross", -3, Qt::CrossCursor},
                        {"crIBeam", -4, Qt::IBeamCursor},    {"crHourGlass", -11, Qt::WaitCursor},
                        {"crDrag", -12, Qt::DragMoveCursor}, {"CRNODROP", -13, Qt::ForbiddenCursor}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IdentToCursor(c.name), c.value);
    EXPECT_EQ(StandardCursorShape(c.value), c.shape);
  }
  EXPECT_EQ(IdentToCursor("crDefault"), 0);
  EXPECT_EQ(CursorToIdent(-11), "crHourGlass");
  EXPECT_EQ(StandardCursorShape(crDefault), std::nullopt);
  EXPECT_EQ(StandardCursorShape(crHandPoint), std::nullopt);
  EXPECT_EQ(IdentToCursor("clRed"), std::nullopt);
}

}  // namespace
