// TGroupBox: its caption sits on the frame's top line, so the controls a window places at the top
// of the box (a label at 16 is usual) stay clear of the frame; the box still takes its colour.
#include "platform/classlib/controls/TGroupBox.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/classlib/controls/make_control.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/graphics/colors.h"
#include "widget_test_support.h"

namespace {

TEST(GroupBoxTest, TheFrameRunsThroughTheCaptionLineAboveTheControls) {
  for (TColor color : {clBtnFace, clYellow}) {
    TForm* form = CreateForm<TForm>();
    auto* box = MakeControl<TGroupBox>(*form, *form, "Out", {8, 4, 185, 105});
    box->SetCaption("Output");
    box->SetColor(color);
    ShowAt(*form, 0, 0);
    const QImage image = box->Widget()->grab().toImage();
    const QColor inside = image.pixelColor(120, 60);
    EXPECT_EQ(QColorToColor(inside), ColorToRGB(color));
    for (int y = 14; y <= 30; ++y)
      EXPECT_EQ(image.pixelColor(120, y), inside)
          << "no frame line at y " << y << " where the first controls go";
    bool frameAtCaption = false;
    for (int y = 0; y < 14; ++y) frameAtCaption = frameAtCaption || image.pixelColor(120, y) != inside;
    EXPECT_TRUE(frameAtCaption) << "the top line lies beside the caption";
    DestroyApplicationForms();
  }
}

}  // namespace
