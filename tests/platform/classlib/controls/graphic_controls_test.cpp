// The windowless controls draw through their canvas: checked at a few computed pixels.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/classlib/controls/TGauge.h"
#include "platform/classlib/controls/TImage.h"
#include "platform/classlib/controls/TPaintBox.h"
#include "platform/classlib/controls/TShape.h"
#include "platform/classlib/forms/application_forms.h"
#include "widget_test_support.h"

namespace {

TColor PixelAt(TControl& control, int x, int y) {
  return QColorToColor(control.Widget()->grab().toImage().pixelColor(x, y));
}

template <class T>
T* OnForm(int width, int height) {
  TForm* form = CreateForm<TForm>();
  T* control = CreateComponent<T>(*form);
  control->SetParent(form);
  control->SetBounds(5, 5, width, height);
  ShowAt(*form, 0, 0);
  return control;
}

TEST(GraphicControlsTest, PaintBoxDrawsInOnPaint) {
  auto* box = OnForm<TPaintBox>(20, 10);
  On(box->OnPaint, [box](TObject*) {
    box->Canvas().Pen().SetColor(clBlue);
    box->Canvas().MoveTo(0, 0);
    box->Canvas().LineTo(10, 0);
  });
  EXPECT_EQ(PixelAt(*box, 0, 0), clBlue);
  EXPECT_EQ(PixelAt(*box, 9, 0), clBlue);
  EXPECT_NE(PixelAt(*box, 10, 0), clBlue) << "LineTo leaves out its end point";
}

TEST(GraphicControlsTest, ShapeOutlinesWithPenAndFillsWithBrush) {
  auto* shape = OnForm<TShape>(20, 10);
  shape->Brush().SetColor(clYellow);
  shape->Pen().SetColor(clRed);
  EXPECT_EQ(PixelAt(*shape, 0, 0), clRed);
  EXPECT_EQ(PixelAt(*shape, 19, 9), clRed);
  EXPECT_EQ(PixelAt(*shape, 10, 5), clYellow);
  EXPECT_EQ(ShapeBox(stCircle, 20, 10, 1), (TRect{5, 0, 15, 10}));
  EXPECT_EQ(ShapeBox(stRectangle, 20, 10, 3), (TRect{1, 1, 19, 9}));
}

TEST(GraphicControlsTest, GaugeProgressIsClampedAndFillsItsShare) {
  auto* gauge = OnForm<TGauge>(102, 10);
  gauge->SetShowText(false);
  gauge->SetProgress(150);
  EXPECT_EQ(gauge->Progress(), 100);
  gauge->SetProgress(-5);
  EXPECT_EQ(gauge->Progress(), 0);
  gauge->SetProgress(50);
  EXPECT_EQ(gauge->PercentDone(), 50);
  EXPECT_EQ(PixelAt(*gauge, 0, 0), clBlack) << "single border";
  EXPECT_EQ(PixelAt(*gauge, 10, 5), clBlack) << "done part in ForeColor";
  EXPECT_EQ(PixelAt(*gauge, 90, 5), clWhite) << "rest in BackColor";
}

TEST(GraphicControlsTest, ImageAutoSizeAndCentre) {
  auto* image = OnForm<TImage>(40, 40);
  image->Picture().Bitmap().SetSize(8, 6);
  image->Picture().Bitmap().Canvas().Brush().SetColor(clRed);
  image->Picture().Bitmap().Canvas().FillRect({0, 0, 8, 6});
  image->SetCenter(true);
  EXPECT_EQ(PixelAt(*image, 20, 20), clRed);
  EXPECT_NE(PixelAt(*image, 2, 2), clRed);
  image->SetAutoSize(true);
  EXPECT_EQ(image->Width(), 8);
  EXPECT_EQ(image->Height(), 6);
}

}  // namespace
