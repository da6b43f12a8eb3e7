// TSpinEdit: value and text, the key filter with its beeps, stepping by keys and arrows, the
// clamp on exit, paste and cut, and its size.
#include "app/controls/TSpinEdit.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "general_controls_support.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/os/system.h"

namespace {

struct SpinForm {
  TForm* form = CreateForm<TForm>();
  TSpinEdit* spin = CreateComponent<TSpinEdit>(*form);
  TEdit* other = CreateComponent<TEdit>(*form);
  BeepRecorder beeps;
  SpinForm() {
    spin->SetParent(form);
    spin->SetBounds(10, 10, 80, 24);
    other->SetParent(form);
    other->SetBounds(10, 50, 80, 24);
    ShowAt(*form, 10, 10);
    spin->SetFocus();
  }
  QLineEdit* Line() const { return static_cast<QLineEdit*>(spin->Widget()); }
};

TEST(SpinEditTest, NewControl) {
  SpinForm f;
  EXPECT_EQ(f.spin->Text(), "0");
  EXPECT_EQ(f.spin->Increment(), 1);
  EXPECT_TRUE(f.spin->EditorEnabled());
  EXPECT_EQ(f.spin->MinValue(), 0);
  EXPECT_EQ(f.spin->MaxValue(), 0);
  ASSERT_NE(f.spin->SpinButton(), nullptr);
  EXPECT_EQ(f.spin->SpinButton()->FocusControl(), f.spin);
}

TEST(SpinEditTest, ValueAndLimits) {
  SpinForm f;
  f.spin->SetValue(INT32_MIN);  // equal limits: any value
  EXPECT_EQ(f.spin->Text(), "-2147483648");
  f.spin->SetMinValue(1);
  f.spin->SetMaxValue(10);
  f.spin->SetValue(15);
  EXPECT_EQ(f.spin->Text(), "10");
  f.spin->SetText("abc");
  EXPECT_EQ(f.spin->Value(), 1);
}

TEST(SpinEditTest, KeyFilterBeeps) {
  struct Case {
    bool editorEnabled;
    char key;
    const char* text;  // after typing into "0"
    size_t beeps;
  } cases[] = {
      {true, 'x', "0", 1},   {true, '5', "05", 0},    {true, '-', "0-", 0}, {true, '+', "0+", 0},
      {true, '.', "0.", 0},  {true, '\r', "0", 1},    {true, '\b', "", 0},  {false, '5', "0", 1},
      {false, '\b', "0", 1}, {false, '\x1b', "0", 0},
  };
  for (const Case& c : cases) {
    SpinForm f;
    f.spin->SetEditorEnabled(c.editorEnabled);
    f.Line()->setCursorPosition(1);
    TypeChar(*f.spin, c.key);
    EXPECT_EQ(f.spin->Text(), c.text) << int(c.key);
    EXPECT_EQ(f.beeps.Beeps().size(), c.beeps) << int(c.key);
    DestroyApplicationForms();
  }
}

TEST(SpinEditTest, ReturnDoesNotReachTheDefaultButton) {
  SpinForm f;
  auto* ok = CreateComponent<TButton>(*f.form);
  ok->SetParent(f.form);
  ok->SetTop(90);
  ok->SetDefault(true);
  int clicks = 0;
  On(ok->OnClick, [&](TObject*) { ++clicks; });
  TypeChar(*f.spin, '\r');
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(f.beeps.Beeps(), (std::vector<std::uint32_t>{0}));
}

TEST(SpinEditTest, StepsByKeysAndArrows) {
  SpinForm f;
  f.spin->SetMinValue(-2);
  f.spin->SetMaxValue(7);
  f.spin->SetIncrement(3);
  int keyDowns = 0;
  On(f.spin->OnKeyDown, [&](TObject*, std::uint16_t&, TShiftState) { ++keyDowns; });
  Key(*f.spin, Qt::Key_Up);
  EXPECT_EQ(f.spin->Text(), "3");
  Key(*f.spin, Qt::Key_Up);
  Key(*f.spin, Qt::Key_Up);
  EXPECT_EQ(f.spin->Text(), "7");  // clamped
  Key(*f.spin, Qt::Key_Down);
  EXPECT_EQ(f.spin->Text(), "4");
  EXPECT_EQ(keyDowns, 4);  // OnKeyDown still runs for every key
  Click(*f.spin->SpinButton()->DownArrow());
  Click(*f.spin->SpinButton()->DownArrow());
  EXPECT_EQ(f.spin->Text(), "-2");
  Click(*f.spin->SpinButton()->UpArrow());
  EXPECT_EQ(f.spin->Text(), "1");
}

TEST(SpinEditTest, SteppingAtTheEndOfTheRangeDoesNotWrap) {
  SpinForm f;
  f.spin->SetValue(INT32_MAX);
  f.spin->StepUp();
  EXPECT_EQ(f.spin->Text(), "2147483647");
  f.spin->SetValue(INT32_MIN);
  f.spin->StepDown();
  EXPECT_EQ(f.spin->Text(), "-2147483648");
}

TEST(SpinEditTest, ReadOnlyStepOnlyBeeps) {
  SpinForm f;
  f.spin->SetReadOnly(true);
  f.spin->StepUp();
  Key(*f.spin, Qt::Key_Down);
  EXPECT_EQ(f.spin->Text(), "0");
  EXPECT_EQ(f.beeps.Beeps(), (std::vector<std::uint32_t>{0, 0}));
}

TEST(SpinEditTest, ExitClampsAfterOnExit) {
  SpinForm f;
  f.spin->SetMinValue(1);
  f.spin->SetMaxValue(10);
  f.spin->SetText("50");
  std::string atOnExit;
  On(f.spin->OnExit, [&](TObject*) { atOnExit = f.spin->Text(); });
  f.other->SetFocus();
  EXPECT_EQ(atOnExit, "50");
  EXPECT_EQ(f.spin->Text(), "10");
  // A text that is no number reads as MinValue, which needs no clamp: it stays.
  f.spin->SetFocus();
  f.spin->SetText("abc");
  f.other->SetFocus();
  EXPECT_EQ(f.spin->Text(), "abc");
}

TEST(SpinEditTest, PasteAndCutOnlyWhileEditable) {
  struct Case {
    bool editorEnabled, readOnly;
    const char* afterPaste;
  } cases[] = {{true, false, "077"}, {false, false, "0"}, {true, true, "0"}};
  for (const Case& c : cases) {
    SpinForm f;
    f.spin->SetEditorEnabled(c.editorEnabled);
    f.spin->SetReadOnly(c.readOnly);
    Services().clipboard->SetAsText("77");
    f.Line()->setCursorPosition(1);
    f.spin->PasteFromClipboard();
    EXPECT_EQ(f.spin->Text(), c.afterPaste);
    f.spin->SetText("123");
    f.spin->SelectAll();
    f.spin->CutToClipboard();
    bool cut = c.editorEnabled && !c.readOnly;
    EXPECT_EQ(f.spin->Text(), cut ? "" : "123");
    DestroyApplicationForms();
  }
}

TEST(SpinEditTest, PasteKeysAreSwallowedWhileTheEditorIsDisabled) {
  struct Case {
    bool editorEnabled;
    const char* afterPaste;
    const char* afterCut;
  } cases[] = {{false, "0", "0"}, {true, "07777", ""}};
  for (const Case& c : cases) {
    SpinForm f;
    f.spin->SetEditorEnabled(c.editorEnabled);
    // Both clipboards hold the text: neither the service nor the widget's own may paste it.
    QGuiApplication::clipboard()->setText("77");
    Services().clipboard->SetAsText("77");
    f.Line()->setCursorPosition(1);
    Key(*f.spin, Qt::Key_V, Qt::ControlModifier);
    Key(*f.spin, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(f.spin->Text(), c.afterPaste) << c.editorEnabled;
    f.spin->SelectAll();
    Key(*f.spin, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(f.spin->Text(), c.afterCut) << c.editorEnabled;
    f.spin->SetText("5");
    f.spin->SelectAll();
    Key(*f.spin, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(f.spin->Text(), c.editorEnabled ? "" : "5") << c.editorEnabled;
    DestroyApplicationForms();
  }
}

TEST(SpinEditTest, SizeAndSpinButtonPlace) {
  SpinForm f;
  int minHeight = f.spin->HeightForFont();
  EXPECT_GT(minHeight, 10);
  f.spin->SetBounds(10, 10, 90, 2);
  EXPECT_EQ(f.spin->Height(), minHeight);
  f.spin->SetBounds(10, 10, 90, 30);
  TSpinButton* button = f.spin->SpinButton();
  EXPECT_EQ(button->BoundsRect(), (TRect{75, 0, 90, 30}));
  EXPECT_EQ(f.Line()->textMargins().right(), 17);
}

TEST(SpinEditTest, AutoSelectUnlessTheFocusCameFromAClick) {
  SpinForm f;
  f.spin->SetText("42");
  f.other->SetFocus();
  f.spin->SetFocus();  // as by Tab or code
  EXPECT_EQ(f.spin->SelLength(), 2);
  f.other->SetFocus();
  Click(*f.spin, {5, 5});
  EXPECT_TRUE(f.spin->Focused());
  EXPECT_EQ(f.spin->SelLength(), 0);
  // A press on an arrow hands the focus over by FocusControl: that is no click on the edit.
  f.other->SetFocus();
  SendMouse(*f.spin->SpinButton()->UpArrow(), QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton,
            Qt::LeftButton);
  EXPECT_TRUE(f.spin->Focused());
  EXPECT_EQ(f.spin->SelLength(), 2);
  SendMouse(*f.spin->SpinButton()->UpArrow(), QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton,
            Qt::NoButton);
  EXPECT_EQ(f.spin->Text(), "43");
}

}  // namespace
