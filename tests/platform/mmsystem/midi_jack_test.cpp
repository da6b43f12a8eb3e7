// Real traffic through a JACK server: our output to the test instrument and back.
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/mmsystem/backend_select.h"
#include "tests/platform/mmsystem/midi_contract.h"
#include "tests/support/jack_instrument/jack_instrument.h"

namespace {

// Sends one large SysEx and ten thousand short messages through a JACK server, once from our
// output to a test instrument and once the other way. The fixture connects the instrument, selects
// the JACK backend and finds the two device numbers by port name. The same generated traffic
// serves both directions, and since it is computed and not random, what arrives can be compared
// byte for byte and in order.
constexpr auto kPatience = std::chrono::seconds(60);  // a guard against a hung test only

// 65,536 bytes, with the inner ones masked to 7 bits so that none can be taken for a status byte.
// The i / 128 term shifts the pattern from block to block: byte 1 is 7 but byte 129 is 8, so a
// lost or swapped block shows up.
Bytes bigSysEx() {
  Bytes sysex(64 * 1024);
  sysex.front() = 0xF0;
  for (std::size_t i = 1; i + 1 < sysex.size(); ++i)
    sysex[i] = static_cast<std::uint8_t>((i * 7 + i / 128) & 0x7F);
  sysex.back() = 0xF7;
  return sysex;
}

// 10,000 channel messages of every kind, all channels, changing data.
std::vector<Bytes> shortMessages() {
  std::vector<Bytes> messages;
  const std::uint8_t kinds[] = {0x90, 0x80, 0xB0, 0xE0, 0xA0, 0xC0, 0xD0};
  for (int i = 0; i < 10000; ++i) {
    // 7 and 16 have no common factor, so each kind meets each channel within 112 messages.
    std::uint8_t status = static_cast<std::uint8_t>(kinds[i % 7] | (i % 16));
    Bytes m{status, static_cast<std::uint8_t>(i & 0x7F)};
    // C0 and D0 take one data byte, the others two. For i = 200 the message is A8 48 01; for i = 5
    // it is just C5 05.
    if (status < 0xC0 || status >= 0xE0) m.push_back(static_cast<std::uint8_t>((i >> 7) & 0x7F));
    messages.push_back(m);
  }
  return messages;
}

// First byte lowest, as midiOutShortMsg takes it and MM_MIM_DATA reports it: 90 3C 7F becomes
// 0x7F3C90. A DWORD has room for four bytes.
DWORD packed(const Bytes& m) {
  DWORD p = 0;
  for (std::size_t i = 0; i < m.size(); ++i) p |= DWORD{m[i]} << (8 * i);
  return p;
}

class MidiJack : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps the names of two runs on the same server apart.
    instrument = JackInstrument::Connect("pwinstrument-" + std::to_string(getpid()));
    if (!instrument) {
      if (JackServerExpected()) FAIL() << "JACK_DEFAULT_SERVER is set but no JACK server answers";
      GTEST_SKIP() << "no JACK server: set JACK_DEFAULT_SERVER and start jackd";
    }
    // Selected after the instrument has connected, so that its ports exist when the devices are
    // listed.
    MidiSelectBackend(MidiBackendKind::Jack);
    auto system = CurrentMidiSystem();
    // The directions cross: what the instrument reads from is an output device to us, and the
    // other way round below.
    for (std::size_t i = 0; i < system->outputs.size(); ++i)
      if (system->outputs[i] == instrument->InputPortName()) output = static_cast<int>(i);
    for (std::size_t i = 0; i < system->inputs.size(); ++i)
      if (system->inputs[i] == instrument->OutputPortName()) input = static_cast<int>(i);
    ASSERT_GE(output, 0) << "the instrument's input is not a MIDI output device";
    ASSERT_GE(input, 0) << "the instrument's output is not a MIDI input device";
  }

  // A test that stops early leaves no handle calling back into the recorder.
  void TearDown() override {
    // The results are not checked, since a test that ran to its end has already closed the handle.
    // The reset comes first so that no waiting buffer can block the close.
    if (out) {
      midiOutReset(out);
      midiOutClose(out);
    }
    if (in) {
      midiInReset(in);
      midiInClose(in);
    }
  }

  CallbackRecorder recorder;
  std::deque<Buffer> buffers;
  std::unique_ptr<JackInstrument> instrument;
  int output = -1;
  int input = -1;
  HMIDIOUT out = 0;
  HMIDIIN in = 0;
};

TEST_F(MidiJack, BigSysExAndTenThousandShortMessagesReachTheInstrumentUnchanged) {
  // A reference to the fixture's member, so TearDown can close the handle if a check stops the
  // test early.
  HMIDIOUT& h = out;
  ASSERT_EQ(midiOutOpen(&h, output, recorder.Function(), recorder.Instance(), CALLBACK_FUNCTION),
            MMSYSERR_NOERROR);
  Buffer& sysex = buffers.emplace_back(bigSysEx());
  ASSERT_EQ(midiOutPrepareHeader(h, &sysex.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
  ASSERT_EQ(midiOutLongMsg(h, &sysex.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
  Bytes expected = sysex.bytes;
  // Queued while the SysEx may still be on its way, so the comparison also proves that short
  // messages do not overtake it.
  for (const Bytes& m : shortMessages()) {
    ASSERT_EQ(midiOutShortMsg(h, packed(m)), MMSYSERR_NOERROR);
    expected.insert(expected.end(), m.begin(), m.end());
  }
  Bytes received = instrument->WaitForBytes(expected.size(), kPatience);
  // 65,536 bytes of SysEx and 27,144 of short messages, 92,680 in all. A wrong size ends the test
  // before the contents are compared.
  ASSERT_EQ(received.size(), expected.size());
  EXPECT_TRUE(received == expected) << "the bytes arrived changed or out of order";
  // The open and the finished SysEx. The bytes can reach the instrument before the MM_MOM_DONE
  // callback has been recorded, so this needs a wait of its own.
  ASSERT_TRUE(recorder.WaitUntil([](const auto& e) { return e.size() >= 2; }, kPatience));
  EXPECT_EQ(recorder.Of(MM_MOM_DONE).size(), 1u);
  EXPECT_EQ(midiOutClose(h), MMSYSERR_NOERROR);
}

TEST_F(MidiJack, TheSameTrafficFromTheInstrumentArrivesAsTheRightCallbacks) {
  HMIDIIN& h = in;
  ASSERT_EQ(midiInOpen(&h, input, recorder.Function(), recorder.Instance(), CALLBACK_FUNCTION),
            MMSYSERR_NOERROR);
  // Larger than the 65,536 bytes of the SysEx, so that it arrives whole in this one buffer.
  Buffer& buffer = buffers.emplace_back(std::size_t{70000});
  ASSERT_EQ(midiInPrepareHeader(h, &buffer.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
  ASSERT_EQ(midiInAddBuffer(h, &buffer.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
  ASSERT_EQ(midiInStart(h), MMSYSERR_NOERROR);

  Bytes sysex = bigSysEx();
  std::vector<Bytes> shorts = shortMessages();
  std::vector<Bytes> traffic{sysex};
  traffic.insert(traffic.end(), shorts.begin(), shorts.end());
  instrument->Send(traffic);
  ASSERT_TRUE(recorder.WaitUntil([&](const auto& e) { return e.size() >= 2 + shorts.size(); }, kPatience))
      << "only " << recorder.Events().size() << " callbacks arrived";

  auto events = recorder.Events();
  ASSERT_EQ(events.size(), 2 + shorts.size());  // open, the SysEx, the short messages
  EXPECT_EQ(events[1].msg, MM_MIM_LONGDATA);
  EXPECT_TRUE(events[1].data == sysex) << "the SysEx arrived with " << events[1].data.size() << " bytes";
  DWORD lastTime = 0;
  for (std::size_t i = 0; i < shorts.size(); ++i) {
    const MidiEvent& e = events[2 + i];
    // Stops at the first wrong message, as one lost message would make the rest fail as well.
    ASSERT_EQ(e.msg, MM_MIM_DATA) << i;
    ASSERT_EQ(e.p1, packed(shorts[i])) << i;
    // Equal stamps are allowed, since many messages can arrive within one millisecond, but time
    // must not run backwards.
    EXPECT_GE(e.p2, lastTime);
    lastTime = static_cast<DWORD>(e.p2);
  }
  EXPECT_EQ(midiInReset(h), MMSYSERR_NOERROR);
  EXPECT_EQ(midiInClose(h), MMSYSERR_NOERROR);
}

}  // namespace
