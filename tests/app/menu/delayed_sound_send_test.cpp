// What the send timer sends, on the loopback with the fake clock: the before message, the dump and
// the after message of the sound's own bank type, their waits and their device; and every case in
// which nothing may go out.
#include "app/menu/delayed_sound_send.h"

#include <gtest/gtest.h>

#include "core/banks/bank_window.h"
#include "core/banks/bank_window_table.h"
#include "core/banks/delayed_send.h"
#include "core/banktype/TSET.h"
#include "core/banktype/TSLIST.h"
#include "core/settings/TGLOBAL.h"
#include "core/sounds/sound_list.h"
#include "midi/ports/system_ports.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/os/clock.h"
#include "tests/app/menu/timed_wire.h"
#include "tests/core/banktype/fake_edition_window.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A small type whose three single-sound templates carry the channel and a two-digit number.
std::unique_ptr<TSET> SingleSendType(const std::string& name) {
  auto t = std::make_unique<TSET>(nullptr);
  t->Name = name;
  t->SoundSize = 4;
  t->SoundsPerBank = 4;
  t->DataFormat = 1;
  t->DumpMode = 1;
  t->MidiChannel = 3;
  t->AutoSendSound = 1;
  t->BeforeSingleTemplate = "F041c010nF7";
  t->SingleSoundTemplate = "F041c012ndF7";
  t->AfterSingleTemplate = "F041c013nF7";
  t->NumberWidth = 2;
  t->FirstNumberSingle = 200;
  t->MessageDelay = 30;
  return t;
}

// The types live in the program's list, and the fake edition window is one of the sound type's
// windows, so a bank that gives up its list unbinds it as it unbinds the real ones.
class DelayedSoundSendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BankTypes = std::make_unique<TSLIST>();
    type = AddType(SingleSendType("Single"));
    EditionLayout layout;
    layout.Window = &editor;
    type->EditionWindows.Items.push_back(std::move(layout));
    LoopbackInstall(LoopbackMode::Deterministic, 3, 3);
    GlobalSettings = std::make_unique<TGLOBAL>();
    GlobalSettings->SetMidiOut(std::make_unique<MidiOutputPort>());
    previousFactory_ = SetBankWindowFactory(std::make_unique<PlainBankWindowFactory>());
    BankWindowTable.Clear();
    bank = BankWindowTable[TakeFreeBankSlot()];
    bank->SetBankType(type);
    // Slot 0 empty, slots 1 and 2 filled: the bound slot 2 is the second filled sound, number
    // 1 + 200 = 201, two base-128 digits 01 49.
    for (int n : {1, 2}) {
      SoundNode* node = SoundAt(bank->SoundList, n);
      node->Data = {0x11, 0x22, 0x33, static_cast<std::uint8_t>(0x40 + n)};
      node->Empty = 0;
    }
    editor.Owner = bank;
    editor.Bound = SoundAt(bank->SoundList, 2);
    SetActiveEditor(&editor);
    TakeTimedWire();
  }
  void TearDown() override {
    SetActiveEditor(nullptr);
    for (int slot = 1; slot <= kBankWindowSlots; ++slot) BankWindowTable[slot] = nullptr;
    SetBankWindowFactory(std::move(previousFactory_));
    GlobalSettings.reset();
    BankTypes.reset();
  }

 public:  // the cases' arrangements reach these
  FakeClock clock{1000};
  TimedWire wire;
  TSET* type = nullptr;
  BankWindow* bank = nullptr;
  FakeEditionWindow editor{"Edit 1"};

  std::vector<TimedMessage> TakeTimedWire() { return wire.Take(); }
  static TSET* AddType(std::unique_ptr<TSET> t) {
    TSET* added = t.get();
    AddBankType(std::move(t), *BankTypes);
    return added;
  }

 private:
  std::unique_ptr<BankWindowFactory> previousFactory_;
};

TEST_F(DelayedSoundSendTest, BeforeDumpAndAfterWithTheirWaits) {
  struct Case {
    bool reversed;
    Bytes number;
  };
  for (const Case& c : {Case{false, {0x01, 0x49}}, Case{true, {0x49, 0x01}}}) {
    SCOPED_TRACE(c.reversed);
    type->NumberReversed = c.reversed;
    editor.Captions.clear();
    const std::uint64_t start = clock.NowMs();
    SendActiveEditorSound();
    const Bytes n = c.number;
    const std::vector<TimedMessage> expected = {
        {0, start, {0xF0, 0x41, 0x20, 0x10, n[0], n[1], 0xF7}},
        {0, start + 30, {0xF0, 0x41, 0x20, 0x12, n[0], n[1], 0x11, 0x22, 0x33, 0x42, 0xF7}},
        {0, start + 30, {0xF0, 0x41, 0x20, 0x13, n[0], n[1], 0xF7}},
    };
    EXPECT_EQ(TakeTimedWire(), expected);
    EXPECT_EQ(clock.NowMs(), start + 60) << "the delay after the after message too";
    EXPECT_EQ(editor.Captions, (std::vector<std::string>{"Sending ...", "Edit 1"}));
  }
}

TEST_F(DelayedSoundSendTest, WithoutBeforeAndAfterOnlyTheDumpGoesWithoutAWait) {
  type->BeforeSingleTemplate.clear();
  type->AfterSingleTemplate.clear();
  const std::uint64_t start = clock.NowMs();
  SendActiveEditorSound();
  const std::vector<TimedMessage> expected = {
      {0, start, {0xF0, 0x41, 0x20, 0x12, 0x01, 0x49, 0x11, 0x22, 0x33, 0x42, 0xF7}}};
  EXPECT_EQ(TakeTimedWire(), expected);
  EXPECT_EQ(clock.NowMs(), start);
}

TEST_F(DelayedSoundSendTest, TheTypesDeviceOrTheGlobalOneAndThePortStaysThere) {
  struct Case {
    std::int16_t typeDevice;
    std::uint16_t globalDevice;
    unsigned expected;
  };
  for (const Case& c : {Case{-1, 1, 1}, Case{2, 1, 2}, Case{-1, 0, 0}}) {
    SCOPED_TRACE(c.typeDevice);
    type->OutputDevice = c.typeDevice;
    GlobalSettings->OutDeviceIndex = c.globalDevice;
    SendActiveEditorSound();
    const std::vector<TimedMessage> sent = TakeTimedWire();
    ASSERT_EQ(sent.size(), 3u);
    for (const TimedMessage& m : sent) EXPECT_EQ(m.Device, c.expected);
    EXPECT_EQ(OutputOf(*GlobalSettings)->DeviceID(), static_cast<std::int16_t>(c.expected));
  }
}

TEST_F(DelayedSoundSendTest, ALibrarySoundGoesByItsOwnType) {
  TSET* library = AddType(SingleSendType("Library"));
  library->IsLibrary = 1;
  library->AutoSendSound = 0;  // the library's own rules would send nothing
  library->SingleSoundTemplate = "F07Fdd";
  bank->SetBankType(library);
  SoundNode* first = SoundAt(bank->SoundList, 0);
  first->BankType = type;
  first->Data = {0x01, 0x02, 0x03, 0x04};
  first->Empty = 0;
  editor.Owner = bank;  // the type change unbound it
  editor.Bound = first;
  type->OutputDevice = 1;
  SendActiveEditorSound();
  const std::vector<TimedMessage> sent = TakeTimedWire();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1].Device, 1u);
  EXPECT_EQ(sent[1].Bytes, (Bytes{0xF0, 0x41, 0x20, 0x12, 0x01, 0x48, 0x01, 0x02, 0x03, 0x04, 0xF7}));
}

TEST_F(DelayedSoundSendTest, NothingGoesOutWhenSomethingIsMissing) {
  struct Case {
    const char* what;
    std::function<void(DelayedSoundSendTest&)> arrange;
  };
  const Case cases[] = {
      {"no active editor", [](auto&) { SetActiveEditor(nullptr); }},
      {"no bound sound", [](auto& t) { t.editor.Bound = nullptr; }},
      {"automatic send off", [](auto& t) { t.type->AutoSendSound = 0; }},
      {"design mode", [](auto&) { GlobalSettings->DesignMode = 1; }},
      {"no output port", [](auto&) { GlobalSettings->SetMidiOut(nullptr); }},
      {"bank window closed", [](auto& t) { ASSERT_TRUE(CloseBankWindow(t.bank)); }},
      {"bank re-typed", [](auto& t) { t.bank->SetBankType(AddType(SingleSendType("Other"))); }},
      {"bank given a new list", [](auto& t) { t.bank->ReplaceSoundList(NewSoundList(*t.type)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.arrange(*this);
    SendActiveEditorSound();
    EXPECT_TRUE(TakeTimedWire().empty());
    EXPECT_TRUE(editor.Captions.empty());
  }
}

TEST_F(DelayedSoundSendTest, AFailingSendRestoresTheCaptionAndRaisesItsError) {
  type->AfterSingleTemplate = "F041ZZF7";
  EXPECT_THROW(SendActiveEditorSound(), EConvertError);
  EXPECT_EQ(TakeTimedWire().size(), 2u) << "before and dump went out";
  EXPECT_EQ(editor.Captions, (std::vector<std::string>{"Sending ...", "Edit 1"}));
}

}  // namespace
