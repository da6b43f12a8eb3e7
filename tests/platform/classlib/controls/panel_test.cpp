// TPanel paints its bevels in the fixed palette: lowered is shadow above and left, highlight
// below and right; raised the other way round; a single border adds a black frame.
#include "platform/classlib/controls/TPanel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>

#include "platform/classlib/controls/make_control.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "widget_test_support.h"

namespace {

TColor PixelAt(const QImage& image, int x, int y) {
  return QColorToColor(image.pixelColor(x, y));
}

TEST(PanelTest, BevelsAndBorderPixels) {
  struct Case {
    TPanelBevel outer;
    TPanelBevel inner;
    TFormBorderStyle border;
    TColor topLeft, bottomRight, inside;  // at (0,0), (w-1,h-1) and (1,1)
  };
  const Case cases[] = {
      {bvRaised, bvNone, bsNone, clWhite, clGray, clSilver},
      {bvLowered, bvNone, bsNone, clGray, clWhite, clSilver},
      {bvRaised, bvLowered, bsNone, clWhite, clGray, clGray},
      {bvLowered, bvNone, bsSingle, clBlack, clBlack, clGray},
      {bvNone, bvNone, bsNone, clSilver, clSilver, clSilver},
  };
  for (const Case& c : cases) {
    TForm* form = CreateForm<TForm>();
    auto* panel = CreateComponent<TPanel>(*form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, 40, 20);
    panel->SetBevelOuter(c.outer);
    panel->SetBevelInner(c.inner);
    panel->SetBorderStyle(c.border);
    ShowAt(*form, 0, 0);
    QImage image = panel->Widget()->grab().toImage();
    EXPECT_EQ(PixelAt(image, 0, 0), c.topLeft) << c.outer << c.inner << c.border;
    EXPECT_EQ(PixelAt(image, 39, 19), c.bottomRight) << c.outer << c.inner << c.border;
    EXPECT_EQ(PixelAt(image, 1, 1), c.inside) << c.outer << c.inner << c.border;
    EXPECT_EQ(PixelAt(image, 20, 2), clSilver) << "the face";
    DestroyApplicationForms();
  }
}

TEST(PanelTest, ResizeRaisesOnResize) {
  TForm* form = CreateForm<TForm>();
  auto* panel = CreateComponent<TPanel>(*form);
  panel->SetParent(form);
  int resizes = 0;
  On(panel->OnResize, [&](TObject*) { ++resizes; });
  ShowAt(*form, 0, 0);
  resizes = 0;
  panel->SetBounds(0, 0, 120, 30);
  EXPECT_EQ(resizes, 1);
}

// A control owned by the form but placed on a panel keeps its widget when the panel goes first,
// and can be placed and shown again.
TEST(PanelTest, AChildOutlivesTheParentItWasPlacedOn) {
  TForm* form = CreateForm<TForm>();
  auto* holder = MakeControl<TPanel>(*form, *form, "Holder", {0, 0, 100, 50});
  auto* child = MakeControl<TPanel>(*form, *holder, "Child", {5, 5, 40, 20});
  QPointer<QWidget> widget = child->Widget();
  ShowAt(*form, 20, 20);
  form->RemoveComponent(holder);
  ASSERT_FALSE(widget.isNull()) << "the widget lives as long as its control";
  EXPECT_EQ(child->Parent(), nullptr);
  child->SetParent(form);
  EXPECT_EQ(widget->parentWidget(), form->ClientWidget());
  EXPECT_TRUE(widget->isVisible());
}

}  // namespace
