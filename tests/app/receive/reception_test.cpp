// The reception without a window: what each dump mode stores where, what is counted, answered and
// requested, and that bad input from the wire stores nothing it should not. Answers go out through
// a real output port on the loopback, so the wire shows what an instrument would get.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/receive/reception.h"
#include "app/receive/reception_port.h"
#include "core/banktype/TSET.h"
#include "core/sounds/sound_list.h"
#include "midi/output/TMidiOutput.h"
#include "platform/classlib/base/exceptions.h"
#include "receive_test_types.h"
#include "tests/midi/support/port_test_support.h"

namespace {

// A dump message of the test types: F0 7D, kind and channel, address, the payload, F7.
Bytes Message(const std::string& head, const Bytes& payload) {
  Bytes bytes = HexBytes(head);
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  bytes.push_back(0xF7);
  return bytes;
}
Bytes Fill(std::size_t n, std::uint8_t value) {
  return Bytes(n, value);
}
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

struct SlotCheck {
  int Slot;
  std::size_t Offset;
  Bytes Expected;
};

class ReceptionTest : public LoopbackPortTest<TMidiOutput> {
 protected:
  // Receives each message in turn; an error raised by the handler is kept, not thrown.
  void ReceiveAll(Reception& reception, const TSET& type, const std::vector<Bytes>& messages) {
    PortReceptionOutput output(Port(), type, 0);
    for (const Bytes& m : messages) {
      try {
        reception.Receive(m, &output);
      } catch (const std::exception& e) {
        errors.push_back(e.what());
      }
    }
  }
  static Bytes SlotBytes(const Reception& reception, int slot, std::size_t offset, std::size_t n) {
    const SoundNode* node = SoundAt(const_cast<SoundNode*>(reception.ReceivedList()), slot);
    if (!node || node->Data.size() < offset + n) return {};
    return {node->Data.begin() + static_cast<std::ptrdiff_t>(offset),
            node->Data.begin() + static_cast<std::ptrdiff_t>(offset + n)};
  }
  std::vector<std::string> errors;
};

TEST_F(ReceptionTest, EachDumpModeStoresItsMessagesWhereTheBankHoldsThem) {
  struct Case {
    const char* type;
    std::vector<Bytes> messages;
    int wok;
    int completeAfter;  // messages after which the sounds count first reached the bank's size
    int sounds;
    bool waitingAtEnd;
    std::vector<SlotCheck> slots;
  };
  const Bytes bank = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<Case> cases{
      {"Receive whole bank",
       {Message("F07D00", bank)},
       1,
       1,
       2,
       false,
       {{0, 0, {1, 2, 3, 4}}, {1, 0, {5, 6, 7, 8}}}},
      // A fourth matching message fills slot 1 again, and the count goes on.
      {"Receive sounds",
       {Message("F07D3000", Fill(4, 0x11)), Message("F07D3001", Fill(4, 0x22)),
        Message("F07D3002", Fill(4, 0x33)), Message("F07D3000", Fill(4, 0x44))},
       3,
       3,
       4,
       false,
       {{0, 0, Fill(4, 0x44)}, {1, 0, Fill(4, 0x22)}, {2, 0, Fill(4, 0x33)}}},
      {"Receive groups 64 32",
       {Message("F07D5000", Fill(64, 1)), Message("F07D5001", Fill(64, 2)), Message("F07D5002", Fill(32, 3)),
        Message("F07D5003", Fill(64, 4)), Message("F07D5004", Fill(64, 5)), Message("F07D5005", Fill(32, 6))},
       6,
       6,
       2,
       true,
       {{0, 0, Fill(64, 1)}, {0, 64, Fill(64, 2)}, {0, 128, Fill(32, 3)}, {1, 128, Fill(32, 6)}}},
      {"Receive groups 10 20 30",
       {Message("F07D5000", Fill(10, 1)), Message("F07D5001", Fill(20, 2)), Message("F07D5002", Fill(30, 3))},
       6,
       -1,
       1,
       false,
       {{0, 0, Fill(10, 1)}, {0, 10, Fill(20, 2)}, {0, 30, Fill(30, 3)}}},
      // The stream of 56 bytes arrives as 16, 16, 16 and 8; a fifth message is only counted.
      {"Receive stream",
       {Message("F07D7000", Fill(16, 1)), Message("F07D7010", Fill(16, 2)), Message("F07D7020", Fill(16, 3)),
        Message("F07D7030", Fill(8, 4)), Message("F07D7000", Fill(16, 9))},
       4,
       4,
       2,
       false,
       {{0, 0, Concat({Fill(16, 1), Fill(12, 2)})}, {1, 0, Concat({Fill(4, 2), Fill(16, 3), Fill(8, 4)})}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const TSET& type = ReceiveTestType(c.type);
    Reception reception(type);
    EXPECT_EQ(ExpectedMessages(type), c.wok);
    int completeAfter = -1;
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
      ReceiveAll(reception, type, {c.messages[i]});
      if (completeAfter < 0 && reception.Complete()) completeAfter = static_cast<int>(i + 1);
    }
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(completeAfter, c.completeAfter);
    EXPECT_EQ(reception.ReceivedCount(), static_cast<int>(c.messages.size()));
    EXPECT_EQ(reception.AcceptedCount(), static_cast<int>(c.messages.size()));
    EXPECT_EQ(reception.SoundCount(), c.sounds);
    EXPECT_EQ(reception.Waiting(), c.waitingAtEnd);
    for (const SlotCheck& s : c.slots)
      EXPECT_EQ(SlotBytes(reception, s.Slot, s.Offset, s.Expected.size()), s.Expected)
          << "slot " << s.Slot << " at " << s.Offset;
    EXPECT_TRUE(TakeWire().empty()) << "these types have no reply";
    EXPECT_EQ(reception.StreamBufferSize(), 0) << "no buffer but while a mode-3 bank is arriving";
  }
}

TEST_F(ReceptionTest, OnlyMessagesAfterTheFirstMatchAreAnsweredOnceEach) {
  const TSET& type = ReceiveTestType("Receive handshake");
  Reception reception(type);
  // The instrument's answer to the preamble and a stranger's dump come first.
  ReceiveAll(reception, type,
             {HexBytes("F07D2001F7"), HexBytes("F0430009200001020304F7"), Message("F07D3001", Fill(4, 1))});
  EXPECT_EQ(reception.ReceivedCount(), 3);
  EXPECT_EQ(reception.AcceptedCount(), 0);
  EXPECT_TRUE(TakeWire().empty());
  // Once matched, every message is accepted and answered, whatever it holds.
  ReceiveAll(reception, type,
             {Message("F07D3000", Fill(4, 1)), HexBytes("F07D2001F7"), Message("F07D3002", Fill(4, 3))});
  EXPECT_EQ(reception.AcceptedCount(), 3);
  EXPECT_EQ(TakeWire(), std::vector<Bytes>(3, HexBytes("F07D60F7")));
  EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(ReceptionTest, ARequestOfFiveMessagesSendsOnePartAfterEachAcceptedMessage) {
  const TSET& type = ReceiveTestType("Receive five sounds");
  Reception reception(type);
  EXPECT_EQ(reception.HeaderLength(), 4);
  EXPECT_EQ(reception.TrailerLength(), 1);
  EXPECT_EQ(reception.MidiInFormat(), MidiInFormat());
  EXPECT_EQ(reception.MidiInFormat().Name, "Midi In");
  PortReceptionOutput output(Port(), type, 0);
  const SysExMessage* first = reception.BeginRequest(type.BankRequestTemplate);
  ASSERT_NE(first, nullptr);
  output.SendRequest(*first);  // what the Send button does
  EXPECT_EQ(TakeWire(), std::vector<Bytes>{HexBytes("F07D4000F7")});
  ReceiveAll(reception, type, {HexBytes("F07D20F7")});  // before the match: no request follows
  EXPECT_TRUE(TakeWire().empty());
  for (int i = 0; i < 4; ++i) {
    ReceiveAll(reception, type, {Message("F07D300" + std::to_string(i), {1, 2})});
    EXPECT_EQ(TakeWire(), std::vector<Bytes>{HexBytes("F07D400" + std::to_string(i + 1) + "F7")});
  }
  ReceiveAll(reception, type, {Message("F07D3004", {1, 2}), Message("F07D3000", {1, 2})});
  EXPECT_TRUE(TakeWire().empty()) << "the request is used up";
  EXPECT_FALSE(reception.RequestPending());

  // Dropping the request in the middle (Reset) sends nothing more.
  Reception again(type);
  output.SendRequest(*again.BeginRequest(type.BankRequestTemplate));
  ReceiveAll(again, type, {Message("F07D3000", {1, 2})});
  again.DropRequest();
  ReceiveAll(again, type, {Message("F07D3001", {1, 2})});
  EXPECT_EQ(TakeWire().size(), 2u);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ReceptionTest, BadInputStoresNothingItShouldNotAndTheHandlerAlwaysFinishes) {
  struct Case {
    const char* what;
    const char* type;
    std::vector<Bytes> messages;
    int accepted;
    int sounds;
    std::size_t errors;
    std::vector<SlotCheck> slots;
  };
  Bytes cut = Message("F07D3000", Fill(65535 - 5, 0x55));
  cut.pop_back();  // the port's buffer ended before F7
  const Bytes wholeBank = Message("F07D00", {1, 2, 3, 4, 5, 6, 7, 8});
  const std::vector<Case> cases{
      {"no byte at all", "Receive sounds", {Bytes{}}, 0, 0, 0, {}},
      {"shorter than the header", "Receive sounds", {HexBytes("F07D30")}, 0, 0, 0, {}},
      // Header alone: it matches, is counted, and stores nothing; the next whole one fills slot 0.
      {"shorter than header and trailer",
       "Receive sounds",
       {HexBytes("F07D3000"), HexBytes("F07D3000F7"), Message("F07D3001", {9, 9, 9, 9})},
       3,
       1,
       0,
       {{0, 0, {9, 9, 9, 9}}}},
      {"longer than the template",
       "Receive sounds",
       {Message("F07D3000", Fill(40, 7))},
       1,
       1,
       0,
       {{0, 0, Fill(4, 7)}}},
      {"cut at 65535 bytes", "Receive sounds", {cut}, 1, 1, 0, {{0, 0, Fill(4, 0x55)}}},
      {"a mode-3 total past 65000 bytes",
       "Receive stream",
       {Message("F07D7000", Fill(65000, 1)), Message("F07D7010", Fill(65000, 2)),
        Message("F07D7020", Fill(200, 3)), Message("F07D7030", Fill(8, 4))},
       4,
       2,
       0,
       {}},
      {"all group counts 0",
       "Receive no groups",
       {Message("F07D5000", Fill(8, 1)), Message("F07D5000", Fill(8, 1))},
       2,
       0,
       0,
       {{0, 0, Fill(8, 0)}}},
      // The undecodable payload stores nothing and its error comes after the handler's steps.
      {"a format-2 payload with non-hex bytes",
       "Receive hex sounds",
       {Message("F07D3000", {'Z', 'Z', '1', '1'}), Message("F07D3001", {'A', 'B', '0', '1'})},
       2,
       1,
       1,
       {{0, 0, {0xAB, 0x01}}}},
      {"a later mode-0 message that imports nothing",
       "Receive whole bank",
       {wholeBank, Message("F07D00", {1})},
       2,
       2,
       0,
       {{0, 0, {1, 2, 3, 4}}, {1, 0, {5, 6, 7, 8}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    errors.clear();
    const TSET& type = ReceiveTestType(c.type);
    Reception reception(type);
    ReceiveAll(reception, type, c.messages);
    EXPECT_EQ(reception.ReceivedCount(), static_cast<int>(c.messages.size()));
    EXPECT_EQ(reception.AcceptedCount(), c.accepted);
    EXPECT_EQ(reception.SoundCount(), c.sounds);
    EXPECT_EQ(errors.size(), c.errors);
    for (const SlotCheck& s : c.slots)
      EXPECT_EQ(SlotBytes(reception, s.Slot, s.Offset, s.Expected.size()), s.Expected)
          << "slot " << s.Slot << " at " << s.Offset;
  }
}

TEST_F(ReceptionTest, AFailingStepStillLetsTheNextRequestPartGo) {
  const TSET& type = ReceiveTestType("Receive hex sounds");
  Reception reception(type);
  PortReceptionOutput output(Port(), type, 0);
  output.SendRequest(*reception.BeginRequest("F07D4caF7"));
  TakeWire();
  ReceiveAll(reception, type, {Message("F07D3000", {'Z', 'Z', '1', '1'})});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(TakeWire(), std::vector<Bytes>{HexBytes("F07D4001F7")});
  EXPECT_EQ(SoundAt(const_cast<SoundNode*>(reception.ReceivedList()), 0)->Empty, 1);

  // A port that refuses the reply: the error is raised, and the request still goes on.
  const TSET& handshake = ReceiveTestType("Receive handshake");
  Reception answered(handshake);
  PortReceptionOutput handshakeOutput(Port(), handshake, 0);
  handshakeOutput.SendRequest(*answered.BeginRequest("F07D4caF7"));
  TakeWire();
  errors.clear();
  LoopbackFail(MidiCall::OutLongMsg, MMSYSERR_ERROR);
  ReceiveAll(answered, handshake, {Message("F07D3000", {1, 2, 3, 4})});
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(answered.SoundCount(), 1);
  EXPECT_EQ(TakeWire(), std::vector<Bytes>{HexBytes("F07D4001F7")});
}

}  // namespace
