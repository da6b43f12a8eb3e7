// Conditions, containers and decorations on real edition windows: when a target shows, the
// legend, how far names are looked for, the group offset, and what activation does to boxes and
// pictures. Ends with a window holding one of each.
#include "edition/controls/TMYVCOND.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "edition/controls/TMYBOX.h"
#include "edition/controls/TMYBUTTON.h"
#include "edition/controls/TMYGROUP.h"
#include "edition/controls/TMYMIDIBTN.h"
#include "edition/controls/TMYNUMEDIT.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/classlib/graphics/resources.h"
#include "tests/edition/controls/edition_window_fixture.h"
#include "tests/edition/edition_test_support.h"

namespace {

using ConditionsTest = EditionControlsTest;

constexpr const char* kCondition = R"(
  object N: TMYNUMEDIT
    Lsb = 5
  end
  object Other: TMYNUMEDIT
    Top = 30
    Lsb = 6
  end
  object Target: TMYNUMEDIT
    Top = 60
    Lsb = 7
  end
  object C: TMYVCOND
    Left = 100
    Lsb = 5
    Val1 = 10
    Val2 = 20
    CtlName = 'Target'
  end
)";

TEST_F(ConditionsTest, TheTargetShowsWhileTheParameterIsInRange) {
  sound->Data[5] = 15;
  TFEditor* window = Build(kCondition, "Main");
  Open(*window);
  auto& target = Control<TMYNUMEDIT>(*window, "Target");
  auto& condition = Control<TMYVCOND>(*window, "C");
  EXPECT_EQ(condition.Target(), &target);
  EXPECT_TRUE(target.Visible()) << "15 in 10..20 at activation";
  Control<TMYNUMEDIT>(*window, "N").SetText("21");
  EXPECT_FALSE(target.Visible());
  Control<TMYNUMEDIT>(*window, "Other").SetText("3");
  EXPECT_FALSE(target.Visible()) << "another parameter leaves it hidden";
  Control<TMYNUMEDIT>(*window, "N").SetText("20");
  EXPECT_TRUE(target.Visible());
  Control<TMYNUMEDIT>(*window, "Other").SetText("4");
  EXPECT_TRUE(target.Visible()) << "and shown";
  Control<TMYNUMEDIT>(*window, "N").SetText("9");
  EXPECT_FALSE(target.Visible());
}

TEST_F(ConditionsTest, ARangeUpsideDownNeverShowsAndAConditionWithoutParameterTouchesNothing) {
  sound->Data[5] = 15;
  TFEditor* window = Build(std::string(kCondition) + R"(
  object Down: TMYVCOND
    Lsb = 5
    Val1 = 20
    Val2 = 10
    CtlName = 'Other'
  end
  object Unbound: TMYVCOND
    Val1 = 0
    Val2 = 0
    CtlName = 'N'
  end
)",
                           "Main");
  Open(*window);
  EXPECT_FALSE(Control<TMYNUMEDIT>(*window, "Other").Visible());
  Control<TMYNUMEDIT>(*window, "N").SetText("0");
  EXPECT_TRUE(Control<TMYNUMEDIT>(*window, "N").Visible()) << "Lsb -1 never hides its target";
  EXPECT_FALSE(Control<TMYNUMEDIT>(*window, "Other").Visible());
}

TEST_F(ConditionsTest, NewControlsAreNamedAfterTheirKindAndTakeTheirStartingValues) {
  TFEditor* window = Build("", "Main");
  auto* condition = CreateComponent<TMYVCOND>(*window);
  EXPECT_EQ(condition->Name(), "Condition0");
  EXPECT_EQ(condition->GetLsb(), -1);
  EXPECT_EQ(condition->Target(), nullptr);
  EXPECT_EQ(condition->Font().Color(), clWhite);
  EXPECT_EQ(CreateComponent<TMYGROUP>(*window)->Name(), "Container0");
  EXPECT_FALSE(Control<TMYGROUP>(*window, "Container0").WithInc());
  EXPECT_EQ(CreateComponent<TMYBOX>(*window)->Name(), "Box0");
  EXPECT_EQ(CreateComponent<TMYBITMAP>(*window)->Name(), "Picture0");
  EXPECT_EQ(CreateComponent<TMYBUTTON>(*window)->Name(), "Button0");
  auto* midi = CreateComponent<TMYMIDIBTN>(*window);
  EXPECT_EQ(midi->Name(), "MIDIButton0");
  EXPECT_EQ(midi->Hint(), "MIDIButton0");
  EXPECT_EQ(CreateComponent<TMYBUTTON>(*window)->Name(), "Button1") << "the MIDI button gave Button1 back";
  EXPECT_EQ(condition->Left(), 5);
  EXPECT_EQ(condition->Top(), 5);
}

TEST_F(ConditionsTest, AConditionNeverRestartsTheDelayedSend) {
  sound->Data[5] = 15;
  TFEditor* window = Build(R"(
  object Target: TMYNUMLB
    Lsb = 7
  end
  object C: TMYVCOND
    Left = 100
    Lsb = 5
    Val1 = 10
    Val2 = 20
    CtlName = 'Target'
  end
)",
                           "Main");
  Open(*window);
  EXPECT_TRUE(Control<TControl>(*window, "Target").Visible());
  clock.Advance(1000);
  EXPECT_TRUE(SendTimes().empty()) << "the activation's refresh of a condition sends nothing";
}

TEST_F(ConditionsTest, TargetsAreFoundOnTheWindowAndOneContainerDeep) {
  TFEditor* window = Build(R"(
  object Outer: TMYGROUP
    Height = 100
    object Near: TMYNUMEDIT
      Top = 16
      Lsb = 8
    end
    object Inner: TMYGROUP
      Top = 40
      object Far: TMYNUMEDIT
        Top = 16
        Lsb = 9
      end
    end
  end
  object ToNear: TMYVCOND
    Left = 200
    Lsb = 5
    Val1 = 0
    Val2 = 0
    CtlName = 'Near'
  end
  object ToFar: TMYVCOND
    Left = 200
    Top = 30
    Lsb = 5
    Val1 = 0
    Val2 = 0
    CtlName = 'Far'
  end
)",
                           "Main");
  Open(*window);  // byte 5 holds 5: neither condition holds
  EXPECT_EQ(Control<TMYVCOND>(*window, "ToNear").FindTarget(), &Control<TMYNUMEDIT>(*window, "Near"));
  EXPECT_FALSE(Control<TMYNUMEDIT>(*window, "Near").Visible());
  EXPECT_EQ(Control<TMYVCOND>(*window, "ToFar").FindTarget(), nullptr);
  EXPECT_TRUE(Control<TMYNUMEDIT>(*window, "Far").Visible()) << "two containers down: left alone";
  EXPECT_EQ(Control<TMYVCOND>(*window, "ToFar").GetCtlName(), "Far");
}

// The legend as the condition paints it: white letters in a white frame on black.
TEST_F(ConditionsTest, TheLegendSaysTheRuleOrThreeQuestionMarks) {
  TFEditor* window = Build(std::string(kCondition) + R"(
  object Equal: TMYVCOND
    Top = 30
    Left = 100
    Width = 120
    Lsb = 7
    Val1 = 3
    Val2 = 3
    CtlName = 'Other'
  end
  object Lost: TMYVCOND
    Top = 60
    Left = 100
    Lsb = 7
    CtlName = 'Nobody'
  end
)",
                           "Main");
  Open(*window);
  auto& range = Control<TMYVCOND>(*window, "C");
  auto& equal = Control<TMYVCOND>(*window, "Equal");
  auto& lost = Control<TMYVCOND>(*window, "Lost");
  EXPECT_EQ(range.Legend(), "(5) in [10,20]?Target");
  EXPECT_EQ(equal.Legend(), "(7)=3?Other");
  EXPECT_EQ(lost.Legend(), "???");
  lost.SetLsb(-1);
  lost.SetTarget(&Control<TMYNUMEDIT>(*window, "N"));
  EXPECT_EQ(lost.GetCtlName(), "N");
  EXPECT_EQ(lost.Legend(), "???") << "no parameter";

  EXPECT_EQ(range.Width(), 80);
  EXPECT_EQ(range.Height(), 16);
  EXPECT_EQ(PixelOf(range, 0, 0), clWhite) << "the frame";
  EXPECT_EQ(PixelOf(range, 1, 1), clBlack);
  const auto whiteInMiddleRow = [](TControl& control) {
    int white = 0;
    for (int x = 2; x < control.Width() - 2; ++x)
      for (int y = 3; y < control.Height() - 3; ++y) white += PixelOf(control, x, y) == clWhite;
    return white;
  };
  EXPECT_GT(whiteInMiddleRow(range), whiteInMiddleRow(lost)) << "a longer legend, more letters";
  EXPECT_GT(whiteInMiddleRow(lost), 0);
}

TEST_F(ConditionsTest, AContainerWithIncShiftsItsChildrenByTheGroupOffset) {
  TFEditor* window = Build(R"(
  object Shifted: TMYGROUP
    Height = 60
    WithInc = True
    object E: TMYNUMEDIT
      Top = 16
      Lsb = 1
    end
  end
)",
                           "Main");
  Open(*window);
  window->SetGroupOffset(20);
  auto& e = Control<TMYNUMEDIT>(*window, "E");
  EXPECT_EQ(e.Text(), "21");
  sound->Data[21] = 99;
  Control<TMYGROUP>(*window, "Shifted").RefreshChildren(nullptr, 21);
  EXPECT_EQ(e.Text(), "99") << "the container passes the window's refresh to its children";
}

TEST_F(ConditionsTest, BoxesAndPicturesTakeTheWindowsLookAndGoToTheBackAtActivation) {
  TFEditor* window = Build(R"(
  object N: TMYNUMLB
    Lsb = 5
  end
  object Frame: TMYBOX
    Width = 100
    Height = 50
  end
  object Logo: TMYBITMAP
    Left = 120
  end
)",
                           "Main");
  auto& box = Control<TMYBOX>(*window, "Frame");
  EXPECT_EQ(box.Pen().Color(), window->Font().Color());
  EXPECT_EQ(box.Brush().Color(), window->Color());
  auto& picture = Control<TMYBITMAP>(*window, "Logo");
  const auto logo = LoadBitmapResource("Logo");
  EXPECT_TRUE(picture.Stretch());
  EXPECT_FALSE(picture.AutoSize());
  EXPECT_EQ(picture.Width(), logo->Width()) << "the logo's size, taken once";
  EXPECT_EQ(picture.Picture().Bitmap().Image(), logo->Image());
  picture.SetBounds(120, 5, 40, 30);
  Open(*window);
  EXPECT_EQ(picture.Width(), 40) << "and then its own";
  const QObjectList& order = box.Widget()->parentWidget()->children();
  EXPECT_LT(order.indexOf(picture.Widget()), order.indexOf(Control<TControl>(*window, "N").Widget()));
  EXPECT_LT(order.indexOf(box.Widget()), order.indexOf(Control<TControl>(*window, "N").Widget()));
}

TEST_F(ConditionsTest, AWindowWithEveryButtonConditionAndContainer) {
  sound->Data[5] = 15;
  TFEditor* window = Build(R"(
  object Logo: TMYBITMAP
    Left = 250
    Top = 110
    Width = 100
    Height = 80
  end
  object Frame: TMYBOX
    Left = 4
    Top = 4
    Width = 352
    Height = 100
    Shape = stRoundRect
  end
  object Save: TMYBUTTON
    Left = 10
    Top = 10
    Width = 60
    Caption = 'Save'
    WithBitmap = True
  end
  object Random: TMYBUTTON
    Left = 80
    Top = 10
    Width = 90
    Caption = 'Random'
    Kind = 4
    WithBitmap = True
  end
  object Go: TMYBUTTON
    Left = 180
    Top = 10
    Width = 90
    Caption = 'Pads|Main|'#164'0'
    Kind = 8
    WithBitmap = True
  end
  object Panic: TMYMIDIBTN
    Left = 280
    Top = 10
    Width = 70
    Caption = 'Panic'
    MIDImsg = 'Bc7B00'
    WithBitmap = True
  end
  object N: TMYNUMEDIT
    Left = 10
    Top = 50
    Lsb = 5
  end
  object Target: TMYNUMEDIT
    Left = 60
    Top = 50
    Lsb = 7
  end
  object Rule: TMYVCOND
    Left = 110
    Top = 52
    Width = 140
    Height = 18
    Lsb = 5
    Val1 = 10
    Val2 = 20
    CtlName = 'Target'
  end
  object Lost: TMYVCOND
    Left = 260
    Top = 52
    CtlName = 'Nobody'
  end
  object Group: TMYGROUP
    Left = 10
    Top = 110
    Width = 230
    Height = 80
    Caption = 'Container'
    WithInc = True
    object Inside: TMYNUMEDIT
      Left = 10
      Top = 20
      Lsb = 1
    end
    object Leave: TMYBUTTON
      Left = 80
      Top = 20
      Width = 80
      Caption = 'Exit'
      Kind = 6
      WithBitmap = True
    end
  end
)",
                           "Main");
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  Open(*window);
  EXPECT_TRUE(Control<TControl>(*window, "Target").Visible());
  EXPECT_EQ(Control<TMYBUTTON>(*window, "Go").Caption(), "Pads");
  if (auto path = SaveFormScreenshot(*window, "edition_buttons_conditions"))
    std::printf("screenshot: %s\n", path->c_str());
}

}  // namespace
