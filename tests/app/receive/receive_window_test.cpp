// The receive window over the loopback: the instrument's messages arrive at input 0, everything
// the window sends leaves on output 1, so nothing the window sends comes back as input.
#include <gtest/gtest.h>

#include <QEvent>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/controls/THexaEdit.h"
#include "app/receive/TFRec.h"
#include "core/banks/bank_window.h"
#include "core/banktype/TSET.h"
#include "core/sounds/sound_list.h"
#include "midi/trace/TFLog.h"
#include "platform/classlib/base/application.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TGroupBox.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/classlib/controls/TMemo.h"
#include "platform/classlib/controls/TSpeedButton.h"
#include "platform/classlib/forms/application_forms.h"
#include "platform/classlib/forms/screenshot.h"
#include "platform/mmsystem/loopback.h"
#include "receive_test_types.h"
#include "receive_window_support.h"
#include "tests/midi/support/port_test_support.h"
#include "widget_test_support.h"

namespace {

constexpr unsigned kInstrumentIn = 0;  // the instrument's output reaches our input 0
constexpr unsigned kInstrumentOut = 1;

struct Counts {
  std::string rec, ok, sounds;
  bool operator==(const Counts&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Counts& c) {
  return os << c.rec << "/" << c.ok << "/" << c.sounds;
}

class ReceiveWindowTest : public ::testing::Test {
 protected:
  ReceiveWindowTest() { LoopbackInstall(LoopbackMode::Deterministic, 2, 2); }
  void SetUp() override { rig = std::make_unique<ReceiveWindowFixture>(kInstrumentOut, kInstrumentIn); }
  void TearDown() override {
    rig.reset();
    DeliverAll();
  }

  void Arrive(const Bytes& message) {
    LoopbackInject(kInstrumentIn, message, ++clock_);
    DeliverAll();
  }
  static std::vector<Bytes> Sent() { return TakeWire(kInstrumentOut); }
  Counts Shown() const {
    return {rig->form->Rec->Caption(), rig->form->Ok->Caption(), rig->form->Sounds->Caption()};
  }
  bool Complete() const {
    return rig->form->Create->Visible() && rig->form->Update->Visible() && !rig->form->Out->Visible();
  }
  static void Screenshot(TFRec& form, const char* name) {
    if (auto path = SaveFormScreenshot(form, name)) std::printf("screenshot: %s\n", path->c_str());
  }

  std::unique_ptr<ReceiveWindowFixture> rig;

 private:
  DWORD clock_ = 0;
};

// A sound message of the mode-1 test types.
Bytes Sound(int address, Bytes data) {
  data.insert(data.begin(), {0xF0, 0x7D, 0x30, static_cast<std::uint8_t>(address)});
  data.push_back(0xF7);
  return data;
}

TEST_F(ReceiveWindowTest, LooksAsDesigned) {
  TFRec& f = *rig->form;
  EXPECT_EQ(f.Name(), "FRec");
  EXPECT_EQ(f.Caption(), "MIDI IN receive");
  EXPECT_EQ(f.BorderStyle(), bsDialog);
  EXPECT_EQ(f.BorderIcons(), 0);
  EXPECT_EQ(f.Position(), poScreenCenter);
  EXPECT_EQ(f.HelpContext(), 2);
  EXPECT_EQ(f.Out->Caption(), "Output");
  EXPECT_EQ(f.Label7->Caption(), "Preamble (Mode change ...)");
  EXPECT_EQ(f.Label4->Caption(), "Bank request (RQ1)");
  EXPECT_EQ(f.SendMode->Caption(), "Se&nd");
  EXPECT_EQ(f.SendRQ1->Caption(), "&Send");
  EXPECT_EQ(f.ShowLog->Caption(), "&Trace");
  EXPECT_EQ(f.Reset->Caption(), "&Reset");
  EXPECT_EQ(f.Exit->Caption(), "&Exit");
  EXPECT_TRUE(f.Exit->Cancel());
  EXPECT_EQ(f.Create->Caption(), "&Create new bank");
  EXPECT_EQ(f.Update->Caption(), "&Update this bank");
  EXPECT_FALSE(f.Create->Visible());
  EXPECT_FALSE(f.Update->Visible());
  EXPECT_FALSE(f.SendMode->Visible());
  EXPECT_FALSE(f.SendRQ1->Visible());
  EXPECT_TRUE(f.Comments->ReadOnly());
  // The preamble allows the channel only; the request address, length, channel and checksum.
  EXPECT_TRUE(f.Mode->Withc);
  EXPECT_FALSE(f.Mode->Witha || f.Mode->Withl || f.Mode->Withk || f.Mode->Withd || f.Mode->Withn);
  EXPECT_TRUE(f.RQ1->Witha && f.RQ1->Withl && f.RQ1->Withc && f.RQ1->Withk);
  EXPECT_FALSE(f.RQ1->Withd || f.RQ1->Withn);
  EXPECT_EQ(f.Rec->Parent(), f.Input);
  EXPECT_EQ(f.Mode->Parent(), f.Out);
}

TEST_F(ReceiveWindowTest, WaitingReceivingAndComplete) {
  const TSET& type = ReceiveTestType("Receive whole bank");
  TFRec& f = rig->Open(type);
  EXPECT_EQ(Shown(), (Counts{"0", "0", "0"}));
  EXPECT_EQ(f.Wok->Caption(), "1");
  EXPECT_EQ(f.Wsounds->Caption(), "2");
  EXPECT_EQ(f.Comments->Text(), "Send the bank from the instrument.");
  EXPECT_EQ(f.RQ1->Text(), "F07D1cF7");
  EXPECT_EQ(f.Mode->Text(), "F07D2c01F7");
  EXPECT_TRUE(f.SendRQ1->Visible());
  EXPECT_TRUE(f.SendMode->Visible());
  Screenshot(f, "receive_waiting");

  Arrive({0xF0, 0x43, 0x00, 0x09, 0xF7});  // not this bank type's dump
  EXPECT_EQ(Shown(), (Counts{"1", "0", "0"}));
  EXPECT_FALSE(Complete());
  Arrive({0xF0, 0x7D, 0x05, 1, 2, 3, 4, 5, 6, 7, 8, 0xF7});  // any channel digit matches
  EXPECT_EQ(Shown(), (Counts{"2", "1", "2"}));
  EXPECT_TRUE(Complete());
  Screenshot(f, "receive_complete");

  // Mode 1: the counts move with each sound, and the buttons wait for the last one.
  TFRec& g = rig->Open(ReceiveTestType("Receive sounds"));
  EXPECT_EQ(g.Wok->Caption(), "3");
  EXPECT_FALSE(Complete());
  EXPECT_TRUE(g.Out->Visible());
  EXPECT_FALSE(g.SendMode->Visible()) << "the type has no preamble";
  Arrive(Sound(0, {1, 1, 1, 1}));
  Arrive(Sound(1, {2, 2, 2, 2}));
  EXPECT_EQ(Shown(), (Counts{"2", "2", "2"}));
  EXPECT_FALSE(Complete());
  Screenshot(g, "receive_receiving");
  Arrive(Sound(2, {3, 3, 3, 3}));
  EXPECT_TRUE(Complete());
  EXPECT_TRUE(Sent().empty()) << "no reply, no request asked for";
}

TEST_F(ReceiveWindowTest, TheRequestGoesOnePartPerAcceptedMessageUntilReset) {
  TFRec& f = rig->Open(ReceiveTestType("Receive five sounds"));
  f.SendRQ1Click(f.SendRQ1);
  EXPECT_FALSE(f.SendRQ1->Enabled());
  EXPECT_EQ(Sent(), std::vector<Bytes>{HexBytes("F07D4000F7")});
  Arrive(HexBytes("F07D2001F7"));  // before the match: nothing follows
  EXPECT_TRUE(Sent().empty());
  Arrive(Sound(0, {1, 1}));
  EXPECT_EQ(Sent(), std::vector<Bytes>{HexBytes("F07D4001F7")});
  Arrive(Sound(1, {2, 2}));
  EXPECT_EQ(Sent(), std::vector<Bytes>{HexBytes("F07D4002F7")});

  f.ResetClick(f.Reset);
  EXPECT_TRUE(f.SendRQ1->Enabled());
  EXPECT_EQ(Shown(), (Counts{"0", "0", "0"}));
  Arrive(Sound(2, {3, 3}));  // the rest of the old dump: waiting again, it does not match
  EXPECT_EQ(Shown(), (Counts{"1", "0", "0"}));
  EXPECT_TRUE(Sent().empty()) << "Reset dropped the rest of the request";
}

TEST_F(ReceiveWindowTest, CreateMakesANewBankWithTheReceivedSoundsUnlessEightAreOpen) {
  const TSET& type = ReceiveTestType("Receive whole bank");
  const Bytes dump{0xF0, 0x7D, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 0xF7};
  for (int i = 0; i < kBankWindowSlots; ++i) ASSERT_NE(rig->NewBank(type), nullptr);
  TFRec& f = rig->Open(type);
  Arrive(dump);
  ASSERT_TRUE(Complete());
  f.CreateClick(f.Create);
  EXPECT_TRUE(f.Visible()) << "eight bank windows are open: nothing happens";
  EXPECT_NE(f.Receiving()->ReceivedList(), nullptr);

  CloseBankWindow(BankWindowTable[3]);
  f.CreateClick(f.Create);
  EXPECT_FALSE(f.Visible());
  BankWindow* made = BankWindowTable[3];
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->WindowShown());
  EXPECT_EQ(made->BankType, &type);
  EXPECT_EQ(SoundAt(made->SoundList, 0)->Data, (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(SoundAt(made->SoundList, 1)->Data, (Bytes{5, 6, 7, 8}));
  EXPECT_EQ(SoundAt(made->SoundList, 1)->Empty, 0);
  EXPECT_FALSE(made->NamesVisible()) << "the Sounds command ran";
}

TEST_F(ReceiveWindowTest, UpdateReplacesTheCallingBankOnlyWhileItIsOpen) {
  const TSET& type = ReceiveTestType("Receive sounds");
  BankWindow* calling = rig->NewBank(type);
  ASSERT_NE(calling, nullptr);
  SoundAt(calling->SoundList, 0)->Data = {7, 7, 7, 7};
  SoundAt(calling->SoundList, 0)->Empty = 0;
  TFRec& f = rig->Open(type, calling);
  for (int i = 0; i < 3; ++i) Arrive(Sound(i, {static_cast<std::uint8_t>(i + 1), 0, 0, 0}));
  ASSERT_TRUE(Complete());
  f.UpdateClick(f.Update);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(calling->Modified, 1);
  EXPECT_FALSE(calling->NamesVisible());
  EXPECT_EQ(SoundAt(calling->SoundList, 0)->Data, (Bytes{1, 0, 0, 0})) << "replaced, not appended";
  EXPECT_EQ(SoundAt(calling->SoundList, 2)->Data, (Bytes{3, 0, 0, 0}));

  // The calling bank closed while the window was open: Update does nothing.
  TFRec& g = rig->Open(type, calling);
  for (int i = 0; i < 3; ++i) Arrive(Sound(i, {9, 9, 9, 9}));
  calling->Modified = 0;
  ASSERT_TRUE(CloseBankWindow(calling));
  g.UpdateClick(g.Update);
  EXPECT_TRUE(g.Visible());
}

TEST_F(ReceiveWindowTest, TheHandlerFinishesAndShowsAnUndecodablePayloadAfterwards) {
  TFRec& f = rig->Open(ReceiveTestType("Receive hex sounds"));
  Arrive({0xF0, 0x7D, 0x30, 0x00, 'Z', 'Z', '1', '1', 0xF7});
  EXPECT_EQ(Services().errorBoxes.size(), 1u);
  EXPECT_TRUE(f.Reset->Enabled());
  EXPECT_EQ(Shown(), (Counts{"1", "1", "0"}));
  Arrive({0xF0, 0x7D, 0x30, 0x01, 'A', 'B', '0', '1', 0xF7});
  EXPECT_EQ(Shown(), (Counts{"2", "2", "1"}));
}

TEST_F(ReceiveWindowTest, SendButtonsAreEnabledAgainWhenTheirSendFails) {
  TFRec& f = rig->Open(ReceiveTestType("Receive whole bank"));
  f.Mode->SetText("F0ZZF7");
  EXPECT_ANY_THROW(f.SendModeClick(f.SendMode));
  EXPECT_TRUE(f.SendMode->Enabled());
  f.RQ1->SetText("F0ZZF7");
  EXPECT_ANY_THROW(f.SendRQ1Click(f.SendRQ1));
  EXPECT_TRUE(f.SendRQ1->Enabled());
  f.RQ1->SetText("F07D1cF7");
  LoopbackFail(MidiCall::OutLongMsg, MMSYSERR_ERROR);
  EXPECT_ANY_THROW(f.SendRQ1Click(f.SendRQ1));
  EXPECT_TRUE(f.SendRQ1->Enabled());
  f.SendRQ1Click(f.SendRQ1);
  f.Mode->SetText("F07D2c01F7");
  f.SendModeClick(f.SendMode);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{HexBytes("F07D10F7"), HexBytes("F07D2001F7")}));
}

TEST_F(ReceiveWindowTest, LeavingAFieldPadsOnlyThatField) {
  TFRec& f = rig->Open(ReceiveTestType("Receive whole bank"));
  f.Mode->SetText("F07D2c1F7");
  f.RQ1->SetText("F07D1cF7");
  f.ModeExit(f.Mode);
  f.RQ1Exit(f.RQ1);
  EXPECT_EQ(f.Mode->Text(), "0F07D2c1F7");
  EXPECT_EQ(f.RQ1->Text(), "F07D1cF7");
  // Emptying a field hides its button.
  f.RQ1->SetText("");
  EXPECT_FALSE(f.SendRQ1->Visible());
}

TEST_F(ReceiveWindowTest, ClosingStopsTheReception) {
  TFRec& f = rig->Open(ReceiveTestType("Receive whole bank"));
  f.ExitClick(f.Exit);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(f.Receiving(), nullptr);
  Arrive({0xF0, 0x7D, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 0xF7});  // nobody listens
  EXPECT_TRUE(Services().errorBoxes.empty());
}

// Qt tells a window when a modal one blocks it and when it is free again.
class BlockWatch : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowBlocked) blocked = true;
    if (e->type() == QEvent::WindowUnblocked) blocked = false;
    return false;
  }
  bool blocked = false;
};

TEST_F(ReceiveWindowTest, TheTraceWindowStaysUsableBesideTheModalWindow) {
  TFLog* log = FLog ? FLog : CreateForm<TFLog>();
  BlockWatch watch;
  log->Widget()->installEventFilter(&watch);
  TFRec& f = rig->Open(ReceiveTestType("Receive whole bank"));
  f.Hide();
  bool shownBeside = false;
  Services().modal->OnModal([&](TForm& shown) {
    f.ShowLogClick(f.ShowLog);
    shownBeside = log->Visible() && !watch.blocked;
    shown.SetModalResult(mrCancel);
  });
  f.ShowModal();
  EXPECT_TRUE(shownBeside);
  log->Hide();
}

}  // namespace

namespace {
// An error box that stays up while the instrument keeps sending: each box delivers the next
// undecodable message, as the box's modal loop would.
class BoxWhileMessagesArrive : public ErrorBox {
 public:
  explicit BoxWhileMessagesArrive(std::function<void()> arrive) : arrive_(std::move(arrive)) {}
  void Show(const std::string&, const std::string&) override {
    ++Boxes;
    if (++deliveries_ <= 5) arrive_();
  }
  int Boxes = 0;

 private:
  std::function<void()> arrive_;
  int deliveries_ = 0;
};
}  // namespace

TEST_F(ReceiveWindowTest, ARunOfFailingMessagesShowsOneBoxNotOneInsideAnother) {
  TFRec& f = rig->Open(ReceiveTestType("Receive hex sounds"));
  const Bytes bad{0xF0, 0x7D, 0x30, 0x00, 'Z', 'Z', '1', '1', 0xF7};
  auto owned = std::make_unique<BoxWhileMessagesArrive>([&] { Arrive(bad); });
  BoxWhileMessagesArrive* box = owned.get();
  std::unique_ptr<ErrorBox> previous = SetErrorBox(std::move(owned));
  Arrive(bad);
  EXPECT_EQ(box->Boxes, 1);
  EXPECT_EQ(Shown(), (Counts{"2", "2", "0"})) << "the message that came under the box is counted";
  EXPECT_TRUE(f.Reset->Enabled());
  Arrive(bad);
  EXPECT_EQ(box->Boxes, 2) << "a later failure gets its box again";
  SetErrorBox(std::move(previous));
}
