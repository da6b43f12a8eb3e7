// TSpinButton: the arrows' layout, their clicks, the focus mark and the keys; TTimerSpeedButton's
// auto-repeat on the replaceable clock.
#include "app/controls/TSpinButton.h"

#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "general_controls_support.h"
#include "platform/classlib/controls/TEdit.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/os/clock.h"

namespace {

// Puts one spin button on a visible form and counts its steps. Both handlers also check that the
// sender is the spin button and not the arrow inside it. They capture this, so the struct must not
// be copied or moved while the form lives.
struct SpinButtonForm {
  TForm* form = CreateForm<TForm>();
  TSpinButton* spin = CreateComponent<TSpinButton>(*form);
  int ups = 0;
  int downs = 0;
  SpinButtonForm() {
    spin->SetParent(form);
    On(spin->OnUpClick, [this](TObject* sender) {
      EXPECT_EQ(sender, spin);
      ++ups;
    });
    On(spin->OnDownClick, [this](TObject* sender) {
      EXPECT_EQ(sender, spin);
      ++downs;
    });
    ShowAt(*form, 10, 10);
  }
};

TEST(SpinButtonTest, NewControl) {
  SpinButtonForm f;
  EXPECT_EQ(f.spin->Kind(), spkVertical);
  EXPECT_EQ(f.spin->Width(), 20);
  EXPECT_EQ(f.spin->Height(), 25);
  EXPECT_EQ(f.spin->MarkedArrow(), f.spin->UpArrow());
  // Tab stop is off from the start, which is why the focus tests below have to switch it on
  // themselves.
  EXPECT_FALSE(f.spin->TabStop());
  for (TTimerSpeedButton* arrow : {f.spin->UpArrow(), f.spin->DownArrow()}) {
    EXPECT_EQ(arrow->Owner(), f.spin);
    EXPECT_EQ(arrow->Parent(), f.spin);
    EXPECT_EQ(arrow->ArrowFlags(), TTimerSpeedButton::AutoRepeat);
    EXPECT_EQ(arrow->NumGlyphs(), 1);
  }
  EXPECT_EQ(f.spin->UpGlyph().Width(), 9);
  EXPECT_EQ(f.spin->UpGlyph().Height(), 6);
  EXPECT_EQ(f.spin->DownGlyph().Width(), 9);
}

// The side across the arrows is raised to at least 15, and the other side is halved with one pixel
// of overlap. For a height of 25 the upper arrow takes 0 to 12 and the lower one 11 to 25.
TEST(SpinButtonTest, Layouts) {
  struct Case {
    TSPINKIND kind;
    int width, height;
    TRect bounds, up, down;
  } cases[] = {
      {spkHorizontal, 40, 10, {5, 6, 45, 21}, {0, 0, 20, 15}, {19, 0, 40, 15}},
      {spkVertical, 10, 40, {5, 6, 20, 46}, {0, 0, 15, 20}, {0, 19, 15, 40}},
      {spkVertical, 20, 25, {5, 6, 25, 31}, {0, 0, 20, 12}, {0, 11, 20, 25}},
  };
  for (const Case& c : cases) {
    SpinButtonForm f;
    f.spin->SetKind(c.kind);
    f.spin->SetBounds(5, 6, c.width, c.height);
    EXPECT_EQ(f.spin->BoundsRect(), c.bounds) << c.width << "x" << c.height;
    EXPECT_EQ(f.spin->UpArrow()->BoundsRect(), c.up) << c.width << "x" << c.height;
    EXPECT_EQ(f.spin->DownArrow()->BoundsRect(), c.down) << c.width << "x" << c.height;
    // Each case builds a new form, so the old one is removed before the next begins.
    DestroyApplicationForms();
  }
}

TEST(SpinButtonTest, TheLeftArrowOfAHorizontalButtonStepsUp) {
  SpinButtonForm f;
  f.spin->SetKind(spkHorizontal);
  f.spin->SetBounds(0, 0, 40, 10);
  Click(*f.spin->UpArrow(), {5, 5});
  EXPECT_EQ(f.ups, 1);
  Click(*f.spin->DownArrow(), {5, 5});
  EXPECT_EQ(f.downs, 1);
}

// A change of kind lays the arrows out again but leaves the outer bounds alone. At 20 by 10 the
// arrows become 15 high and reach past the button's own height.
TEST(SpinButtonTest, ANewKindKeepsTheSize) {
  SpinButtonForm f;
  f.spin->SetBounds(0, 0, 20, 10);  // fine when stacked
  f.spin->SetKind(spkHorizontal);
  EXPECT_EQ(f.spin->Height(), 10);  // the layout asked for 15, but the size stays
  EXPECT_EQ(f.spin->UpArrow()->BoundsRect(), (TRect{0, 0, 10, 15}));
  EXPECT_EQ(f.spin->DownArrow()->BoundsRect(), (TRect{9, 0, 20, 15}));
}

// While csLoading is set, SetBounds stores the size as given, even a width of 8 that is below the
// minimum. Loaded() then catches up: the width rises to 15, and the height of 30 splits at 15,
// with the lower arrow starting at 14.
TEST(SpinButtonTest, NoLayoutWhileLoading) {
  SpinButtonForm f;
  // The flag is set by hand to put the control in the state it has while a layout is being read.
  f.spin->ComponentState |= csLoading;
  f.spin->SetBounds(0, 0, 8, 30);
  EXPECT_EQ(f.spin->Width(), 8);
  EXPECT_EQ(f.spin->UpArrow()->BoundsRect(), (TRect{0, 0, 20, 12}));  // the old layout
  f.spin->Loaded();
  EXPECT_EQ(f.spin->BoundsRect(), (TRect{0, 0, 15, 30}));
  EXPECT_EQ(f.spin->DownArrow()->BoundsRect(), (TRect{0, 14, 15, 30}));
}

TEST(SpinButtonTest, GlyphsFromCodeAndDefaults) {
  SpinButtonForm f;
  TBitmap picture;
  picture.SetSize(5, 4);
  f.spin->SetUpGlyph(&picture);
  EXPECT_EQ(f.spin->UpGlyph().Width(), 5);
  // A null picture does not clear the arrow but brings the built-in one back, 9 pixels wide.
  f.spin->SetUpGlyph(nullptr);
  EXPECT_EQ(f.spin->UpGlyph().Width(), 9);
  // The default arrow: a black triangle on dark yellow, its point on top.
  const QImage& up = f.spin->UpGlyph().Image();
  // The mask drops the alpha byte. These are Qt pixels in 0xRRGGBB order, so 0x808000 is half red
  // and half green; a TColor would hold the bytes the other way round.
  EXPECT_EQ(up.pixel(4, 1) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(up.pixel(0, 0) & 0xFFFFFF, 0x808000u);
}

// Up and Down both move the mark and click that arrow, while Space clicks whichever arrow is
// marked. That is why Space takes downs from 1 to 2 after a Down key.
TEST(SpinButtonTest, FocusMarkAndKeys) {
  SpinButtonForm f;
  f.spin->SetTabStop(true);
  auto marked = [&](TTimerSpeedButton* arrow) {
    return arrow->ArrowFlags() & TTimerSpeedButton::ShowFocusMark;
  };
  f.spin->SetFocus();
  EXPECT_TRUE(marked(f.spin->UpArrow()));
  Key(*f.spin, Qt::Key_Down);
  EXPECT_EQ(f.downs, 1);
  EXPECT_EQ(f.spin->MarkedArrow(), f.spin->DownArrow());
  EXPECT_FALSE(marked(f.spin->UpArrow()));
  EXPECT_TRUE(marked(f.spin->DownArrow()));
  Key(*f.spin, Qt::Key_Space);
  EXPECT_EQ(f.downs, 2);
  Key(*f.spin, Qt::Key_Up);
  EXPECT_EQ(f.ups, 1);
  EXPECT_EQ(f.spin->MarkedArrow(), f.spin->UpArrow());
  int keyDowns = 0;
  On(f.spin->OnKeyDown, [&](TObject*, std::uint16_t&, TShiftState) { ++keyDowns; });
  Key(*f.spin, Qt::Key_A);
  Key(*f.spin, Qt::Key_Up);
  EXPECT_EQ(keyDowns, 0);  // the spin button raises no OnKeyDown
  auto* other = CreateComponent<TEdit>(*f.form);
  other->SetParent(f.form);
  other->SetTop(40);
  // Losing the focus has to clear the mark on the arrow that carried it, here the upper one after
  // the last Up key.
  other->SetFocus();
  EXPECT_FALSE(marked(f.spin->UpArrow()));
}

TEST(SpinButtonTest, PressingAnArrowMovesTheMarkAndTheFocus) {
  SpinButtonForm f;
  // Without TabStop the mark stays and nothing takes the focus.
  SendMouse(*f.spin->DownArrow(), QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(*f.spin->DownArrow(), QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(f.spin->MarkedArrow(), f.spin->UpArrow());
  EXPECT_FALSE(f.spin->Focused());
  f.spin->SetTabStop(true);
  SendMouse(*f.spin->DownArrow(), QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(f.spin->MarkedArrow(), f.spin->DownArrow());
  EXPECT_TRUE(f.spin->Focused());
  SendMouse(*f.spin->DownArrow(), QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
  // Both left clicks counted, the one without TabStop included: TabStop decides about the mark and
  // the focus, not about stepping.
  EXPECT_EQ(f.downs, 2);
  // A right press neither marks nor focuses.
  SendMouse(*f.spin->UpArrow(), QEvent::MouseButtonPress, {3, 3}, Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(f.spin->MarkedArrow(), f.spin->DownArrow());
  SendMouse(*f.spin->UpArrow(), QEvent::MouseButtonRelease, {3, 3}, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(f.ups, 0);
}

TEST(SpinButtonTest, ARealClickOnAnArrowLeavesTheFocusWhereItIs) {
  SpinButtonForm f;
  auto* edit = CreateComponent<TEdit>(*f.form);
  edit->SetParent(f.form);
  edit->SetTop(40);
  edit->SetFocus();
  // A click as the window system delivers it: Qt's own click focus would pick the spin button.
  QTest::mouseClick(f.spin->UpArrow()->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  EXPECT_EQ(f.ups, 1);
  EXPECT_TRUE(edit->Focused()) << "without TabStop the spin button takes no focus";
}

// The arrows are children with mouse handling of their own, so a handler on the spin button's
// OnMouseDown does not see presses on them.
TEST(SpinButtonTest, AnArrowPressNeverReachesTheSpinButtonsOwnMouseEvents) {
  SpinButtonForm f;
  int downs = 0;
  On(f.spin->OnMouseDown, [&](TObject*, TMouseButton, TShiftState, int, int) { ++downs; });
  Click(*f.spin->UpArrow(), {3, 3});
  EXPECT_EQ(downs, 0);
}

// The arrow is held from time 0 on; each step advances the fake clock.
TEST(TimerSpeedButtonTest, AutoRepeatAt400ThenEvery100Ms) {
  // The fake clock is in place before the press, so the repeat timer moves only with Advance and
  // the counts do not depend on how fast the test runs.
  FakeClock clock;
  SpinButtonForm f;
  TTimerSpeedButton& up = *f.spin->UpArrow();
  SendMouse(up, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  // The ups are running totals: none at 399 ms, the first at 400, then one each at 500 and 600.
  // The last step goes from 600 to 1100 ms and adds five. The scheduler sets the next due time
  // from the time it is given, so five ticks in one Advance mean that the clock stops at each due
  // time on the way.
  struct Step {
    std::uint64_t advance;
    int ups;
  } held[] = {{399, 0}, {1, 1}, {99, 1}, {1, 2}, {100, 3}, {500, 8}};
  for (const Step& s : held) {
    clock.Advance(s.advance);
    EXPECT_EQ(f.ups, s.ups) << "at " << clock.NowMs();
  }
  // Off the arrow the repeat pauses; back on it, it goes on.
  SendMouse(up, QEvent::MouseMove, {3, 40}, Qt::NoButton, Qt::LeftButton);
  // The upper arrow is only 12 pixels high, so y = 40 lies outside it although the button is still
  // held.
  EXPECT_FALSE(up.Pressed());
  clock.Advance(300);
  EXPECT_EQ(f.ups, 8);
  SendMouse(up, QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::LeftButton);
  clock.Advance(100);
  EXPECT_EQ(f.ups, 9);
  // The release clicks once more and stops the repeat.
  SendMouse(up, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(f.ups, 10);
  clock.Advance(1000);
  EXPECT_EQ(f.ups, 10);
  // The timer object remains after the release; it is only disabled.
  ASSERT_NE(up.AutoRepeatTimer(), nullptr);
  EXPECT_FALSE(up.AutoRepeatTimer()->Enabled());
}

TEST(TimerSpeedButtonTest, HeldForOneSecond) {
  FakeClock clock;
  SpinButtonForm f;
  TTimerSpeedButton& down = *f.spin->DownArrow();
  SendMouse(down, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  clock.Advance(1000);
  SendMouse(down, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(f.downs, 1 + 6 + 1);  // at 400 ms, six more every 100 ms, and the release
  // A second press starts with the full 400 ms again.
  SendMouse(down, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  clock.Advance(399);
  // Still the total of the first press: 399 ms into the second one nothing has been added.
  EXPECT_EQ(f.downs, 8);
  clock.Advance(1);
  EXPECT_EQ(f.downs, 9);
  SendMouse(down, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
}

// The spin button gives its arrows AutoRepeat, so the flags are cleared first. The timer is
// created only when repeating calls for it, hence the null pointer even after a second of holding,
// and the release makes the only click.
TEST(TimerSpeedButtonTest, WithoutAutoRepeatNoTimer) {
  FakeClock clock;
  SpinButtonForm f;
  TTimerSpeedButton& up = *f.spin->UpArrow();
  up.SetArrowFlags(0);
  SendMouse(up, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  clock.Advance(1000);
  EXPECT_EQ(f.ups, 0);
  EXPECT_EQ(up.AutoRepeatTimer(), nullptr);
  SendMouse(up, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(f.ups, 1);
}

TEST(TimerSpeedButtonTest, AnExceptionStopsTheRepeat) {
  FakeClock clock;
  SpinButtonForm f;
  // This handler replaces the one from SpinButtonForm, so it has to count for itself before it
  // throws.
  On(f.spin->OnUpClick, [&](TObject*) {
    ++f.ups;
    throw std::runtime_error("step failed");
  });
  TTimerSpeedButton& up = *f.spin->UpArrow();
  SendMouse(up, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  // The first tick comes at 400 ms and throws. Without the stop, six more ticks would follow by
  // 1000 ms, each with its own error box.
  clock.Advance(1000);
  EXPECT_EQ(f.ups, 1);
  ASSERT_EQ(Services().errorBoxes.size(), 1u);  // the error reaches the error box once
  EXPECT_NE(Services().errorBoxes[0].first.find("step failed"), std::string::npos);
  EXPECT_FALSE(up.AutoRepeatTimer()->Enabled());
  // The button is released below the arrow, so no click follows and the throwing handler does not
  // run again.
  SendMouse(up, QEvent::MouseButtonRelease, {3, 50}, Qt::LeftButton, Qt::NoButton);
}

TEST(TimerSpeedButtonTest, FocusMarkIsDrawn) {
  SpinButtonForm f;
  // At 30 by 40 the upper arrow measures 30 by 20, which puts its centre at (15, 10).
  f.spin->SetBounds(0, 0, 30, 40);
  TTimerSpeedButton& up = *f.spin->UpArrow();
  QImage plain = Grab(up);
  // The flag is set directly, so the drawing is tested without any focus change.
  up.IncludeFlag(TTimerSpeedButton::ShowFocusMark);
  QImage marked = Grab(up);
  // The dotted rectangle runs 3 pixels inside the edges: its corner changes, the centre not.
  EXPECT_NE(PixelAt(marked, 3, 3), PixelAt(plain, 3, 3));
  // (2, 2) lies just outside the rectangle. Together with the unchanged centre it shows that only
  // the outline is drawn and nothing is filled.
  EXPECT_EQ(PixelAt(marked, 2, 2), PixelAt(plain, 2, 2));
  EXPECT_EQ(PixelAt(marked, 15, 10), PixelAt(plain, 15, 10));
}

}  // namespace
