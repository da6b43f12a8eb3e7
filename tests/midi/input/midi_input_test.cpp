// The input port over the deterministic loopback: which handler gets what, the SysEx buffers'
// way back to the driver on every path, and the port's open and close rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "midi/input/TMidiInput.h"
#include "midi/shared/shared_memory.h"
#include "platform/mmsystem/backend.h"
#include "platform/mmsystem/loopback.h"
#include "tests/midi/support/port_test_support.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kNoteOn = {0x90, 0x45, 0x7F};
const Bytes kSysEx = {0xF0, 0x41, 0x10, 0x16, 0x12, 0x01, 0x02, 0xF7};
const Bytes kOtherSysEx = {0xF0, 0x43, 0x00, 0x09, 0xF7};

struct Received {
  std::vector<Bytes> sysex;
  std::vector<TMidiEvent> shorts;
  int overflows = 0;
};

class MidiInputTest : public LoopbackPortTest<TMidiInput> {
 protected:
  // The port reopened with its own buffer count and ring size.
  void Reopen(std::uint16_t buffers, std::uint16_t capacity = kDefaultRingCapacity) {
    Port().Close();
    Port().SetSysexBufferCount(buffers);
    Port().Capacity = capacity;
    Port().Open();
    ASSERT_FALSE(Port().Closed());
    DeliverAll();  // the notices of the buffers the close returned find nothing
  }
  void ListenForSysEx() {
    Port().OnSysExInput = TSYSEXEVENT([this](const std::uint8_t* data, std::int32_t size) {
      received.sysex.emplace_back(data, data + size);
    });
  }
  void ListenForShort(bool enabled) {
    Port().OnShortInput = TSHORTEVENT([this](const TMidiEvent& event) { received.shorts.push_back(event); });
    Port().ShortInputEnabled = enabled;
  }
  void Inject(const Bytes& bytes, DWORD atMs = 0) { LoopbackInject(0, bytes, atMs); }

  Received received;
};

TEST_F(MidiInputTest, EachHandlerGetsItsKindAndOneItemIsTakenPerNotice) {
  struct Case {
    const char* what;
    bool sysexHandler, shortHandler, shortEnabled;
    std::vector<Bytes> sysex;
    int shorts;
    int left;  // items still queued
  };
  const Case cases[] = {
      {"no handler: items wait", false, false, false, {}, 0, 2},
      {"SysEx only: short messages dropped", true, false, false, {kSysEx}, 0, 0},
      {"short only, disabled: everything dropped", false, true, false, {}, 0, 0},
      {"short only, enabled", false, true, true, {}, 1, 0},
      {"both", true, true, true, {kSysEx}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    port.reset();
    received = {};
    if (c.sysexHandler) ListenForSysEx();
    if (c.shortHandler) ListenForShort(c.shortEnabled);
    LoopbackSetClock(0);
    ASSERT_TRUE(Port().Start());
    Inject(kNoteOn, 5);
    Inject(kSysEx, 7);
    DeliverAll();
    EXPECT_EQ(received.sysex, c.sysex);
    ASSERT_EQ(static_cast<int>(received.shorts.size()), c.shorts);
    if (c.shorts > 0) {
      const TMidiEvent& note = received.shorts[0];
      EXPECT_EQ(note.Status, 0x90);
      EXPECT_EQ(note.Data1, 0x45);
      EXPECT_EQ(note.Data2, 0x7F);
      EXPECT_EQ(note.Time, 5u);
      EXPECT_EQ(note.SysExLength, 0);
    }
    EXPECT_EQ(Port().EventCount(), c.left);
  }
}

TEST_F(MidiInputTest, ItemsLeftWaitingAreTakenOnceAHandlerIsSet) {
  ASSERT_TRUE(Port().Start());
  Inject(kSysEx);
  DeliverAll();
  ASSERT_EQ(Port().EventCount(), 1);
  ListenForSysEx();
  Inject(kNoteOn);  // its notice takes the SysEx waiting
  DeliverAll();
  EXPECT_EQ(received.sysex, std::vector<Bytes>{kSysEx});
  EXPECT_EQ(Port().EventCount(), 1);
}

TEST_F(MidiInputTest, ABufferWithNoByteIsAShortEventWithStatusF0) {
  ListenForSysEx();
  ListenForShort(true);
  ASSERT_TRUE(Port().Start());
  ASSERT_EQ(midiInReset(Port().DeviceHandle()), MMSYSERR_NOERROR);  // every buffer back, empty
  DeliverAll();
  EXPECT_TRUE(received.sysex.empty());
  ASSERT_EQ(received.shorts.size(), kInputSysExBufferCount);
  EXPECT_EQ(received.shorts[0].Status, 0xF0);
  EXPECT_EQ(received.shorts[0].SysExLength, 0);
  ASSERT_TRUE(Port().Start());
  Inject(kSysEx);  // and every buffer went back to the driver
  DeliverAll();
  EXPECT_EQ(received.sysex, std::vector<Bytes>{kSysEx});
}

TEST_F(MidiInputTest, ReadingTracesTheEventAndTheBufferHandedBack) {
  Reopen(1);
  ListenForSysEx();
  ListenForShort(true);
  ASSERT_TRUE(Port().Start());
  TraceRecorder trace;
  Inject(kNoteOn);
  Inject(kSysEx);
  DeliverAll();
  EXPECT_EQ(trace.Take(),
            (std::vector<std::string>{"I. Event 90 45 7F", "I. SysEx {8} F0 41 10 16 12 01 02 F7",
                                      "I. PrepareHeader", "I. AddBuffer"}));
}

TEST_F(MidiInputTest, AnOverLongSysExIsCutAndTheNextOneArrivesWhole) {
  ListenForSysEx();
  ASSERT_TRUE(Port().Start());
  Bytes huge(70000, 0x11);
  huge.front() = 0xF0;
  huge.back() = 0xF7;
  TraceRecorder trace;
  Inject(huge);
  Inject(kSysEx);
  DeliverAll();
  ASSERT_EQ(received.sysex.size(), 2u);
  EXPECT_EQ(received.sysex[0], Bytes(huge.begin(), huge.begin() + 65535));
  EXPECT_EQ(received.sysex[1], kSysEx);
  EXPECT_EQ(trace.Lines().front().substr(0, 26), "I. SysEx {65535} F0 11 11 ");
}

TEST_F(MidiInputTest, AReceiveClosedWhileANoticeWaitsDoesNotStopTheNext) {
  Reopen(1);  // the only buffer is the one the waiting item holds
  ListenForSysEx();
  ASSERT_TRUE(Port().Start());
  Inject(kSysEx);
  LoopbackPump();  // queued and posted, not yet handled
  Port().Stop();
  Port().OnSysExInput = nullptr;  // the receive window closes
  DeliverAll();
  EXPECT_TRUE(received.sysex.empty());

  ListenForSysEx();
  ASSERT_TRUE(Port().Start());
  Inject(kOtherSysEx);
  DeliverAll();
  EXPECT_EQ(received.sysex, std::vector<Bytes>{kOtherSysEx}) << "the old item is dropped, its buffer back";
}

TEST_F(MidiInputTest, StopKeepsTheBuffersAndDropsAHalfReceivedSysEx) {
  Reopen(1);
  ListenForSysEx();
  ASSERT_TRUE(Port().Start());
  Inject({0xF0, 0x41, 0x10});
  DeliverAll();
  Port().Stop();
  ASSERT_TRUE(Port().Start());
  Inject(kSysEx);
  DeliverAll();
  EXPECT_EQ(received.sysex, std::vector<Bytes>{kSysEx});
}

TEST_F(MidiInputTest, AFullRingHandsTheLostBufferBack) {
  Reopen(1, 2);
  ListenForSysEx();
  Port().OnOverflow = TNotifyEvent([this](TObject* sender) {
    EXPECT_EQ(sender, port.get());
    ++received.overflows;
  });
  ASSERT_TRUE(Port().Start());
  Inject(kNoteOn);
  Inject(kNoteOn);
  Inject(kSysEx);  // the ring is full: the notice and the buffer are lost
  LoopbackPump();
  TraceRecorder trace;
  DeliverAll();
  EXPECT_EQ(received.overflows, 1);
  EXPECT_TRUE(received.sysex.empty());
  EXPECT_EQ(trace.Count("I. AddBuffer"), 1);

  Inject(kOtherSysEx);
  DeliverAll();
  EXPECT_EQ(received.sysex, std::vector<Bytes>{kOtherSysEx});
}

TEST_F(MidiInputTest, AFullRingLeavesTheBufferThatAQueuedItemHolds) {
  Reopen(1, 2);
  ListenForSysEx();
  ASSERT_TRUE(Port().Start());
  Inject(kSysEx);
  LoopbackPump();  // the buffer's item is queued
  // A full-ring notice arriving now finds the buffer held by the item and leaves it.
  Inject(kNoteOn);
  Inject(kNoteOn);  // full: this notice is lost
  DeliverAll();
  EXPECT_EQ(received.sysex, std::vector<Bytes>{kSysEx});
}

TEST_F(MidiInputTest, MovingAnOpenPortTracesEachStep) {
  Reopen(1);
  TraceRecorder trace;
  Port().SetDeviceID(0);
  EXPECT_TRUE(trace.Lines().empty());
  Port().SetDeviceID(1);
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"I. Reset", "I. UnPrepareHeader", "I. Close",
                                                    "I. Device Id from 0 to 1", "I. Open", "I. PrepareHeader",
                                                    "I. AddBuffer"}));
  ListenForSysEx();
  ASSERT_TRUE(Port().Start());
  LoopbackInject(1, kSysEx, 0);
  DeliverAll();
  EXPECT_EQ(received.sysex, std::vector<Bytes>{kSysEx});
}

TEST_F(MidiInputTest, ARefusedDeviceNumberLeavesThePortAsItWas) {
  Port();
  try {
    Port().SetDeviceID(2);
    ADD_FAILURE() << "device 2 of 2 was accepted";
  } catch (const EMidiInputError& e) {
    EXPECT_EQ(std::string(e.what()), "Invalid device ID");
  }
  EXPECT_EQ(Port().DeviceID(), 0);
  EXPECT_FALSE(Port().Closed());
}

TEST_F(MidiInputTest, APortWhoseOpenFailedRaisesAtStartAndTriesAgain) {
  LoopbackFail(MidiCall::InOpen, MMSYSERR_ALLOCATED, 2);
  Port();
  EXPECT_TRUE(Port().Closed());
  EXPECT_EQ(Port().Error(), MMSYSERR_ALLOCATED);
  try {
    Port().Start();
    ADD_FAILURE() << "Start on a port that cannot open reported success";
  } catch (const EMidiInputError& e) {
    EXPECT_EQ(std::string(e.what()), TMidiInput::ErrorText(MMSYSERR_ALLOCATED));
  }
  ListenForSysEx();
  ASSERT_TRUE(Port().Start());  // the device is free now
  Inject(kSysEx);
  DeliverAll();
  EXPECT_EQ(received.sysex, std::vector<Bytes>{kSysEx});
}

TEST_F(MidiInputTest, MovingAPortWhoseOpenFailedTriesTheNewDevice) {
  LoopbackFail(MidiCall::InOpen, MMSYSERR_ALLOCATED, 1);
  Port();
  ASSERT_TRUE(Port().Closed());
  Port().SetDeviceID(1);
  EXPECT_FALSE(Port().Closed());
}

TEST_F(MidiInputTest, AClosedPortStaysClosed) {
  Port().Close();
  Port().SetDeviceID(1);
  EXPECT_TRUE(Port().Closed());
  EXPECT_THROW(Port().Start(), EMidiInputError);
  Port().Stop();  // nothing to stop
  EXPECT_EQ(Port().EventCount(), 0);
  EXPECT_EQ(Port().ReadEvent(), nullptr);
}

TEST_F(MidiInputTest, AFailureWhileOpeningClosesTheDeviceBeforeFreeing) {
  struct Case {
    MidiCall call;
  };
  for (const Case& c : {Case{MidiCall::InPrepareHeader}, Case{MidiCall::InAddBuffer}}) {
    port.reset();
    LoopbackFail(c.call, MMSYSERR_NOMEM, 1);
    Port();
    EXPECT_TRUE(Port().Closed());
    EXPECT_EQ(Port().Error(), MMSYSERR_NOMEM);
    EXPECT_EQ(SharedBlocksInUse(), blocksBefore) << "the blocks of the failed open are kept";
    TMidiInput other(nullptr);  // the device was closed again: it opens
    EXPECT_FALSE(other.Closed());
  }
}

TEST_F(MidiInputTest, ChangingBuffersWhileOpenIsRefused) {
  Port();
  try {
    Port().SetSysexBufferSize(100);
    ADD_FAILURE();
  } catch (const EMidiInputError& e) {
    EXPECT_EQ(std::string(e.what()), "Change to SysexBufferSize while device was open");
  }
  try {
    Port().SetSysexBufferCount(2);
    ADD_FAILURE();
  } catch (const EMidiInputError& e) {
    EXPECT_EQ(std::string(e.what()), "Change to SysexBuffercount while device was open");
  }
  EXPECT_EQ(Port().SysexBufferSize(), kInputSysExBufferSize);
}

TEST_F(MidiInputTest, SysExOnlyDropsShortMessagesInTheCallback) {
  Port().SetSysexOnly(true);
  ASSERT_TRUE(Port().Start());
  Inject(kNoteOn);
  Inject(kSysEx);
  DeliverAll();
  EXPECT_EQ(Port().EventCount(), 1);
}

TEST_F(MidiInputTest, CloseDiscardsWaitingItemsAndLateNoticesDoNothing) {
  ListenForSysEx();
  ASSERT_TRUE(Port().Start());
  Inject(kSysEx);
  LoopbackPump();
  Port().Close();
  DeliverAll();
  EXPECT_TRUE(received.sysex.empty());
  EXPECT_EQ(Port().EventCount(), 0);
}

TEST_F(MidiInputTest, DestroyClosesThePortEvenAfterAFailingReset) {
  Port();
  LoopbackFail(MidiCall::InReset, MMSYSERR_ERROR, 1);
  EXPECT_THROW(Port().Close(), EMidiInputError);
  EXPECT_FALSE(Port().Closed()) << "a failing reset leaves the port open";
  port.reset();
  TMidiInput other(nullptr);  // an input opens once: it is free again
  EXPECT_FALSE(other.Closed());
}

TEST_F(MidiInputTest, AFailingHandBackLeavesTheItemToBeReadAgain) {
  Reopen(1);
  ListenForSysEx();
  ASSERT_TRUE(Port().Start());
  std::vector<std::string> errors;
  SetDispatchErrorHandler([&](const std::exception& e) { errors.push_back(e.what()); });
  LoopbackFail(MidiCall::InAddBuffer, MMSYSERR_NOMEM, 1);
  Inject(kSysEx);
  DeliverAll();
  SetDispatchErrorHandler(nullptr);
  EXPECT_EQ(errors, std::vector<std::string>{TMidiInput::ErrorText(MMSYSERR_NOMEM)});
  EXPECT_EQ(Port().EventCount(), 1);
  Inject(kNoteOn);  // the next notice reads it again
  DeliverAll();
  EXPECT_EQ(received.sysex, std::vector<Bytes>{kSysEx});
}

}  // namespace
