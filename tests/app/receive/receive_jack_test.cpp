// The receive window through a real JACK server, the test instrument answering as the real
// instruments do, with their real dumps: every dump mode ends with "&Create new bank", and the new
// bank written as a SysEx file equals the bytes the instrument sent. Then what a real wire brings:
// real-time bytes, a dump that stops, a wrong checksum, another instrument's dump, Update, and
// eight bank windows open.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "app/receive/TFRec.h"
#include "core/banks/bank_window.h"
#include "core/banktype/TSET.h"
#include "core/export/sysex_files.h"
#include "core/sounds/sound_list.h"
#include "core/sounds/sound_names.h"
#include "core/sysex/sysex_build.h"
#include "platform/classlib/controls/TButton.h"
#include "platform/classlib/controls/TGroupBox.h"
#include "platform/classlib/controls/TLabel.h"
#include "platform/mmsystem/backend_select.h"
#include "platform/os/messages.h"
#include "receive_test_types.h"
#include "receive_window_support.h"
#include "tests/support/jack_instrument/jack_instrument.h"
#include "widget_test_support.h"

namespace {

constexpr auto kPatience = std::chrono::seconds(60);  // a guard against a hung test only

Bytes Joined(const std::vector<Bytes>& messages) {
  Bytes all;
  for (const Bytes& m : messages) all.insert(all.end(), m.begin(), m.end());
  return all;
}

class ReceiveJackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    instrument = JackInstrument::Connect("pwrec-" + std::to_string(getpid()));
    if (!instrument) {
      if (JackServerExpected()) FAIL() << "JACK_DEFAULT_SERVER is set but no JACK server answers";
      GTEST_SKIP() << "no JACK server: set JACK_DEFAULT_SERVER and start jackd to run this test";
    }
    MidiSelectBackend(MidiBackendKind::Jack);
    auto system = CurrentMidiSystem();
    const int out = DeviceNamed(system->outputs, instrument->InputPortName());
    const int in = DeviceNamed(system->inputs, instrument->OutputPortName());
    ASSERT_GE(out, 0);
    ASSERT_GE(in, 0);
    rig = std::make_unique<ReceiveWindowFixture>(static_cast<std::uint16_t>(out),
                                                 static_cast<std::uint16_t>(in));
  }
  void TearDown() override {
    rig.reset();
    DispatchPostedMessages();
    MidiSelectBackend(MidiBackendKind::Loopback);
  }

  // Runs the program's messages until Done holds; false when the patience ran out.
  static bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      DispatchPostedMessages();
      std::this_thread::yield();
    }
    return true;
  }
  // Lets the wire go quiet: what is under way arrives and is handled.
  static void Settle() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (std::chrono::steady_clock::now() < until) {
      DispatchPostedMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  bool Complete() const { return rig->form->Create->Visible() && rig->form->Update->Visible(); }
  int Count(TLabel* label) const { return std::stoi(label->Caption()); }

  // "&Create new bank", then the new bank as a SysEx file, as "As SysEx file" writes it.
  Bytes CreateAndWrite(const TSET& type) {
    int slot = 1;  // the slot the new bank will take
    while (slot <= kBankWindowSlots && BankWindowTable[slot]) ++slot;
    rig->form->CreateClick(rig->form->Create);
    EXPECT_FALSE(rig->form->Visible());
    BankWindow* made = slot <= kBankWindowSlots ? BankWindowTable[slot] : nullptr;
    if (!made) return {};
    const auto file = std::filesystem::temp_directory_path() / ("pwrec-" + std::to_string(getpid()) + ".syx");
    MessageChain chain = BuildBankDump(type, made->SoundList.get(), type.SoundTemplate,
                                       type.SysExFileWithPreamble(), type.SysExFileWithBeforeSound(),
                                       type.SysExFileWithAfterSound(), type.SysExFileWithTrailer());
    WriteSysExFile(type, file.string(), chain.get());
    std::ifstream written(file, std::ios::binary);
    Bytes bytes{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
    std::filesystem::remove(file);
    return bytes;
  }
  std::unique_ptr<JackInstrument> instrument;
  std::unique_ptr<ReceiveWindowFixture> rig;
};

TEST_F(ReceiveJackTest, Mode0TheDx7AnswersItsCartridgeRequest) {
  const TSET& type = ShippedType("Yamaha DX7 32 voices");
  const Bytes dump = SysExFixtureBytes("yamaha-dx7-rom2b.syx");
  ASSERT_EQ(dump.size(), 4104u);
  instrument->Play({{"F0432c09F7", {dump}}});  // the DX7's bulk dump request
  TFRec& f = rig->Open(type);
  f.SendRQ1Click(f.SendRQ1);
  ASSERT_TRUE(PumpUntil([&] { return Complete(); }));
  EXPECT_EQ(Count(f.Ok), 1);
  EXPECT_EQ(Count(f.Sounds), 32);
  SoundNode* first = const_cast<SoundNode*>(f.Receiving()->ReceivedList());
  EXPECT_EQ(GetSoundName(*SoundAt(first, 0)), "SYN-LEAD 2");
  EXPECT_EQ(GetSoundName(*SoundAt(first, 4)), "SYN-CLAV 1");
  EXPECT_EQ(CreateAndWrite(type), dump);
}

TEST_F(ReceiveJackTest, Mode1TheProphetAnswersEachOfItsProgramRequests) {
  const TSET& type = ShippedType("DSI Prophet '08 programs");
  const std::vector<Bytes> programs = SplitSysExMessages(SysExFixtureBytes("dsi-prophet08-programs.syx"));
  ASSERT_EQ(programs.size(), 256u);
  std::vector<InstrumentStep> script;
  for (const Bytes& program : programs)  // Request Program Dump: F0 01 23 05 bank program F7
    script.push_back({"F0012305" + HexPairs({program[4], program[5]}) + "F7", {program}});
  instrument->Play(script);
  TFRec& f = rig->Open(type);
  f.SendRQ1Click(f.SendRQ1);
  ASSERT_TRUE(PumpUntil([&] { return Complete(); })) << instrument->StepsPlayed() << " steps played";
  EXPECT_EQ(Count(f.Ok), 256);
  EXPECT_EQ(instrument->StepsPlayed(), 256u);
  EXPECT_EQ(CreateAndWrite(type), Joined(programs));
}

TEST_F(ReceiveJackTest, Mode2TheD50AnswersEachOfItsDataRequests) {
  const TSET& type = ShippedType("Roland D-50 patches");
  const std::vector<Bytes> dump = SplitSysExMessages(SysExFixtureBytes("roland-d50-testbank.syx"));
  ASSERT_EQ(dump.size(), 448u);
  std::vector<InstrumentStep> script;
  for (const Bytes& message : dump)  // RQ1 of the message's address, 64 bytes
    script.push_back({"F0410c1411" + HexPairs({message[5], message[6], message[7]}) + "000040", {message}});
  instrument->Play(script);
  TFRec& f = rig->Open(type);
  f.SendRQ1Click(f.SendRQ1);
  ASSERT_TRUE(PumpUntil([&] { return Complete(); })) << instrument->StepsPlayed() << " steps played";
  EXPECT_EQ(Count(f.Ok), 448);
  EXPECT_EQ(CreateAndWrite(type), Joined(dump));
}

// The test type's bank: 56 bytes in messages of 16, 16, 16 and 8.
std::vector<Bytes> StreamDump(const TSET& type) {
  SoundList bank = NewSoundList(type);
  std::uint8_t value = 1;
  for (SoundNode* n = bank.get(); n; n = n->Next.get()) {
    n->Empty = 0;
    for (auto& b : n->Data) b = value++ & 0x7F;
  }
  MessageChain chain = BuildBankDump(type, bank.get(), type.SoundTemplate, false, false, false, false);
  const std::string file = SysExFileBytes(chain.get());
  return SplitSysExMessages(Bytes(file.begin(), file.end()));
}

TEST_F(ReceiveJackTest, Mode3TheStreamArrivesInGroupMessagesWithAShortLastOne) {
  const TSET& type = ReceiveTestType("Receive stream");
  const std::vector<Bytes> dump = StreamDump(type);
  ASSERT_EQ(dump.size(), 4u);
  ASSERT_EQ(dump.back().size(), 4u + 8u + 1u) << "the last message is short";
  std::vector<InstrumentStep> script;
  for (const Bytes& message : dump) script.push_back({"F07D4c" + HexPairs({message[3]}) + "F7", {message}});
  instrument->Play(script);
  TFRec& f = rig->Open(type);
  f.SendRQ1Click(f.SendRQ1);
  ASSERT_TRUE(PumpUntil([&] { return Complete(); }));
  EXPECT_EQ(Count(f.Ok), 4);
  EXPECT_EQ(CreateAndWrite(type), Joined(dump));
}

TEST_F(ReceiveJackTest, AHandshakeInstrumentSendsEachMessageOnlyAfterOurReply) {
  const TSET& type = ReceiveTestType("Receive handshake");
  const std::vector<Bytes> dump{HexBytes("F07D300001020304F7"), HexBytes("F07D300105060708F7"),
                                HexBytes("F07D3002090A0B0CF7")};
  const Bytes acknowledge = HexBytes("F07D2001F7");
  instrument->Play({{"F07D2c01F7", {acknowledge, dump[0]}},  // the preamble starts the dump
                    {"F07D6cF7", {dump[1]}},
                    {"F07D6cF7", {dump[2]}},
                    {"F07D6cF7", {}}});
  TFRec& f = rig->Open(type);
  f.SendModeClick(f.SendMode);
  ASSERT_TRUE(PumpUntil([&] { return Complete() && instrument->StepsPlayed() == 4; }));
  Settle();
  EXPECT_EQ(Count(f.Rec), 4) << "the acknowledgement is received";
  EXPECT_EQ(Count(f.Ok), 3) << "but not accepted";
  EXPECT_EQ(instrument->CountReceived("F07D6cF7"), static_cast<std::size_t>(Count(f.Wok)));
  EXPECT_EQ(CreateAndWrite(type), Joined(dump));
}

TEST_F(ReceiveJackTest, RealTimeBytesInsideAndBetweenTheDumpsPiecesChangeNothing) {
  const TSET& type = ShippedType("Yamaha DX7 32 voices");
  const Bytes dump = SysExFixtureBytes("yamaha-dx7-rom2b.syx");
  std::vector<Bytes> events;
  for (std::size_t at = 0; at < dump.size(); at += 1000) {
    Bytes piece(dump.begin() + static_cast<std::ptrdiff_t>(at),
                dump.begin() + static_cast<std::ptrdiff_t>(std::min(at + 1000, dump.size())));
    piece.insert(piece.begin() + static_cast<std::ptrdiff_t>(piece.size() / 2), 0xF8);  // clock inside
    events.push_back(piece);
    events.push_back({0xFE});  // active sensing between the pieces
  }
  TFRec& f = rig->Open(type);
  instrument->SendEvents(events);
  ASSERT_TRUE(PumpUntil([&] { return Complete(); }));
  EXPECT_EQ(Count(f.Rec), 1);
  EXPECT_EQ(CreateAndWrite(type), dump);
}

TEST_F(ReceiveJackTest, ADumpThatStopsHalfwayLeavesTheButtonsHiddenUntilAWholeOneAfterReset) {
  const TSET& type = ShippedType("Roland D-50 patches");
  const std::vector<Bytes> dump = SplitSysExMessages(SysExFixtureBytes("roland-d50-testbank.syx"));
  TFRec& f = rig->Open(type);
  instrument->SetEventsPerCycle(2);  // leaves the input buffers room
  instrument->Send({dump.begin(), dump.begin() + 100});
  ASSERT_TRUE(PumpUntil([&] { return Count(f.Ok) == 100; }));
  Settle();
  EXPECT_FALSE(Complete());
  EXPECT_TRUE(f.Out->Visible());

  f.ResetClick(f.Reset);
  EXPECT_EQ(Count(f.Ok), 0);
  instrument->Send(dump);
  ASSERT_TRUE(PumpUntil([&] { return Complete(); }));
  EXPECT_EQ(CreateAndWrite(type), Joined(dump));
}

TEST_F(ReceiveJackTest, AWrongChecksumIsStoredAsItCame) {
  const TSET& type = ShippedType("Yamaha DX7 32 voices");
  Bytes dump = SysExFixtureBytes("yamaha-dx7-rom2b.syx");
  const Bytes right = dump;
  dump[dump.size() - 2] ^= 0x55;  // the checksum byte
  TFRec& f = rig->Open(type);
  instrument->Send({dump});
  ASSERT_TRUE(PumpUntil([&] { return Complete(); }));
  EXPECT_EQ(Count(f.Sounds), 32);
  EXPECT_EQ(CreateAndWrite(type), right) << "the sounds are the ones sent; our file has the right checksum";
}

TEST_F(ReceiveJackTest, AnotherInstrumentsDumpNeverMatches) {
  const TSET& type = ShippedType("Yamaha DX7 32 voices");
  const std::vector<Bytes> d50 = SplitSysExMessages(SysExFixtureBytes("roland-d50-testbank.syx"));
  TFRec& f = rig->Open(type);
  instrument->SetEventsPerCycle(2);
  instrument->Send({d50.begin(), d50.begin() + 40});
  ASSERT_TRUE(PumpUntil([&] { return Count(f.Rec) == 40; }));
  Settle();
  EXPECT_EQ(Count(f.Ok), 0);
  EXPECT_FALSE(Complete());
}

TEST_F(ReceiveJackTest, UpdateReplacesTheCallingBankAndEightOpenWindowsStopCreate) {
  const TSET& type = ShippedType("Yamaha DX7 32 voices");
  const Bytes dump = SysExFixtureBytes("yamaha-dx7-rom2b.syx");
  BankWindow* calling = rig->NewBank(type);
  for (int i = 1; i < kBankWindowSlots; ++i) rig->NewBank(type);
  TFRec& f = rig->Open(type, calling);
  instrument->Send({dump});
  ASSERT_TRUE(PumpUntil([&] { return Complete(); }));
  f.CreateClick(f.Create);
  EXPECT_TRUE(f.Visible()) << "eight bank windows are open";
  f.UpdateClick(f.Update);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(calling->Modified, 1);
  MessageChain chain =
      BuildBankDump(type, calling->SoundList.get(), type.SoundTemplate, false, false, false, false);
  const std::string bytes = SysExFileBytes(chain.get());
  EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), dump);
}

}  // namespace
