// What only the loopback can show: time stamps, injected failures, device counts and names.
#include "platform/mmsystem/loopback.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/mmsystem/backend_select.h"
#include "tests/platform/mmsystem/midi_contract.h"

namespace {

// Runs the MIDI calls against an in-process loopback, where a test decides when traffic moves. A
// test injects raw bytes with a time stamp or sends through an output, calls LoopbackPump, then
// reads the callbacks from the recorder and the sent bytes from LoopbackTakeWire. The fixture
// installs a deterministic loopback again for each test, so ports, clock and pending failures do
// not carry over. The plain tests at the end need no fixture: they cover an empty system, the
// choice of backend and the error texts.
class Loopback : public ::testing::Test {
 protected:
  // Two outputs and two inputs, with the clock at 5000, so that a device started at once has 5000
  // as its time base.
  void SetUp() override {
    LoopbackInstall(LoopbackMode::Deterministic, 2, 2);
    LoopbackSetClock(5000);
  }
  // Opens input 0 with the recorder as its callback and starts it. Pass null when the test needs
  // no SysEx buffer. The checks are EXPECT because gtest's ASSERT macros need a function that
  // returns void, so after a failure the caller still gets a handle, possibly 0.
  HMIDIIN OpenStarted(Buffer* buffer) {
    HMIDIIN h = 0;
    EXPECT_EQ(midiInOpen(&h, 0, recorder.Function(), recorder.Instance(), CALLBACK_FUNCTION),
              MMSYSERR_NOERROR);
    // The buffer is queued before the start, so the first SysEx already finds it.
    if (buffer) {
      EXPECT_EQ(midiInPrepareHeader(h, &buffer->header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
      EXPECT_EQ(midiInAddBuffer(h, &buffer->header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
    }
    EXPECT_EQ(midiInStart(h), MMSYSERR_NOERROR);
    return h;
  }
  CallbackRecorder recorder;
};

TEST_F(Loopback, TimeStampsCountMillisecondsFromStart) {
  Buffer buffer(16);
  HMIDIIN h = OpenStarted(&buffer);
  // Stamps are absolute, while p2 counts from the start: 5250 - 5000 = 250 here, and 6000 - 5000 =
  // 1000 for the SysEx below.
  LoopbackInject(0, {0x90, 0x3C, 0x7F}, 5250);
  LoopbackInject(0, {0xF0, 0x01, 0xF7}, 6000);
  LoopbackPump();
  auto events = recorder.Of(MM_MIM_DATA);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].p2, 250u);
  auto sysex = recorder.Of(MM_MIM_LONGDATA);
  ASSERT_EQ(sysex.size(), 1u);
  EXPECT_EQ(sysex[0].p2, 1000u);
  // Stop and start again: the time base starts over.
  ASSERT_EQ(midiInStop(h), MMSYSERR_NOERROR);
  ASSERT_EQ(midiInStart(h), MMSYSERR_NOERROR);
  LoopbackInject(0, {0x80, 0x3C, 0x00}, 6010);
  LoopbackPump();
  // The second start took 6000, the last stamp seen, as its base, so 6010 gives 10. Had the first
  // base stayed, this would be 1010.
  EXPECT_EQ(recorder.Of(MM_MIM_DATA).back().p2, 10u);
  EXPECT_EQ(midiInClose(h), MMSYSERR_NOERROR);
}

TEST_F(Loopback, OutputKReachesInputK) {
  HMIDIIN in = OpenStarted(nullptr);
  HMIDIOUT out = 0;
  ASSERT_EQ(midiOutOpen(&out, 0, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
  // A short message is packed with its status in the low byte: 0x7F3C90 is 90 3C 7F on the wire.
  ASSERT_EQ(midiOutShortMsg(out, 0x7F3C90), MMSYSERR_NOERROR);
  EXPECT_EQ(recorder.Count(MM_MIM_DATA), 0u);  // nothing moves until pumped
  LoopbackPump();
  ASSERT_EQ(recorder.Count(MM_MIM_DATA), 1u);
  EXPECT_EQ(recorder.Of(MM_MIM_DATA)[0].p1, 0x7F3C90u);
  // The sent bytes are readable on the output's side as well, even though the input has received
  // them.
  EXPECT_EQ(LoopbackTakeWire(0), (std::vector<Bytes>{{0x90, 0x3C, 0x7F}}));
  EXPECT_EQ(midiOutClose(out), MMSYSERR_NOERROR);
  EXPECT_EQ(midiInClose(in), MMSYSERR_NOERROR);
}

// The worker has not reached them yet (nothing is pumped): a short message accepted before a
// reset or close still goes out, in call order; a long one comes back done unsent.
TEST_F(Loopback, ShortMessagesQueuedBeforeResetOrCloseStillGoOut) {
  // The call that ends the queue is a function pointer, so both cases share one body. The long
  // message is queued just for reset, the call that hands waiting buffers back.
  struct Case {
    const char* name;
    bool withLongMessage;
    MMRESULT (*finish)(HMIDIOUT);
  };
  const Case cases[] = {
      {"reset", true, midiOutReset},
      {"close", false, midiOutClose},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A recorder of its own for each case, so the MM_MOM_DONE count starts from zero.
    CallbackRecorder out;
    HMIDIOUT h = 0;
    ASSERT_EQ(midiOutOpen(&h, 0, out.Function(), out.Instance(), CALLBACK_FUNCTION), MMSYSERR_NOERROR);
    Buffer dump(Bytes{0xF0, 0x43, 0xF7});
    ASSERT_EQ(midiOutShortMsg(h, 0x7F3C90), MMSYSERR_NOERROR);
    if (c.withLongMessage) {
      ASSERT_EQ(midiOutPrepareHeader(h, &dump.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
      ASSERT_EQ(midiOutLongMsg(h, &dump.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
    }
    // Status C3 takes one data byte, so the packed value 0x0005C3 goes out as two bytes, C3 05,
    // without the zero above them.
    ASSERT_EQ(midiOutShortMsg(h, 0x0005C3), MMSYSERR_NOERROR);
    ASSERT_EQ(c.finish(h), MMSYSERR_NOERROR);
    // Read before any pump: the finishing call itself sent both short messages. F0 43 F7 is
    // absent, although it was queued between them, and the order of the other two is unchanged.
    EXPECT_EQ(LoopbackTakeWire(0), (std::vector<Bytes>{{0x90, 0x3C, 0x7F}, {0xC3, 0x05}}));
    EXPECT_EQ(out.Count(MM_MOM_DONE), c.withLongMessage ? 1u : 0u);
    LoopbackPump();
    EXPECT_TRUE(LoopbackTakeWire(0).empty());  // nothing goes out twice
    // The close case has already given up its handle.
    if (c.finish != midiOutClose) {
      EXPECT_EQ(midiOutClose(h), MMSYSERR_NOERROR);
    }
  }
}

TEST_F(Loopback, StopDropsAPartialSysExAndKeepsTheBuffer) {
  Buffer buffer(16);
  HMIDIIN h = OpenStarted(&buffer);
  LoopbackInject(0, {0xF0, 0x01, 0x02}, 5001);
  LoopbackPump();
  // The bytes of an unfinished SysEx go straight into the first queued buffer, and no callback
  // comes until the message ends.
  EXPECT_EQ(buffer.header.dwBytesRecorded, 3u);
  ASSERT_EQ(midiInStop(h), MMSYSERR_NOERROR);
  ASSERT_EQ(midiInStop(h), MMSYSERR_NOERROR);  // idempotent
  // Stop sets the count back to 0 but leaves the buffer in the queue, ready to be filled from its
  // first byte.
  EXPECT_EQ(buffer.header.dwBytesRecorded, 0u);
  EXPECT_EQ(buffer.header.dwFlags, MHDR_PREPARED | MHDR_INQUEUE);
  LoopbackInject(0, {0x03, 0xF7}, 5002);  // while stopped: ignored
  ASSERT_EQ(midiInStart(h), MMSYSERR_NOERROR);
  LoopbackInject(0, {0xF0, 0x09, 0xF7}, 5003);
  LoopbackPump();
  auto data = recorder.Of(MM_MIM_LONGDATA);
  ASSERT_EQ(data.size(), 1u);
  // Neither 01 02 from before the stop nor 03 F7 from the stopped time shows up in the message.
  EXPECT_EQ(data[0].data, (Bytes{0xF0, 0x09, 0xF7}));
  EXPECT_EQ(midiInReset(h), MMSYSERR_NOERROR);
  EXPECT_EQ(midiInClose(h), MMSYSERR_NOERROR);
}

TEST_F(Loopback, StrayDataIsReportedAsAnInvalidShortMessage) {
  HMIDIIN h = OpenStarted(nullptr);
  // 0x45 is a data byte with no status before it, so it belongs to no message. The note after it
  // must still be read normally.
  LoopbackInject(0, {0x45, 0x90, 0x3C, 0x7F}, 5001);
  LoopbackPump();
  auto events = recorder.Events();
  ASSERT_EQ(events.size(), 3u);  // open, error, data
  EXPECT_EQ(events[1].msg, MM_MIM_ERROR);
  EXPECT_EQ(events[1].p1, 0x45u);
  EXPECT_EQ(events[2].p1, 0x7F3C90u);
  EXPECT_EQ(midiInClose(h), MMSYSERR_NOERROR);
}

TEST_F(Loopback, AnInjectedFailureIsReturnedAndTouchesNothing) {
  HMIDIOUT out = 0;
  ASSERT_EQ(midiOutOpen(&out, 0, recorder.Function(), recorder.Instance(), CALLBACK_FUNCTION),
            MMSYSERR_NOERROR);
  Buffer buffer(Bytes{0xF0, 0xF7});
  ASSERT_EQ(midiOutPrepareHeader(out, &buffer.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
  // The failure is armed for the next call of this one service; the calls around it work as usual.
  LoopbackFail(MidiCall::OutLongMsg, MMSYSERR_NOMEM);
  EXPECT_EQ(midiOutLongMsg(out, &buffer.header, sizeof(MIDIHDR)), MMSYSERR_NOMEM);
  // The buffer was not marked MHDR_INQUEUE, so the caller can send it again without preparing it
  // anew.
  EXPECT_EQ(buffer.header.dwFlags, MHDR_PREPARED);
  EXPECT_EQ(midiOutLongMsg(out, &buffer.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);  // once only
  // Finishes the long message, so that what the closes below return depends on the injected
  // failures and not on a waiting buffer.
  LoopbackPump();
  // The last argument is how many calls fail: two closes are refused with the handle still open,
  // and the third succeeds.
  LoopbackFail(MidiCall::OutClose, MMSYSERR_ERROR, 2);
  EXPECT_EQ(midiOutClose(out), MMSYSERR_ERROR);
  EXPECT_EQ(midiOutClose(out), MMSYSERR_ERROR);
  EXPECT_EQ(midiOutClose(out), MMSYSERR_NOERROR);

  LoopbackFail(MidiCall::InOpen, MMSYSERR_ALLOCATED);
  // Starts from a nonzero value to show that a failed open writes 0 to the handle.
  HMIDIIN in = 77;
  EXPECT_EQ(midiInOpen(&in, 0, 0, 0, CALLBACK_NULL), MMSYSERR_ALLOCATED);
  EXPECT_EQ(in, 0u);
  // The count has no way to return an error code, so a failure reads as 0 devices.
  LoopbackFail(MidiCall::InGetNumDevs, MMSYSERR_ERROR);
  EXPECT_EQ(midiInGetNumDevs(), 0u);
  EXPECT_EQ(midiInGetNumDevs(), 2u);
  MIDIOUTCAPS caps;
  // Filled with a nonzero byte, so an empty name proves that the failed call cleared it.
  std::memset(static_cast<void*>(&caps), 0x55, sizeof caps);
  LoopbackFail(MidiCall::OutGetDevCaps, MMSYSERR_NOMEM);
  EXPECT_EQ(midiOutGetDevCaps(0, &caps, sizeof caps), MMSYSERR_NOMEM);
  EXPECT_EQ(caps.szPname[0], 0);
}

TEST_F(Loopback, APortThatCannotBeOpenedGivesNoDevice) {
  // Here the port itself refuses to open, unlike LoopbackFail, which makes a chosen call return a
  // given code.
  LoopbackFailPortOpen(true);
  HMIDIOUT out = 5;
  EXPECT_EQ(midiOutOpen(&out, 0, 0, 0, CALLBACK_NULL), MIDIERR_NODEVICE);
  EXPECT_EQ(out, 0u);
  HMIDIIN in = 5;
  EXPECT_EQ(midiInOpen(&in, 0, 0, 0, CALLBACK_NULL), MIDIERR_NODEVICE);
  LoopbackFailPortOpen(false);
  EXPECT_EQ(midiInOpen(&in, 0, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);  // the device is not left taken
  EXPECT_EQ(midiInClose(in), MMSYSERR_NOERROR);
}

TEST_F(Loopback, CapabilitiesComeFromThePortNames) {
  // Outputs come first, then inputs. Names go in as UTF-8 and come out in Windows-1252, one byte a
  // character: E2 82 AC becomes 80, and C3 A9 becomes E9.
  LoopbackSetPorts({"Synth \xE2\x82\xAC Out", std::string(40, 'x')}, {"Caf\xC3\xA9 In"});
  ASSERT_EQ(midiOutGetNumDevs(), 2u);
  ASSERT_EQ(midiInGetNumDevs(), 1u);
  MIDIOUTCAPS out;
  ASSERT_EQ(midiOutGetDevCaps(0, &out, sizeof out), MMSYSERR_NOERROR);
  EXPECT_STREQ(out.szPname, "Synth \x80 Out");  // the euro sign's Windows-1252 byte
  EXPECT_EQ(out.vDriverVersion, 0x0100u);
  EXPECT_EQ(out.wTechnology, MOD_MIDIPORT);
  ASSERT_EQ(midiOutGetDevCaps(1, &out, sizeof out), MMSYSERR_NOERROR);
  // szPname has room for 32 characters with the terminator, so 40 are cut to 31.
  EXPECT_EQ(std::string(out.szPname), std::string(31, 'x'));
  MIDIINCAPS in;
  ASSERT_EQ(midiInGetDevCaps(0, &in, sizeof in), MMSYSERR_NOERROR);
  EXPECT_STREQ(in.szPname, "Caf\xE9 In");
  std::memset(static_cast<void*>(&in), 0x55, sizeof in);
  // With one input, index 1 is just past the end. The structure is cleared even though the call is
  // refused.
  EXPECT_EQ(midiInGetDevCaps(1, &in, sizeof in), MMSYSERR_BADDEVICEID);
  EXPECT_EQ(in.szPname[0], 0);  // zeroed
  EXPECT_EQ(in.vDriverVersion, 0u);
  EXPECT_EQ(midiInGetDevCaps(0, nullptr, sizeof in), MMSYSERR_INVALPARAM);
}

// A byte that cannot start a UTF-8 sequence (F5 to FF) is kept as it is, with what follows it.
TEST_F(Loopback, PortNamesThatAreNotUtf8KeepTheirBytes) {
  struct Case {
    std::string port;
    const char* pname;
  };
  // A lead byte outside UTF-8, a three-byte sequence cut after two bytes, and a continuation byte
  // alone. The expected name equals the port name byte for byte, with nothing replaced or dropped.
  const Case cases[] = {
      {"Bad \xF8\x88\x80\x80 Lead", "Bad \xF8\x88\x80\x80 Lead"},
      {"Cut \xE2\x82", "Cut \xE2\x82"},
      {"Lone \x80", "Lone \x80"},
  };
  for (const Case& c : cases) {
    LoopbackSetPorts({c.port}, {});
    MIDIOUTCAPS out;
    ASSERT_EQ(midiOutGetDevCaps(0, &out, sizeof out), MMSYSERR_NOERROR);
    EXPECT_STREQ(out.szPname, c.pname);
  }
}

TEST_F(Loopback, DevicesKeepTheirNumbersUntilTheSystemIsSelectedAgain) {
  auto before = CurrentMidiSystem();
  EXPECT_EQ(midiOutGetNumDevs(), 2u);
  // Compares the system object itself: asking for the count must not build a new one.
  EXPECT_EQ(CurrentMidiSystem(), before);  // enumerated once
}

TEST(MidiServices, ASystemWithoutPortsCountsZero) {
  LoopbackInstall(LoopbackMode::Deterministic, 0, 0);
  EXPECT_EQ(midiOutGetNumDevs(), 0u);
  EXPECT_EQ(midiInGetNumDevs(), 0u);
  // Without devices even index 0 is out of range.
  HMIDIOUT h = 1;
  EXPECT_EQ(midiOutOpen(&h, 0, 0, 0, CALLBACK_NULL), MMSYSERR_BADDEVICEID);
}

TEST(MidiServices, TheSettingChoosesTheBackend) {
  EXPECT_EQ(MidiBackendKindFromSetting("loopback"), MidiBackendKind::Loopback);
  EXPECT_EQ(MidiBackendKindFromSetting("alsa"), MidiBackendKind::Alsa);
  EXPECT_EQ(MidiBackendKindFromSetting("jack"), MidiBackendKind::Jack);
  // A setting that is absent or not recognised falls back to the system's own choice.
  EXPECT_EQ(MidiBackendKindFromSetting(nullptr), MidiBackendKind::System);
  EXPECT_EQ(MidiBackendKindFromSetting("JACKX"), MidiBackendKind::System);
}

TEST(MidiServices, AnAlsaSystemThatIsNotThereHasNoPortsAndDoesNotThrow) {
  auto alsa = MakeMidiBackend(MidiBackendKind::Alsa);
  ASSERT_NE(alsa, nullptr);
  MidiSelectBackend(alsa);
  UINT outputs = midiOutGetNumDevs();  // whatever the machine has; without ALSA, 0
  // The machine may have real ports, so the refused open is checked only when the count is 0.
  if (outputs == 0) {
    HMIDIOUT h = 1;
    EXPECT_EQ(midiOutOpen(&h, 0, 0, 0, CALLBACK_NULL), MMSYSERR_BADDEVICEID);
  }
  // Puts the loopback back, so whatever runs next in this process does not use ALSA.
  LoopbackInstall(LoopbackMode::Deterministic);
}

TEST(MidiErrorText, KnownCodesHaveTextAndUnknownOnesFail) {
  struct Case {
    MMRESULT code;
    MMRESULT result;
  };
  // A result of 0 means that the code has a text. The last four codes have none and must give
  // MMSYSERR_BADERRNUM.
  const Case cases[] = {
      {MMSYSERR_NOERROR, 0},        {MMSYSERR_ERROR, 0},       {MMSYSERR_BADDEVICEID, 0},
      {MMSYSERR_ALLOCATED, 0},      {MMSYSERR_INVALHANDLE, 0}, {MMSYSERR_NOMEM, 0},
      {MMSYSERR_BADERRNUM, 0},      {MMSYSERR_INVALFLAG, 0},   {MMSYSERR_INVALPARAM, 0},
      {MIDIERR_UNPREPARED, 0},      {MIDIERR_STILLPLAYING, 0}, {MIDIERR_NODEVICE, 0},
      {3, MMSYSERR_BADERRNUM},      {63, MMSYSERR_BADERRNUM},  {69, MMSYSERR_BADERRNUM},
      {0xFFFF, MMSYSERR_BADERRNUM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    char text[MAXERRORLENGTH];
    // Without a zero byte in the array beforehand, finding one afterwards proves that the call
    // wrote the terminator, for unknown codes too.
    std::memset(text, 'z', sizeof text);
    EXPECT_EQ(midiOutGetErrorText(c.code, text, sizeof text), c.result);
    // Must stop the test on failure, since strlen below would run past the end of the array.
    ASSERT_NE(std::memchr(text, 0, sizeof text), nullptr);
    if (c.result == 0) {
      EXPECT_GT(std::strlen(text), 0u);
    }
    EXPECT_EQ(midiInGetErrorText(c.code, text, sizeof text), c.result);
  }
  char small[8];
  // A text that does not fit is no error: 8 bytes hold 7 characters and the terminator.
  EXPECT_EQ(midiOutGetErrorText(MMSYSERR_INVALHANDLE, small, sizeof small), MMSYSERR_NOERROR);
  EXPECT_EQ(std::strlen(small), 7u);  // cut to fit, still terminated
  EXPECT_EQ(midiOutGetErrorText(MMSYSERR_ERROR, nullptr, 128), MMSYSERR_INVALPARAM);
}

}  // namespace
