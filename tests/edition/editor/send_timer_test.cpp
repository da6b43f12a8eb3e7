// When an edition window's sound goes out: the main tool bar's send timer on the fake clock, the
// dump on the loopback wire. Only a refresh of a restarting control other than the one that changed
// arms the send; a fader bank always does, and so does every refresh of the whole window.
#include <gtest/gtest.h>

#include <functional>

#include "edition/controls/TMYMIXER.h"
#include "edition/controls/TMYNUMEDIT.h"
#include "edition/controls/TMYSPIN.h"
#include "edition/mixer/TCURSEUR.h"
#include "platform/classlib/menus/TMenuItem.h"
#include "tests/edition/editor/editor_fixture.h"

namespace {

class SendTimerTest : public EditorTest {};

const std::string kField = "  object A: TMYNUMEDIT\n    Lsb = 5\n  end\n";
const std::string kSecondField = "  object B: TMYNUMEDIT\n    Lsb = 9\n  end\n";
const std::string kLabel = "  object L: TMYNUMLB\n    Lsb = 5\n  end\n";
const std::string kSpin = "  object S: TMYSPIN\n    Lsb = 5\n  end\n";
std::string Mixer(int faders) {
  return "  object M: TMYMIXER\n    Width = 100\n    Height = 100\n    NumOfScroll = " +
         std::to_string(faders) + "\n    Lsb0 = 6\n    Max0 = 127\n    Lsb1 = 7\n    Max1 = 127\n  end\n";
}

void TypeDigit(TFEditor& window) {
  auto* field = dynamic_cast<TMYNUMEDIT*>(window.FindComponent("A"));
  Key(*field, Qt::Key_1, Qt::NoModifier, "1");
}

void MoveFader(TFEditor& window) {
  auto* mixer = dynamic_cast<TMYMIXER*>(window.FindComponent("M"));
  TCURSEUR& knob = *mixer->Fader(0)->Knob();
  SendMouse(knob, QEvent::MouseButtonPress, {5, 2}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(knob, QEvent::MouseMove, {5, -8}, Qt::NoButton, Qt::LeftButton);
  SendMouse(knob, QEvent::MouseButtonRelease, {5, -8}, Qt::LeftButton, Qt::NoButton);
}

void ClickSpin(TFEditor& window) {
  auto* spin = dynamic_cast<TMYSPIN*>(window.FindComponent("S"));
  Click(*spin->UpArrow());
}

TEST_F(SendTimerTest, WhichChangesSendTheSound400msLater) {
  struct Case {
    const char* what;
    std::string controls;
    std::function<void(TFEditor&)> change;
    bool sent;  // 400 ms after the change
  } cases[] = {
      {"one numeric field alone", kField, TypeDigit, false},
      {"a number label beside it", kField + kLabel, TypeDigit, false},
      {"two numeric fields", kField + kSecondField, TypeDigit, true},
      {"a fader bank of one fader", Mixer(1), MoveFader, true},
      {"a fader bank of several", Mixer(3), MoveFader, true},
      {"a spin only", kSpin, ClickSpin, false},
      {"a spin beside a field", kSpin + kField, ClickSpin, true},
      {"Restore", kField, [](TFEditor& w) { w.RestoreSound(); }, true},
      {"Randomize", kField, [](TFEditor& w) { w.RandomizeSound(); }, true},
      {"an offset change", kField, [](TFEditor& w) { w.SetPartOffset(4); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TFEditor* window = Build(c.controls);
    const std::uint64_t opened = clock.NowMs();
    Open(*window);
    const bool restarting = c.controls != kSpin;
    clock.Advance(400);
    EXPECT_EQ(SendTimes(),
              restarting ? std::vector<std::uint64_t>{opened + 400} : std::vector<std::uint64_t>{})
        << "activation resends";
    const std::uint64_t changed = clock.NowMs();
    c.change(*window);
    clock.Advance(399);
    EXPECT_TRUE(SendTimes().empty());
    clock.Advance(1);
    EXPECT_EQ(SendTimes(), c.sent ? std::vector<std::uint64_t>{changed + 400} : std::vector<std::uint64_t>{});
    window->CloseEditor();
    clock.Advance(1000);
    wire.Take();
  }
}

TEST_F(SendTimerTest, ChangesOneHundredMillisecondsApartAreSentOnce) {
  TFEditor* window = Build(kField + kSecondField);
  Open(*window);
  clock.Advance(1000);
  wire.Take();
  for (int k = 0; k < 5; ++k) {
    TypeDigit(*window);
    clock.Advance(100);
  }
  const std::uint64_t last = clock.NowMs() - 100;
  clock.Advance(1000);
  const std::vector<TimedMessage> sent = wire.Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].AtMs, last + 400);
  ASSERT_EQ(sent[0].Bytes.size(), 35u);
  EXPECT_EQ(sent[0].Bytes[2 + 5], sound->Data[5]) << "the sound as it was last";
}

TEST_F(SendTimerTest, ABankClosedWithTheSendArmedSendsNothing) {
  TFEditor* window = Build(kField + kSecondField);
  Open(*window);
  TypeDigit(*window);
  confirm->Answer = ConfirmDialog::kConfirmResult;  // drop the changes
  ASSERT_TRUE(CloseBankWindow(bank));
  clock.Advance(1000);
  for (const TimedMessage& m : wire.Take()) EXPECT_NE(m.Bytes.front(), 0xF0) << "no dump: " << m;
  EXPECT_EQ(window->BoundSound(), nullptr);
  menu->Restore2->Click();  // the actions find no sound
  menu->Randomize2->Click();
  menu->StartStopsequence2->Click();
  EXPECT_TRUE(wire.Take().empty());
}

}  // namespace
