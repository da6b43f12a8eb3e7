// TStereoButton: its pixels released, pressed and disabled at 65 x 35, the toggle by click, and
// the pressed look while a press is tracked.
#include "app/controls/TStereoButton.h"

#include <gtest/gtest.h>

#include "general_controls_support.h"
#include "platform/classlib/forms/application_forms.h"

namespace {

constexpr TColor kFrame = 0x000000;
constexpr TColor kFace = 0xC0C0C0;
constexpr TColor kShadow = 0x808080;
constexpr TColor kHighlight = 0xFFFFFF;

struct StereoForm {
  TForm* form = CreateForm<TForm>();
  TStereoButton* button = CreateComponent<TStereoButton>(*form);
  StereoForm() {
    button->SetParent(form);
    button->SetBounds(10, 10, button->Width(), button->Height());
    ShowAt(*form, 10, 10);
  }
};

struct PixelCase {
  int x, y;
  TColor color;
  const char* what;
};

void ExpectPixels(const QImage& image, std::initializer_list<PixelCase> cases, const char* look) {
  for (const PixelCase& c : cases)
    EXPECT_EQ(PixelAt(image, c.x, c.y), c.color) << look << ": " << c.what << " at " << c.x << "," << c.y;
}

TEST(StereoButtonTest, NewButton) {
  StereoForm f;
  EXPECT_EQ(f.button->Width(), 65);
  EXPECT_EQ(f.button->Height(), 35);
  EXPECT_TRUE(f.button->ParentFont());
  EXPECT_EQ(f.button->OffColor(), clSilver);
  EXPECT_EQ(f.button->OnColor(), clLime);
  EXPECT_FALSE(f.button->IsOn());
  EXPECT_TRUE(f.button->ShowIndicator());
}

TEST(StereoButtonTest, ReleasedPixels) {
  StereoForm f;
  f.button->SetIsOn(true);
  QImage image = Grab(*f.button);
  ASSERT_EQ(image.width(), 65);
  ExpectPixels(image,
               {
                   {0, 0, kFrame, "frame"},
                   {64, 34, kFrame, "frame"},
                   {1, 1, kHighlight, "upper bevel"},
                   {63, 1, kHighlight, "upper bevel end"},
                   {2, 2, kHighlight, "inner upper bevel"},
                   {62, 2, kHighlight, "inner upper bevel end"},
                   {63, 2, kFace, "past the inner upper bevel"},
                   {1, 5, kFace, "no left bevel"},
                   {1, 33, kShadow, "lower bevel"},
                   {63, 33, kShadow, "lower bevel end"},
                   {2, 32, kShadow, "inner lower bevel"},
                   {62, 32, kShadow, "inner lower bevel end"},
                   {19, 7, kShadow, "indicator corner"},
                   {45, 7, kShadow, "indicator top right"},
                   {46, 7, kFace, "past the indicator top"},
                   {19, 13, kShadow, "indicator left"},
                   {19, 14, kHighlight, "indicator bottom left"},
                   {45, 14, kHighlight, "indicator bottom right"},
                   {45, 8, kHighlight, "indicator right"},
                   {20, 8, clLime, "fill corner"},
                   {44, 13, clLime, "fill far corner"},
                   {32, 6, kFace, "above the indicator"},
               },
               "released");
}

TEST(StereoButtonTest, PressedPixels) {
  StereoForm f;
  f.button->SetOffColor(clRed);
  SendMouse(*f.button, QEvent::MouseButtonPress, {30, 30}, Qt::LeftButton, Qt::LeftButton);
  ASSERT_TRUE(f.button->Pressed());
  QImage image = Grab(*f.button);
  ExpectPixels(image,
               {
                   {1, 1, kShadow, "upper bevel"},
                   {2, 2, kShadow, "inner upper bevel"},
                   {1, 33, kHighlight, "lower bevel"},
                   {2, 32, kFace, "no inner lower bevel"},
                   {19, 8, kShadow, "indicator corner, one down"},
                   {19, 7, kFace, "above the moved indicator"},
                   {19, 15, kHighlight, "indicator bottom left"},
                   {45, 15, kHighlight, "indicator bottom right"},
                   {20, 9, clRed, "fill corner (off)"},
                   {44, 14, clRed, "fill far corner"},
               },
               "pressed");
  SendMouse(*f.button, QEvent::MouseButtonRelease, {30, 30}, Qt::LeftButton, Qt::NoButton);
}

int CountColor(const QImage& image, const TRect& r, TColor color) {
  int n = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) n += PixelAt(image, x, y) == color;
  return n;
}

TEST(StereoButtonTest, DisabledPixels) {
  StereoForm f;
  f.button->SetIsOn(true);
  f.button->SetCaptionOn("ON");
  TRect caption{3, 15, 62, 32};
  QImage enabled = Grab(*f.button);
  EXPECT_GT(CountColor(enabled, caption, kFrame), 0);  // black text
  f.button->SetEnabled(false);
  QImage image = Grab(*f.button);
  ExpectPixels(image, {{20, 8, kFace, "fill"}, {44, 13, kFace, "fill"}, {19, 7, kShadow, "indicator"}},
               "disabled");
  // The caption is embossed: highlight and shadow, no black.
  EXPECT_EQ(CountColor(image, caption, kFrame), 0);
  EXPECT_GT(CountColor(image, caption, kHighlight), 0);
  EXPECT_GT(CountColor(image, caption, kShadow), 0);
  int clicks = 0;
  On(f.button->OnClick, [&](TObject*) { ++clicks; });
  Click(*f.button, {30, 30});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(f.button->IsOn());
}

TEST(StereoButtonTest, WithoutIndicatorNoLight) {
  StereoForm f;
  f.button->SetIsOn(true);
  f.button->SetShowIndicator(false);
  QImage image = Grab(*f.button);
  ExpectPixels(image, {{19, 7, kFace, "no frame"}, {20, 8, kFace, "no fill"}}, "no indicator");
}

TEST(StereoButtonTest, ClickTogglesThenRaisesOnClick) {
  StereoForm f;
  std::vector<bool> seen;
  On(f.button->OnClick, [&](TObject*) { seen.push_back(f.button->IsOn()); });
  Click(*f.button, {30, 30});
  Click(*f.button, {30, 30});
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  // A right click toggles nothing.
  SendMouse(*f.button, QEvent::MouseButtonPress, {30, 30}, Qt::RightButton, Qt::RightButton);
  EXPECT_FALSE(f.button->Pressed());
  SendMouse(*f.button, QEvent::MouseButtonRelease, {30, 30}, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(seen.size(), 2u);
}

TEST(StereoButtonTest, TrackingAPress) {
  StereoForm f;
  struct Move {
    int x, y;
    bool pressed;
  } moves[] = {{64, 35, true}, {65, 10, false}, {10, 36, false}, {-1, 10, false}, {10, 0, true}};
  SendMouse(*f.button, QEvent::MouseButtonPress, {30, 30}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(f.button->Tracking());
  for (const Move& m : moves) {
    SendMouse(*f.button, QEvent::MouseMove, {m.x, m.y}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(f.button->Pressed(), m.pressed) << m.x << "," << m.y;
  }
  // Released outside: the look returns, and there is no click.
  SendMouse(*f.button, QEvent::MouseButtonRelease, {70, 10}, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(f.button->Tracking());
  EXPECT_FALSE(f.button->Pressed());
  EXPECT_FALSE(f.button->IsOn());
}

TEST(StereoButtonTest, CaptionsKeep255Characters) {
  StereoForm f;
  f.button->SetCaptionOff(std::string(300, 'x'));
  EXPECT_EQ(f.button->CaptionOff().size(), 255u);
}

}  // namespace
