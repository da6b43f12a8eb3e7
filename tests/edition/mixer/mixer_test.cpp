// The fader bank on a shown form, driven by the mouse events a user causes.
#include "edition/mixer/TMIXER.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "edition/mixer/TCURSEUR.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "tests/edition/edition_test_support.h"
#include "widget_test_support.h"

namespace {

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = CreateForm<TForm>();
    form->SetBounds(0, 0, 320, 200);
    mixer = CreateComponent<TMIXER>(*form);
    mixer->SetBounds(10, 10, 100, 60);
    ShowAt(*form, 0, 0);
    // Each move is logged as its index, each OnChange (always with no sender) as a dot.
    On(mixer->OnOneChange, [this](TObject* sender, std::uint8_t index) {
      EXPECT_EQ(sender, mixer);
      log += std::to_string(index);
      if (mixer->LayingOut()) laidOut = true;
    });
    On(mixer->OnChange, [this](TObject* sender) {
      EXPECT_EQ(sender, nullptr);
      log += ".";
    });
  }
  TCUR& Track(int i) { return *mixer->Fader(i); }
  TCURSEUR& Knob(int i) { return *Track(i).Knob(); }
  int Top(int i) { return Knob(i).Top(); }
  // A press at the knob's point (5, 2), a move by Dy, with the buttons and keys given.
  void Drag(int i, int dy, Qt::MouseButton button, Qt::MouseButtons held = {},
            Qt::KeyboardModifiers keys = Qt::NoModifier) {
    if (!held) held = button;
    TGuarded<TCURSEUR> knob = &Knob(i);  // a handler may free it
    SendMouse(*knob.Get(), QEvent::MouseButtonPress, {5, 2}, button, button, keys);
    SendMouse(*knob.Get(), QEvent::MouseMove, {5, 2 + dy}, Qt::NoButton, held, keys);
    if (knob) SendMouse(*knob.Get(), QEvent::MouseButtonRelease, {5, 2 + dy}, button, Qt::NoButton, keys);
  }

  TForm* form = nullptr;
  TMIXER* mixer = nullptr;
  std::string log;
  bool laidOut = false;
};

TEST_F(MixerTest, ANewMixerHasFourFadersAndAMasterSideBySideAtTheirMinimum) {
  EXPECT_EQ(mixer->NumOfScroll(), 5);
  EXPECT_TRUE(mixer->WithMaster());
  EXPECT_EQ(mixer->Kind(), ckVertical);
  EXPECT_EQ(mixer->FaderCount(), 4);
  ASSERT_EQ(mixer->Faders().size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Track(i).Index, i);
    EXPECT_EQ(Track(i).IsMaster, i == 4);
    EXPECT_EQ(Track(i).BoundsRect(), Rect(20 * i, 0, 20 * i + 20, 60));
    EXPECT_EQ(Knob(i).BoundsRect(), Rect(2, 53, 17, 58)) << i;  // at the bottom of its travel
  }
}

TEST_F(MixerTest, AResizeReplacesEveryKnobAndTheMasterReportsThemAgain) {
  Knob(1).SetTop(20);
  mixer->SetBounds(10, 10, 120, 60);
  EXPECT_EQ(log, "0.1.2.3.0.1.2.3.");  // the layout, then the master's placement
  EXPECT_TRUE(laidOut);
  EXPECT_EQ(Top(1), 53);
  EXPECT_EQ(Track(4).BoundsRect(), Rect(96, 0, 120, 60));
}

TEST_F(MixerTest, ACountOutsideOneToTenOrTheSameCountChangesNothing) {
  for (int n : {0, 11, 255, 5}) {
    mixer->SetNumOfScroll(static_cast<std::uint8_t>(n));
    EXPECT_EQ(mixer->NumOfScroll(), 5);
  }
  EXPECT_EQ(mixer->Faders().size(), 5u);
  EXPECT_EQ(log, "");
}

TEST_F(MixerTest, TurningTheMasterOnAddsATrackForIt) {
  mixer->SetWithMaster(false);
  EXPECT_EQ(mixer->NumOfScroll(), 4);
  EXPECT_EQ(mixer->FaderCount(), 4);
  EXPECT_FALSE(Track(3).IsMaster);
  mixer->SetNumOfScroll(3);
  log.clear();
  mixer->SetWithMaster(true);
  EXPECT_EQ(mixer->NumOfScroll(), 4);
  EXPECT_EQ(mixer->FaderCount(), 3);
  EXPECT_TRUE(Track(3).IsMaster);
  // Made, laid out, placed by the master; laid out and placed again by the flag's own pass.
  EXPECT_EQ(log, "0.1.2.0.1.2.0.1.2.0.1.2.0.1.2.");
}

TEST_F(MixerTest, TheMasterQuirksAtTenAndAtOneTrackAreKept) {
  mixer->SetWithMaster(false);
  mixer->SetNumOfScroll(10);
  log.clear();
  mixer->SetWithMaster(true);  // no room for an eleventh track: only the flag changes
  EXPECT_EQ(mixer->NumOfScroll(), 10);
  EXPECT_EQ(mixer->FaderCount(), 9);
  for (TCUR* fader : mixer->Faders()) EXPECT_FALSE(fader->IsMaster);
  EXPECT_EQ(log, "0.1.2.3.4.5.6.7.8.9.");

  mixer->SetNumOfScroll(1);
  EXPECT_TRUE(Track(0).IsMaster);
  EXPECT_EQ(mixer->FaderCount(), 0);
  log.clear();
  mixer->SetWithMaster(false);  // no track to take away: the single track stays a master
  EXPECT_EQ(mixer->NumOfScroll(), 1);
  EXPECT_TRUE(Track(0).IsMaster);
  EXPECT_EQ(mixer->FaderCount(), 1);
  EXPECT_EQ(log, "");
}

TEST_F(MixerTest, AnotherKindTurnsEveryKnobAndReportsThreeRounds) {
  Knob(2).SetTop(10);
  mixer->SetKind(ckHorizontal);
  EXPECT_EQ(log, "0.1.2.3.0.1.2.3.0.1.2.3.");  // each fader's kind, the layout, the master
  EXPECT_EQ(Track(4).BoundsRect(), Rect(0, 48, 100, 60));
  EXPECT_EQ(Knob(2).BoundsRect(), Rect(4, 1, 12, 10));  // W div 12 x 6H div 8 at the left end
  log.clear();
  mixer->SetKind(ckHorizontal);
  EXPECT_EQ(log, "");
}

TEST_F(MixerTest, AFaderDraggedWithOneButtonMovesAndReportsItself) {
  Drag(1, -10, Qt::LeftButton);
  EXPECT_EQ(Top(1), 43);
  Drag(1, 5, Qt::RightButton);
  EXPECT_EQ(Top(1), 48);
  EXPECT_EQ(log, "1.1.");
  EXPECT_EQ(Track(1).PositionToValue(0, 127), 12);  // 5 x 128 div 52
  log.clear();
  Drag(1, -100, Qt::LeftButton);  // past the end: the knob stays where it was
  EXPECT_EQ(Top(1), 48);
  EXPECT_EQ(log, "");
}

TEST_F(MixerTest, ALeftDragOfTheMasterMovesEveryFaderThatCanByTheSameAmount) {
  Knob(1).SetTop(30);
  Knob(2).SetTop(4);
  Knob(3).SetTop(20);
  Drag(4, -5, Qt::LeftButton);
  EXPECT_EQ(Top(4), 48);
  EXPECT_EQ(Top(0), 48);
  EXPECT_EQ(Top(1), 25);
  EXPECT_EQ(Top(2), 4);  // 4 - 5 leaves the travel: it stays and says nothing
  EXPECT_EQ(Top(3), 15);
  EXPECT_EQ(log, "0.1.3.");  // the master itself never reports
}

TEST_F(MixerTest, TheOthersFollowAMasterStoppedByItsEnd) {
  Knob(4).SetTop(4);
  Knob(0).SetTop(40);
  Drag(4, -5, Qt::LeftButton);
  EXPECT_EQ(Top(4), 4);
  EXPECT_EQ(Top(0), 35);
  EXPECT_EQ(Top(1), 48);
  EXPECT_EQ(log, "0.1.2.3.");
}

TEST_F(MixerTest, ARightDragOrADoubleClickOfTheMasterSetsEveryFaderToItsPlace) {
  Knob(1).SetTop(30);
  Drag(4, -10, Qt::RightButton);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Top(i), 43) << i;
  EXPECT_EQ(log, "0.1.2.3.");

  log.clear();
  Knob(2).SetTop(10);
  Knob(4).SetTop(20);
  SendMouse(Knob(4), QEvent::MouseButtonDblClick, {5, 2}, Qt::LeftButton, Qt::LeftButton);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Top(i), 20) << i;
  EXPECT_EQ(log, "0.1.2.3.");

  log.clear();  // an ordinary fader's double click does nothing
  SendMouse(Knob(0), QEvent::MouseButtonDblClick, {5, 2}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(log, "");
}

TEST_F(MixerTest, ShiftCtrlOrBothButtonsMoveNothing) {
  Drag(4, -10, Qt::LeftButton, {}, Qt::ShiftModifier);
  Drag(4, -10, Qt::RightButton, {}, Qt::ControlModifier);
  Drag(4, -10, Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
  Drag(1, -10, Qt::RightButton, {}, Qt::ShiftModifier);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Top(i), 53) << i;
  EXPECT_EQ(log, "");
}

TEST_F(MixerTest, TheMappingsAreExactAtTheEndsAndAnEmptyRangeStaysAtItsMinimum) {
  TCUR& fader = Track(0);  // 53 down to 2: 52 pixels
  fader.ValueToPosition(64, 128);
  EXPECT_EQ(Top(0), 27);
  EXPECT_EQ(fader.PositionToValue(0, 127), 64);
  fader.ValueToPosition(1, 128);  // a step too small for a pixel reads back as the minimum
  EXPECT_EQ(fader.PositionToValue(0, 127), 0);
  fader.ValueToPosition(127, 128);
  EXPECT_EQ(fader.PositionToValue(0, 127), 127);
  fader.ValueToPosition(3, 0);  // Max = Min - 1
  EXPECT_EQ(Top(0), 53);
  Knob(0).SetTop(2);
  EXPECT_EQ(fader.PositionToValue(5, 4), 5);
  EXPECT_EQ(log, "");  // placing a value reports nothing
}

TEST_F(MixerTest, OnlyTheMixersOwnFadersCount) {
  // A fader-like track someone else placed on the mixer is neither laid out, moved nor heard.
  TCUR* stray = CreateComponent<TCUR>(*form);
  stray->SetParent(mixer);
  stray->SetBounds(0, 0, 20, 60);
  stray->Knob()->SetLeft(5);
  mixer->SetBounds(10, 10, 120, 60);
  Drag(4, -10, Qt::RightButton);
  SendMouse(*stray->Knob(), QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(*stray->Knob(), QEvent::MouseMove, {6, 2}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(stray->BoundsRect(), Rect(0, 0, 20, 60));
  EXPECT_EQ(stray->Knob()->Left(), 9);  // it still drags as a fader of its own
  EXPECT_EQ(mixer->Faders().size(), 5u);
  EXPECT_EQ(log, "0.1.2.3.0.1.2.3.0.1.2.3.");
}

TEST_F(MixerTest, AHandlerMayRebuildTheFadersWhileTheyMove) {
  // Rebuilding frees the fader being dragged or placed; the mixer stops walking the old ones.
  bool rebuilt = false;
  On(mixer->OnOneChange, [&](TObject*, std::uint8_t) {
    if (rebuilt) return;
    rebuilt = true;
    mixer->SetNumOfScroll(mixer->NumOfScroll() == 3 ? 4 : 3);
  });
  Drag(4, -5, Qt::LeftButton);  // the master moves fader 0, whose report rebuilds
  EXPECT_TRUE(rebuilt);
  EXPECT_EQ(mixer->Faders().size(), 3u);
  rebuilt = false;
  Drag(0, -5, Qt::LeftButton);  // an ordinary fader freed by its own report
  EXPECT_EQ(mixer->Faders().size(), 4u);
  rebuilt = false;
  mixer->SetBounds(10, 10, 90, 60);  // and in a layout pass
  EXPECT_EQ(mixer->Faders().size(), 3u);
  for (TCUR* fader : mixer->Faders()) EXPECT_EQ(fader->Knob()->Top(), 53);
}

TEST_F(MixerTest, TrackAndKnobAreDrawnInTheHoldersColours) {
  form->SetColor(0x00C0D0E0);
  form->Font().SetColor(clNavy);
  TCUR& track = Track(0);  // 20 x 60: groove at x 10, white edge at 12, ticks from x 15 to 19
  EXPECT_EQ(PixelOf(track, 3, 20), 0x00C0D0E0);
  EXPECT_EQ(PixelOf(track, 10, 30), clNavy);
  EXPECT_EQ(PixelOf(track, 11, 30), 0x00C0D0E0);
  EXPECT_EQ(PixelOf(track, 12, 30), clWhite);
  EXPECT_EQ(PixelOf(track, 10, 55), 0x00C0D0E0);  // the groove leaves out its end
  EXPECT_EQ(PixelOf(track, 15, 10), clNavy);      // tick 2, single
  EXPECT_EQ(PixelOf(track, 15, 9), 0x00C0D0E0);
  EXPECT_EQ(PixelOf(track, 15, 30), clNavy);  // tick 6, doubled above
  EXPECT_EQ(PixelOf(track, 15, 29), clNavy);
  EXPECT_EQ(PixelOf(track, 19, 30), 0x00C0D0E0);

  TCURSEUR& knob = Knob(0);  // 15 x 5, pointing right
  EXPECT_EQ(PixelOf(knob, 0, 2), clWhite);
  EXPECT_EQ(PixelOf(knob, 5, 0), clWhite);
  EXPECT_EQ(PixelOf(knob, 5, 4), clNavy);
  EXPECT_EQ(PixelOf(knob, 5, 2), 0x00C0D0E0);
  EXPECT_EQ(PixelOf(knob, 14, 4), 0x00C0D0E0);  // outside the point
}

TEST(HiddenMixerTest, AMixerLaidOutWhileHiddenShowsEveryKnobInPlace) {
  TForm* form = CreateForm<TForm>();
  form->SetBounds(0, 0, 320, 200);
  TMIXER* mixer = CreateComponent<TMIXER>(*form);
  mixer->SetBounds(10, 10, 150, 90);
  mixer->SetKind(ckHorizontal);
  mixer->SetNumOfScroll(3);
  for (TCUR* fader : mixer->Faders()) {
    EXPECT_EQ(fader->BoundsRect(), Rect(0, 30 * fader->Index, 150, 30 * fader->Index + 30));
    EXPECT_EQ(fader->Knob()->BoundsRect(), KnobBoundsAtStart(ckHorizontal, 150, 30)) << int{fader->Index};
  }
  ShowAt(*form, 0, 0);
  for (TCUR* fader : mixer->Faders())
    EXPECT_EQ(fader->Knob()->BoundsRect(), KnobBoundsAtStart(ckHorizontal, 150, 30)) << int{fader->Index};
}

TEST_F(MixerTest, Screenshot) {
  form->SetCaption("Fader banks");
  form->SetBounds(0, 0, 320, 260);
  mixer->SetBounds(10, 10, 200, 120);
  Knob(0).SetTop(80);
  Knob(1).SetTop(50);
  Knob(2).SetTop(20);
  Drag(4, -30, Qt::LeftButton);
  TMIXER* across = CreateComponent<TMIXER>(*form);
  across->SetBounds(10, 140, 200, 50);
  across->SetWithMaster(false);
  across->SetNumOfScroll(2);
  across->SetKind(ckHorizontal);
  across->Fader(1)->ValueToPosition(100, 128);
  if (auto path = SaveFormScreenshot(*form, "fader_banks")) std::printf("screenshot: %s\n", path->c_str());
}

}  // namespace
