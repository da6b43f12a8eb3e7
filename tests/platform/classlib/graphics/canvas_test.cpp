// The canvas's pixel rules, checked at computed pixels of a QImage.
#include "platform/classlib/graphics/TCanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "platform/classlib/graphics/TBitmap.h"

namespace {

QImage Blank(int w = 24, int h = 24, QColor fill = Qt::white) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

TColor At(const QImage& image, int x, int y) {
  return QColorToColor(QColor(image.pixel(x, y)));
}

int CountOf(const QImage& image, TColor color) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += At(image, x, y) == color;
  return n;
}

template <class Draw>
QImage Drawn(Draw draw, QImage image = Blank()) {
  TCanvas canvas;
  {
    CanvasPainting painting(canvas, image);
    draw(canvas);
  }
  return image;
}

TEST(CanvasLineTo, LeavesOutTheEndPointAndMovesThePen) {
  struct Case {
    const char* name;
    TPoint from, to;
    int pixels;  // max(|dx|, |dy|)
  };
  const Case cases[] = {
      {"horizontal", {2, 5}, {8, 5}, 6}, {"vertical", {5, 2}, {5, 9}, 7}, {"diagonal", {1, 1}, {6, 6}, 5},
      {"steep", {2, 1}, {4, 11}, 10},    {"flat", {1, 3}, {15, 6}, 14},   {"leftwards", {8, 5}, {2, 5}, 6},
      {"upwards", {3, 12}, {3, 4}, 8},   {"single", {4, 4}, {5, 4}, 1},   {"none", {4, 4}, {4, 4}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPoint penPos;
    const QImage image = Drawn([&](TCanvas& canvas) {
      canvas.MoveTo(c.from.X, c.from.Y);
      canvas.LineTo(c.to.X, c.to.Y);
      penPos = canvas.PenPos();
    });
    EXPECT_EQ(CountOf(image, clBlack), c.pixels);
    EXPECT_EQ(At(image, c.to.X, c.to.Y), clWhite);
    if (c.pixels > 0) {
      EXPECT_EQ(At(image, c.from.X, c.from.Y), clBlack);
    }
    EXPECT_EQ(penPos, c.to);
  }
}

TEST(CanvasLineTo, SteepLineHasOnePixelPerRowAndDiagonalStaysOnIt) {
  const QImage steep = Drawn([](TCanvas& c) {
    c.MoveTo(2, 1);
    c.LineTo(4, 11);
  });
  for (int y = 1; y < 11; ++y) {
    int inRow = 0;
    for (int x = 0; x < steep.width(); ++x) inRow += At(steep, x, y) == clBlack;
    EXPECT_EQ(inRow, 1) << "row " << y;
  }
  const QImage diagonal = Drawn([](TCanvas& c) {
    c.MoveTo(1, 1);
    c.LineTo(6, 6);
  });
  for (int i = 1; i < 6; ++i) EXPECT_EQ(At(diagonal, i, i), clBlack);
}

TEST(CanvasPolyline, OmitsOnlyTheLastPointAndKeepsPenPos) {
  TPoint penPos;
  const QImage image = Drawn([&](TCanvas& c) {
    c.MoveTo(20, 20);
    const TPoint points[] = {{2, 2}, {10, 2}, {10, 8}};
    c.Polyline(points);
    penPos = c.PenPos();
  });
  EXPECT_EQ(CountOf(image, clBlack), 8 + 6);
  EXPECT_EQ(At(image, 2, 2), clBlack);
  EXPECT_EQ(At(image, 10, 2), clBlack);  // the corner, drawn once
  EXPECT_EQ(At(image, 10, 7), clBlack);
  EXPECT_EQ(At(image, 10, 8), clWhite);
  EXPECT_EQ(penPos, (TPoint{20, 20}));
}

TEST(CanvasPolyline, XorPenDrawsACrossingPointOnce) {
  const QImage image = Drawn([](TCanvas& c) {
    c.Pen().SetMode(pmXor);
    c.Pen().SetColor(clWhite);
    const TPoint points[] = {{2, 5}, {10, 5}, {6, 1}, {6, 9}};
    c.Polyline(points);
  });
  EXPECT_EQ(At(image, 6, 5), clBlack);  // white XOR white, once
}

TEST(CanvasRectangle, CoversTheBoxWithoutRightAndBottomEdges) {
  const QImage image = Drawn([](TCanvas& c) {
    c.Brush().SetColor(clRed);
    c.Rectangle(2, 3, 10, 8);
  });
  EXPECT_EQ(At(image, 2, 3), clBlack);
  EXPECT_EQ(At(image, 9, 3), clBlack);
  EXPECT_EQ(At(image, 9, 7), clBlack);
  EXPECT_EQ(At(image, 2, 7), clBlack);
  EXPECT_EQ(At(image, 5, 5), clRed);
  EXPECT_EQ(At(image, 10, 5), clWhite);
  EXPECT_EQ(At(image, 5, 8), clWhite);
  EXPECT_EQ(At(image, 1, 5), clWhite);
  EXPECT_EQ(CountOf(image, clBlack), 2 * 8 + 2 * 3);
  EXPECT_EQ(CountOf(image, clRed), 6 * 3);
}

TEST(CanvasRectangle, ClearPenFillsTheWholeBoxAndClearBrushKeepsTheInside) {
  const QImage noPen = Drawn([](TCanvas& c) {
    c.Pen().SetStyle(psClear);
    c.Brush().SetColor(clBlue);
    c.Rectangle(2, 2, 6, 5);
  });
  EXPECT_EQ(CountOf(noPen, clBlue), 4 * 3);
  EXPECT_EQ(CountOf(noPen, clBlack), 0);
  const QImage noBrush = Drawn(
      [](TCanvas& c) {
        c.Brush().SetStyle(bsClear);
        c.Rectangle(2, 2, 8, 8);
      },
      Blank(24, 24, Qt::green));
  EXPECT_EQ(At(noBrush, 4, 4), clLime);
  EXPECT_EQ(At(noBrush, 2, 4), clBlack);
}

TEST(CanvasRectangle, InsideFrameKeepsAWidePenInsideTheBox) {
  auto draw = [](TPenStyle style) {
    return Drawn([style](TCanvas& c) {
      c.Pen().SetWidth(3);
      c.Pen().SetStyle(style);
      c.Pen().SetColor(clRed);
      c.Brush().SetColor(clBlue);
      c.Rectangle(2, 2, 12, 12);
    });
  };
  const QImage inside = draw(psInsideFrame);
  EXPECT_EQ(At(inside, 2, 2), clRed);
  EXPECT_EQ(At(inside, 4, 4), clRed);
  EXPECT_EQ(At(inside, 11, 11), clRed);
  EXPECT_EQ(At(inside, 9, 9), clRed);
  EXPECT_EQ(At(inside, 5, 5), clBlue);
  EXPECT_EQ(At(inside, 8, 8), clBlue);
  EXPECT_EQ(At(inside, 1, 1), clWhite);
  EXPECT_EQ(At(inside, 12, 12), clWhite);
  EXPECT_EQ(CountOf(inside, clRed), 10 * 10 - 4 * 4);
  // A plain wide pen is centred on the edge and reaches outside the box.
  const QImage centred = draw(psSolid);
  EXPECT_EQ(At(centred, 1, 1), clRed);
  EXPECT_EQ(At(centred, 12, 12), clRed);
  EXPECT_EQ(At(centred, 13, 13), clWhite);
}

TEST(CanvasEllipse, StaysInsideTheBoxAndTouchesEachSide) {
  const QImage image = Drawn([](TCanvas& c) {
    c.Brush().SetColor(clRed);
    c.Ellipse(2, 2, 14, 10);
  });
  auto columnHas = [&](int x, TColor color) {
    for (int y = 0; y < image.height(); ++y)
      if (At(image, x, y) == color) return true;
    return false;
  };
  auto rowHas = [&](int y, TColor color) {
    for (int x = 0; x < image.width(); ++x)
      if (At(image, x, y) == color) return true;
    return false;
  };
  EXPECT_TRUE(columnHas(2, clBlack));
  EXPECT_TRUE(columnHas(13, clBlack));
  EXPECT_TRUE(rowHas(2, clBlack));
  EXPECT_TRUE(rowHas(9, clBlack));
  EXPECT_FALSE(columnHas(14, clBlack));
  EXPECT_FALSE(rowHas(10, clBlack));
  EXPECT_FALSE(columnHas(1, clBlack));
  EXPECT_FALSE(rowHas(1, clBlack));
  EXPECT_EQ(At(image, 7, 5), clRed);
  EXPECT_EQ(At(image, 2, 2), clWhite);  // corners of the box stay outside
  EXPECT_EQ(At(image, 13, 9), clWhite);
}

TEST(CanvasFills, FillRectFrameRectAndFocusRect) {
  const QImage fill = Drawn([](TCanvas& c) {
    c.Brush().SetColor(clBlue);
    c.FillRect(Rect(3, 3, 8, 6));
  });
  EXPECT_EQ(CountOf(fill, clBlue), 5 * 3);
  EXPECT_EQ(At(fill, 7, 5), clBlue);
  EXPECT_EQ(At(fill, 8, 3), clWhite);
  EXPECT_EQ(At(fill, 3, 6), clWhite);

  const QImage frame = Drawn([](TCanvas& c) {
    c.Brush().SetColor(clGreen);
    c.FrameRect(Rect(2, 2, 7, 6));
  });
  EXPECT_EQ(CountOf(frame, clGreen), 2 * 5 + 2 * 2);
  EXPECT_EQ(At(frame, 6, 5), clGreen);
  EXPECT_EQ(At(frame, 3, 3), clWhite);
  EXPECT_EQ(At(frame, 7, 2), clWhite);
}

TEST(CanvasFills, FocusRectIsDottedInversionErasedByASecondCall) {
  const QImage before = Blank(24, 24, QColor(0xC0, 0xC0, 0xC0));
  TCanvas canvas;
  QImage image = before;
  {
    CanvasPainting painting(canvas, image);
    canvas.DrawFocusRect(Rect(2, 2, 12, 9));
  }
  EXPECT_EQ(At(image, 2, 2), 0x3F3F3F);
  EXPECT_EQ(At(image, 3, 2), clSilver);
  EXPECT_EQ(At(image, 4, 2), 0x3F3F3F);
  EXPECT_EQ(At(image, 11, 3), 0x3F3F3F);
  EXPECT_EQ(At(image, 12, 2), clSilver);  // right edge left out
  EXPECT_EQ(At(image, 5, 5), clSilver);
  {
    CanvasPainting painting(canvas, image);
    canvas.DrawFocusRect(Rect(2, 2, 12, 9));
  }
  EXPECT_EQ(image, before);
}

// Each mode's result on one pixel, computed bitwise from the pen P and the screen D.
TEST(CanvasPenModes, MixThePenWithTheScreen) {
  const TColor P = 0x3366CC, D = 0x55AA0F;
  struct Case {
    TPenMode mode;
    TColor expected;
  };
  const Case cases[] = {
      {pmBlack, 0},
      {pmWhite, 0xFFFFFF},
      {pmNop, D},
      {pmNot, ~D & 0xFFFFFF},
      {pmCopy, P},
      {pmNotCopy, ~P & 0xFFFFFF},
      {pmMergePenNot, (P | ~D) & 0xFFFFFF},
      {pmMaskPenNot, P & ~D & 0xFFFFFF},
      {pmMergeNotPen, (~P | D) & 0xFFFFFF},
      {pmMaskNotPen, ~P & D & 0xFFFFFF},
      {pmMerge, P | D},
      {pmNotMerge, ~(P | D) & 0xFFFFFF},
      {pmMask, P & D},
      {pmNotMask, ~(P & D) & 0xFFFFFF},
      {pmXor, P ^ D},
      {pmNotXor, ~(P ^ D) & 0xFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const QImage image = Drawn(
        [&](TCanvas& canvas) {
          canvas.Pen().SetColor(P);
          canvas.Pen().SetMode(c.mode);
          canvas.MoveTo(1, 1);
          canvas.LineTo(4, 1);
        },
        Blank(8, 8, ColorToQColor(D)));
    EXPECT_EQ(At(image, 2, 1), c.expected);
    EXPECT_EQ(At(image, 4, 1), D);
  }
}

TEST(CanvasPixels, SetAndGetThroughATranslatedPainter) {
  QImage image = Blank();
  TCanvas canvas;
  QPainter painter(&image);
  painter.translate(5, 3);  // a parent painting a child at (5, 3)
  {
    CanvasPainting painting(canvas, painter);
    canvas.SetPixels(1, 2, clRed);
    EXPECT_EQ(canvas.Pixels(1, 2), clRed);
    EXPECT_EQ(canvas.Pixels(0, 0), clWhite);
    EXPECT_EQ(canvas.Pixels(100, 0), -1);
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(Rect(0, 0, 2, 2));
  }
  painter.end();
  EXPECT_EQ(At(image, 6, 5), clRed);
  EXPECT_EQ(At(image, 5, 3), clSilver);  // system colour from the fixed palette
  TCanvas idle;
  EXPECT_EQ(idle.Pixels(0, 0), -1);
  idle.LineTo(5, 5);  // nothing to draw on: no effect, no crash
  EXPECT_EQ(idle.PenPos(), (TPoint{5, 5}));
}

TEST(CanvasBitmap, DrawingOnABitmapChangesItAndReportsTheChange) {
  TBitmap bitmap;
  bitmap.SetSize(6, 4);
  int changes = 0;
  bitmap.OnChange = [&] { ++changes; };
  bitmap.Canvas().Brush().SetColor(clTeal);
  bitmap.Canvas().FillRect(Rect(0, 0, 6, 4));
  bitmap.Canvas().Pen().SetColor(clYellow);
  bitmap.Canvas().MoveTo(0, 0);
  bitmap.Canvas().LineTo(3, 0);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(bitmap.Canvas().Pixels(2, 0), clYellow);
  EXPECT_EQ(bitmap.Canvas().Pixels(3, 0), clTeal);

  const QImage copied = Drawn([&](TCanvas& c) { c.Draw(10, 10, bitmap); });
  EXPECT_EQ(At(copied, 10, 10), clYellow);
  EXPECT_EQ(At(copied, 15, 13), clTeal);
  EXPECT_EQ(At(copied, 16, 13), clWhite);
  const QImage stretched = Drawn([&](TCanvas& c) { c.StretchDraw(Rect(0, 0, 12, 8), bitmap); });
  EXPECT_EQ(At(stretched, 11, 7), clTeal);
  EXPECT_EQ(At(stretched, 12, 8), clWhite);
}

// Sizes from a stored layout can be anything: they are drawn in bounded time and memory.
TEST(CanvasLimits, WildCoordinatesAndPenWidthsStayCheap) {
  const QImage image = Drawn([](TCanvas& c) {
    c.Brush().SetColor(clRed);
    c.Rectangle(-1000000000, -1000000000, 1000000000, 1000000000);
    c.Ellipse(-2000000000, 5, 2000000000, 2000000000);
    c.Pen().SetWidth(1000000);
    c.Pen().SetColor(clBlue);
    c.MoveTo(-2000000000, 12);
    c.LineTo(2000000000, 12);
    const TPoint far[] = {{0, 0}, {2000000000, 2000000000}, {-5, 2000000000}};
    c.Polyline(far);
  });
  EXPECT_EQ(At(image, 0, 0), clBlue);
  EXPECT_EQ(At(image, 20, 20), clBlue);
}

// The stereo button's face drawn by its own steps at 65 x 35, released: the indicator runs from
// (19, 7) to (45, 14) and its inner fill from (20, 8) to (45, 14).
TEST(CanvasComposite, StereoButtonFaceLandsOnTheDescribedPixels) {
  const int W = 65, H = 35, L = 19, T = 7, R = 45, B = 14;
  const QImage image = Drawn(
      [&](TCanvas& c) {
        c.Pen().SetColor(clWindowFrame);
        c.Brush().SetColor(clBtnFace);
        c.Rectangle(0, 0, W, H);
        c.Pen().SetColor(clBtnHighlight);
        c.MoveTo(1, 1);
        c.LineTo(W - 1, 1);
        c.Pen().SetColor(clBtnShadow);
        c.MoveTo(1, H - 2);
        c.LineTo(W - 1, H - 2);
        const TPoint shadow[] = {{L, B}, {L, T}, {R + 1, T}};
        c.Polyline(shadow);
        c.Pen().SetColor(clBtnHighlight);
        const TPoint light[] = {{L, B}, {R, B}, {R, T}};
        c.Polyline(light);
        c.Brush().SetColor(clLime);
        c.FillRect(Rect(L + 1, T + 1, R, B));
      },
      Blank(70, 40));
  struct Case {
    int x, y;
    TColor expected;
  };
  const Case cases[] = {
      {0, 0, clBlack},  {64, 34, clBlack}, {65, 34, clWhite}, {1, 1, clWhite},   {63, 1, clWhite},
      {64, 1, clBlack}, {1, 33, clGray},   {63, 33, clGray},  {2, 2, clSilver},  {19, 7, clGray},
      {45, 7, clGray},  {46, 7, clSilver}, {19, 14, clWhite}, {45, 14, clWhite}, {45, 15, clSilver},
      {45, 8, clWhite}, {20, 8, clLime},   {44, 13, clLime},  {19, 13, clGray},  {20, 14, clWhite},
  };
  for (const Case& c : cases) EXPECT_EQ(At(image, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(CanvasText, MeasuresConsistentlyAndMovesThePen) {
  TCanvas canvas;
  canvas.Font().SetName("MS Sans Serif");
  canvas.Font().SetHeight(-11);
  TRect r = Rect(0, 0, 200, 50);
  const int height = canvas.DrawText("&Save", r, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(height, canvas.TextHeight("Save"));
  EXPECT_EQ(r.Right, canvas.TextWidth("Save"));
  QImage image = Blank(100, 30);
  CanvasPainting painting(canvas, image);
  canvas.TextOut(3, 4, "Patch");
  EXPECT_EQ(canvas.PenPos(), (TPoint{3 + canvas.TextWidth("Patch"), 4}));
}

}  // namespace
