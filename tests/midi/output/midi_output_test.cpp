// The output port over the deterministic loopback: what reaches the wire, what the trace shows,
// and that no buffer outlives its message on any path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "midi/output/TMidiOutput.h"
#include "midi/shared/shared_memory.h"
#include "platform/mmsystem/backend.h"
#include "platform/mmsystem/loopback.h"
#include "tests/midi/support/port_test_support.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Wire = std::vector<Bytes>;

using MidiOutputTest = LoopbackPortTest<TMidiOutput>;

// The channel counts from 1 and replaces the low four bits of the status, as (channel - 1) & 0x0F.
// Channel 0 therefore gives 15, so 0x90 goes out as 0x9F, and channel 17 gives 0, so 0xB5 goes out
// as 0xB0.
TEST_F(MidiOutputTest, ShortMessagesKeepTheirKindOnEveryChannel) {
  struct Case {
    std::uint8_t status, channel, data1, data2;
    Bytes wire;
    std::string trace;
  };
  const Case cases[] = {
      {0x90, 1, 0x45, 0x7F, {0x90, 0x45, 0x7F}, "O. Event 90 45 7F"},
      {0x93, 2, 0x45, 0x7F, {0x91, 0x45, 0x7F}, "O. Event 91 45 7F"},  // the status's channel is replaced
      {0x80, 16, 0x3C, 0x40, {0x8F, 0x3C, 0x40}, "O. Event 8F 3C 40"},
      {0x90, 0, 0x3C, 0x40, {0x9F, 0x3C, 0x40}, "O. Event 9F 3C 40"},  // wraps, no carry into the kind
      {0x80, 0, 0x3C, 0x00, {0x8F, 0x3C, 0x00}, "O. Event 8F 3C 00"},
      {0x90, 17, 0x3C, 0x40, {0x90, 0x3C, 0x40}, "O. Event 90 3C 40"},
      {0xB5, 17, 0x7B, 0x00, {0xB0, 0x7B, 0x00}, "O. Event B0 7B 00"},  // all notes off
  };
  // The port is made on first use, so touching it here keeps its opening out of the first case's
  // trace.
  Port();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "status " << int(c.status) << " channel " << int(c.channel));
    TraceRecorder trace;
    Port().SendShort(c.status, c.channel, c.data1, c.data2);
    // Taking the wire also runs the pending callbacks, so the trace compared next shows that a
    // short message adds no further line after it was sent.
    EXPECT_EQ(TakeWire(), Wire{c.wire});
    EXPECT_EQ(trace.Take(), std::vector<std::string>{c.trace});
  }
}

// The text is read two digits to a byte. A lone "F" makes no byte and sends nothing, while "F07"
// sends just F0. A bad pair raises before anything is handed over, even when good pairs stand in
// front of it.
TEST_F(MidiOutputTest, HexStrings) {
  std::string longest = "F0";
  for (int i = 1; i <= 125; ++i) longest += "01";
  longest += "F7";  // 254 digits: 127 bytes
  Bytes longestBytes{0xF0};
  longestBytes.insert(longestBytes.end(), 125, 0x01);
  longestBytes.push_back(0xF7);
  struct Case {
    std::string text;
    std::vector<std::string> sysexLines;  // the trace of what was handed over
    bool raises;
  };
  const Case cases[] = {
      {"", {}, false},
      {"F", {}, false},
      {"F0", {"O. SysEx {1} F0"}, false},
      {"f0", {"O. SysEx {1} F0"}, false},
      {"F07", {"O. SysEx {1} F0"}, false},  // the odd last digit is ignored
      {"G0", {}, true},
      {"F0G0", {}, true},  // nothing of the text goes out
  };
  Port();
  for (const Case& c : cases) {
    SCOPED_TRACE("text '" + c.text + "'");
    TraceRecorder trace;
    if (c.raises) {
      EXPECT_THROW(Port().SendHexString(c.text), EConvertError);
    } else {
      Port().SendHexString(c.text);
    }
    // The trace also holds the lines for preparing and unpreparing headers, so only the SysEx
    // lines are compared.
    std::vector<std::string> sysex;
    for (const std::string& line : trace.Lines())
      if (line.starts_with("O. SysEx")) sysex.push_back(line);
    EXPECT_EQ(sysex, c.sysexLines);
    // Just the cases that send nothing are checked here. A sent buffer stays in flight until its
    // done notice is delivered, which happens in TakeWire below.
    if (c.sysexLines.empty()) {
      EXPECT_EQ(Port().BuffersInFlight(), 0u);
    }
    Port().SendHexString("F7");  // ends an F0 on the wire so the cases stay apart
    TakeWire();
  }
  Port().SendHexString(longest);
  EXPECT_EQ(TakeWire(), Wire{longestBytes});
}

TEST_F(MidiOutputTest, MovingAnOpenPortTracesEachStep) {
  Port();
  ASSERT_FALSE(Port().Closed());
  TraceRecorder trace;
  Port().SetDeviceID(0);
  EXPECT_TRUE(trace.Lines().empty()) << "the same number changes nothing";
  // A real move must reset and close the old device before the number changes, and open the new
  // one last.
  Port().SetDeviceID(1);
  EXPECT_EQ(trace.Take(),
            (std::vector<std::string>{"O. Reset", "O. Close", "O. Device Id from 0 to 1", "O. Open"}));
  Port().SendShort(0x90, 1, 0x40, 0x40);
  EXPECT_EQ(TakeWire(1), (Wire{{0x90, 0x40, 0x40}}));
  // TakeWire(1) has already delivered everything pending, so device 0 can be read directly; a
  // message there would mean the port still used its old device.
  EXPECT_TRUE(LoopbackTakeWire(0).empty());
}

TEST_F(MidiOutputTest, APortWhoseOpenFailedTriesAgain) {
  // The count of 2 covers the open in the constructor and the retry in the first SendShort. The
  // second SendShort is the third attempt and gets through.
  LoopbackFail(MidiCall::OutOpen, MMSYSERR_ALLOCATED, 2);
  TraceRecorder trace;
  Port();  // the failure is silent
  EXPECT_TRUE(Port().Closed());
  EXPECT_EQ(Port().Error(), MMSYSERR_ALLOCATED);
  EXPECT_TRUE(trace.Lines().empty());
  // EXPECT_THROW checks the type alone; the error is caught by hand so that its text can be
  // compared too.
  try {
    Port().SendShort(0x90, 1, 0x40, 0x40);  // tries once more, and fails
    ADD_FAILURE() << "a send through a port that cannot open raised nothing";
  } catch (const EmidioutputError& e) {
    EXPECT_EQ(std::string(e.what()), TMidiOutput::ErrorText(MMSYSERR_ALLOCATED));
  }
  Port().SendShort(0x90, 1, 0x40, 0x40);  // the device is free now
  EXPECT_FALSE(Port().Closed());
  EXPECT_EQ(TakeWire(), (Wire{{0x90, 0x40, 0x40}}));
}

// The single failure is used up by the constructor. The port still wants to be open, so moving it
// opens device 1, and the trace has no reset or close because there was no open device to leave.
TEST_F(MidiOutputTest, MovingAPortWhoseOpenFailedTriesTheNewDevice) {
  LoopbackFail(MidiCall::OutOpen, MMSYSERR_ALLOCATED, 1);
  Port();
  ASSERT_TRUE(Port().Closed());
  TraceRecorder trace;
  Port().SetDeviceID(1);
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"O. Device Id from 0 to 1", "O. Open"}));
  EXPECT_FALSE(Port().Closed());
}

// Close marks the port as closed on purpose, unlike a failed open: moving it changes the number
// but opens nothing, and a send raises instead of trying to open again.
TEST_F(MidiOutputTest, AClosedPortStaysClosedWhenMoved) {
  Port().Close();
  TraceRecorder trace;
  Port().SetDeviceID(1);
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"O. Device Id from 0 to 1"}));
  EXPECT_TRUE(Port().Closed());
  EXPECT_THROW(Port().SendShort(0x90, 1, 0x40, 0x40), EmidioutputError);
  Port().SetDeviceID(-1);  // fails to open, silently, once opened on purpose
  Port().Open();
  EXPECT_TRUE(Port().Closed());
}

// The two failures come at different depths. A failing prepare leaves no trace at all, while a
// failing long message comes after both lines were written. In either case the error must reach
// the caller with the buffer already freed, since no done notice will come for it.
TEST_F(MidiOutputTest, FailedLongMessagesFreeTheirBuffers) {
  struct Case {
    MidiCall call;
    std::vector<std::string> trace;
  };
  const Case cases[] = {
      {MidiCall::OutPrepareHeader, {}},
      {MidiCall::OutLongMsg, {"O. PrepareHeader", "O. SysEx {2} F0 F7"}},
  };
  Port();
  // Counted with the port open, so whatever the open port itself holds belongs to the baseline and
  // only a leaked message buffer can change the number.
  const std::size_t openBlocks = SharedBlocksInUse();
  for (const Case& c : cases) {
    TraceRecorder trace;
    LoopbackFail(c.call, MMSYSERR_NOMEM, 1);
    try {
      Port().SendHexString("F0F7");
      ADD_FAILURE() << "no error raised";
    } catch (const EmidioutputError& e) {
      EXPECT_EQ(std::string(e.what()), TMidiOutput::ErrorText(MMSYSERR_NOMEM));
    }
    EXPECT_EQ(trace.Take(), c.trace);
    EXPECT_EQ(Port().BuffersInFlight(), 0u);
    EXPECT_EQ(SharedBlocksInUse(), openBlocks);
    EXPECT_TRUE(TakeWire().empty());
  }
}

// A buffer is released by its done notice and not by Close, so the port must still handle notices
// once its device is closed. That is why the unprepare line comes after the close line.
TEST_F(MidiOutputTest, DoneNoticesAfterACloseReleaseTheirBuffers) {
  Port().SendHexString("F04110F7");
  TraceRecorder trace;
  Port().Close();  // the reset returns the buffer; its notice waits
  EXPECT_EQ(Port().BuffersInFlight(), 1u);
  DeliverAll();
  EXPECT_EQ(Port().BuffersInFlight(), 0u);
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"O. Reset", "O. Close", "O. UnPrepareHeader"}));
}

TEST_F(MidiOutputTest, DestroyingAPortWithNoticesWaitingFreesEverything) {
  Port().SendHexString("F04110F7");
  Port().SendHexString("F04111F7");
  // Both messages still wait for their done notices here, so the destructor has to deal with two
  // buffers in flight.
  port.reset();  // TearDown checks that no block is left
}

// A failing reset makes Close raise before the device is closed, so the port stays open and
// usable. That one failure is then used up, and the destructor's own reset and close both succeed
// and are traced.
TEST_F(MidiOutputTest, DestroyClosesThePortEvenAfterAFailingReset) {
  Port();
  LoopbackFail(MidiCall::OutReset, MMSYSERR_ERROR, 1);
  EXPECT_THROW(Port().Close(), EmidioutputError);
  EXPECT_FALSE(Port().Closed()) << "a failing reset leaves the port open";
  TraceRecorder trace;
  port.reset();
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"O. Reset", "O. Close"}));
}

// A number the system has no text for gets a fixed sentence instead of an empty string or an
// error.
TEST_F(MidiOutputTest, UnknownErrorCodes) {
  EXPECT_EQ(TMidiOutput::ErrorText(12345), "Specified error number is out of range");
  EXPECT_NE(TMidiOutput::ErrorText(MMSYSERR_INVALHANDLE), "Specified error number is out of range");
}

}  // namespace
