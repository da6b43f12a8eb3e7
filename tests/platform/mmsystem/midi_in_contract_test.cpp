// The input services' contract, the same against every rig.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/platform/mmsystem/midi_contract.h"

namespace {

// Checks what the input calls promise, whichever rig carries the bytes. A test opens an input,
// queues buffers and starts it, then injects messages through the rig and waits until enough
// callbacks have been recorded. Waiting comes before the exact checks because a rig may deliver
// from another thread. Tests end with a reset before the close where buffers may still be queued,
// since a close is refused until they have come back.
class MidiInContract : public MidiContract {
 protected:
  // An open, started input with `count` buffers of `size` bytes queued.
  HMIDIIN OpenStarted(int count, std::size_t size) {
    HMIDIIN h = OpenIn();
    for (int i = 0; i < count; ++i) {
      // Buffers are added to the fixture's list in queue order, so in a test that made none
      // before, buffers[0] is the first to be filled.
      Buffer& b = NewBuffer(size);
      EXPECT_EQ(midiInPrepareHeader(h, &b.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
      EXPECT_EQ(midiInAddBuffer(h, &b.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
    }
    EXPECT_EQ(midiInStart(h), MMSYSERR_NOERROR);
    return h;
  }
  // The reset has to come first: it returns the buffers that would make the close fail with
  // MIDIERR_STILLPLAYING.
  void ResetAndClose(HMIDIIN h) {
    EXPECT_EQ(midiInReset(h), MMSYSERR_NOERROR);
    EXPECT_EQ(midiInClose(h), MMSYSERR_NOERROR);
  }
  // The input callbacks, without open and close.
  std::vector<MidiEvent> InputEvents() {
    std::vector<MidiEvent> found;
    for (const MidiEvent& e : recorder.Events())
      if (e.msg != MM_MIM_OPEN && e.msg != MM_MIM_CLOSE) found.push_back(e);
    return found;
  }
  // Counts the same events that InputEvents returns, so after a successful wait for `n` at least
  // `n` can be indexed there.
  bool AwaitInputEvents(std::size_t n) {
    return rig->Await(recorder, [n](const std::vector<MidiEvent>& events) {
      std::size_t seen = 0;
      for (const MidiEvent& e : events) seen += e.msg != MM_MIM_OPEN && e.msg != MM_MIM_CLOSE;
      return seen >= n;
    });
  }
};

TEST_P(MidiInContract, EveryCallRefusesHandlesThatAreNotOpenInputs) {
  HMIDIIN closed = OpenIn();
  ASSERT_EQ(midiInClose(closed), MMSYSERR_NOERROR);
  HMIDIOUT output = OpenOut();
  Buffer& b = NewBuffer(16);
  // Set by hand, so that the handle is the reason for the refusal and not an unprepared buffer.
  // The flags are compared again at the end to show that no refused call changed them.
  b.header.dwFlags = MHDR_PREPARED;
  const std::pair<std::string, std::function<MMRESULT(HMIDIIN)>> calls[] = {
      {"close", [](HMIDIIN h) { return midiInClose(h); }},
      {"prepare", [&](HMIDIIN h) { return midiInPrepareHeader(h, &b.header, sizeof(MIDIHDR)); }},
      {"unprepare", [&](HMIDIIN h) { return midiInUnprepareHeader(h, &b.header, sizeof(MIDIHDR)); }},
      {"add buffer", [&](HMIDIIN h) { return midiInAddBuffer(h, &b.header, sizeof(MIDIHDR)); }},
      {"start", [](HMIDIIN h) { return midiInStart(h); }},
      {"stop", [](HMIDIIN h) { return midiInStop(h); }},
      {"reset", [](HMIDIIN h) { return midiInReset(h); }},
  };
  for (const auto& [name, call] : calls) {
    // No handle at all, one that was valid until its close, and one that is open but belongs to an
    // output.
    for (HMIDIIN h : {HMIDIIN{0}, closed, output}) {
      SCOPED_TRACE(name + " with handle " + std::to_string(h));
      EXPECT_EQ(call(h), MMSYSERR_INVALHANDLE);
    }
  }
  EXPECT_EQ(b.header.dwFlags, MHDR_PREPARED);
  EXPECT_EQ(midiOutClose(output), MMSYSERR_NOERROR);
}

TEST_P(MidiInContract, AnInputOpensOnceAndBadDevicesAreRefused) {
  HMIDIIN h = OpenIn();
  HMIDIIN again = 99;
  EXPECT_EQ(midiInOpen(&again, rig->InputDevice(), recorder.Function(), 0, CALLBACK_FUNCTION),
            MMSYSERR_ALLOCATED);
  EXPECT_EQ(again, 0u);
  // Device numbers start at 0, so the count itself is the first number out of range.
  EXPECT_EQ(midiInOpen(&again, midiInGetNumDevs(), recorder.Function(), 0, CALLBACK_FUNCTION),
            MMSYSERR_BADDEVICEID);
  // The device is still open here, yet the answer is not MMSYSERR_ALLOCATED: the flags are checked
  // before the device is found taken.
  EXPECT_EQ(midiInOpen(&again, rig->InputDevice(), recorder.Function(), 0, 0x00010000), MMSYSERR_INVALFLAG);
  // None of the three refused opens made a callback.
  EXPECT_EQ(recorder.Count(MM_MIM_OPEN), 1u);
  EXPECT_EQ(midiInClose(h), MMSYSERR_NOERROR);
  HMIDIIN reopened = OpenIn();  // free again after close
  EXPECT_EQ(midiInClose(reopened), MMSYSERR_NOERROR);
}

TEST_P(MidiInContract, BuffersFollowThePreparedInQueueDoneRules) {
  HMIDIIN h = OpenIn();
  Buffer& b = NewBuffer(8);
  EXPECT_EQ(midiInAddBuffer(h, &b.header, sizeof(MIDIHDR)), MIDIERR_UNPREPARED);
  EXPECT_EQ(midiInPrepareHeader(h, &b.header, 28), MMSYSERR_INVALPARAM);
  EXPECT_EQ(midiInPrepareHeader(h, &b.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
  EXPECT_EQ(midiInPrepareHeader(h, &b.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);  // again: fine
  // A leftover count from earlier use; queueing the buffer must set it back to 0.
  b.header.dwBytesRecorded = 5;
  EXPECT_EQ(midiInAddBuffer(h, &b.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
  EXPECT_EQ(b.header.dwFlags, MHDR_PREPARED | MHDR_INQUEUE);
  EXPECT_EQ(b.header.dwBytesRecorded, 0u);
  EXPECT_EQ(midiInAddBuffer(h, &b.header, sizeof(MIDIHDR)), MIDIERR_STILLPLAYING);
  EXPECT_EQ(midiInUnprepareHeader(h, &b.header, sizeof(MIDIHDR)), MIDIERR_STILLPLAYING);
  // A refused close leaves the handle open, as the reset that follows shows.
  EXPECT_EQ(midiInClose(h), MIDIERR_STILLPLAYING);
  EXPECT_EQ(midiInReset(h), MMSYSERR_NOERROR);
  // MHDR_DONE takes the place of MHDR_INQUEUE, and the buffer stays prepared.
  EXPECT_EQ(b.header.dwFlags, MHDR_PREPARED | MHDR_DONE);
  // A returned buffer goes back without being unprepared.
  EXPECT_EQ(midiInPrepareHeader(h, &b.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
  EXPECT_EQ(midiInAddBuffer(h, &b.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
  EXPECT_EQ(b.header.dwFlags, MHDR_PREPARED | MHDR_INQUEUE);
  ResetAndClose(h);
  // The buffer is still prepared, but its handle is gone, and the handle is what gets checked. A
  // buffer has to be unprepared before the close.
  EXPECT_EQ(midiInUnprepareHeader(h, &b.header, sizeof(MIDIHDR)), MMSYSERR_INVALHANDLE);
}

TEST_P(MidiInContract, ResetReturnsEveryBufferInOrderBeforeItReturns) {
  HMIDIIN h = OpenStarted(3, 16);
  ASSERT_EQ(midiInReset(h), MMSYSERR_NOERROR);
  // Read without waiting: the three callbacks must have been made by the time the reset returns.
  auto returned = recorder.Of(MM_MIM_LONGDATA);
  ASSERT_EQ(returned.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(returned[i].p1, reinterpret_cast<DWORD_PTR>(&buffers[i].header));
    // Nothing was received, so the buffers come back with no recorded bytes but are marked done
    // all the same.
    EXPECT_EQ(returned[i].data, Bytes{});
    EXPECT_EQ(returned[i].flags, MHDR_PREPARED | MHDR_DONE);
  }
  ASSERT_EQ(midiInClose(h), MMSYSERR_NOERROR);
  // Taken after the close, so the close callback is already counted and any later growth is a
  // stray callback.
  std::size_t callbacks = recorder.Events().size();
  rig->Inject({{0x90, 0x3C, 0x7F}});
  rig->Settle();
  EXPECT_EQ(recorder.Events().size(), callbacks);  // none after close
}

TEST_P(MidiInContract, ShortMessagesArriveWithStatusRealTimeOnTheirOwn) {
  HMIDIIN h = OpenStarted(1, 64);
  // 3E 40 comes without a status and takes over the 90 before it, giving 0x403E90. F8 and FE are
  // whole messages of one byte, and C5 takes one data byte.
  rig->Inject({{0x90, 0x3C, 0x7F}, {0x3E, 0x40}, {0xF8}, {0xC5, 0x10}, {0xFE}, {0xB0, 0x7B, 0x00}});
  ASSERT_TRUE(AwaitInputEvents(6));
  std::vector<DWORD_PTR> shorts;
  for (const MidiEvent& e : InputEvents()) {
    EXPECT_EQ(e.msg, MM_MIM_DATA);
    shorts.push_back(e.p1);
  }
  // B0 7B 00 packs to 0x7BB0, as its last data byte is zero.
  EXPECT_EQ(shorts, (std::vector<DWORD_PTR>{0x7F3C90, 0x403E90, 0xF8, 0x10C5, 0xFE, 0x7BB0}));
  ResetAndClose(h);
}

TEST_P(MidiInContract, SysExFillsTheQueuedBuffersInOrder) {
  HMIDIIN h = OpenStarted(3, 64);
  Bytes first = {0xF0, 0x43, 0x10, 0x01, 0x02, 0xF7};
  Bytes second = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
  rig->Inject({first, second});
  // The third buffer stays queued until the reset, which would return it as one more
  // MM_MIM_LONGDATA. The data is therefore read before that.
  ASSERT_TRUE(AwaitCount(MM_MIM_LONGDATA, 2));
  auto data = recorder.Of(MM_MIM_LONGDATA);
  EXPECT_EQ(data[0].p1, reinterpret_cast<DWORD_PTR>(&buffers[0].header));
  EXPECT_EQ(data[0].data, first);
  EXPECT_EQ(data[1].data, second);
  EXPECT_EQ(data[0].flags, MHDR_PREPARED | MHDR_DONE);
  ResetAndClose(h);
}

TEST_P(MidiInContract, RealTimeInsideSysExComesFirstAndOnItsOwn) {
  HMIDIIN h = OpenStarted(1, 64);
  // One SysEx in three pieces with a clock byte between them. F8 is reported at once, while the
  // SysEx has to wait for its F7, so the order of the callbacks differs from the order in which
  // the messages began.
  rig->Inject({{0xF0, 0x01, 0x02}, {0xF8}, {0x03, 0xF7}});
  ASSERT_TRUE(AwaitInputEvents(2));
  auto events = InputEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].msg, MM_MIM_DATA);
  EXPECT_EQ(events[0].p1, 0xF8u);
  EXPECT_EQ(events[1].msg, MM_MIM_LONGDATA);
  // The clock byte has left no trace in the SysEx data.
  EXPECT_EQ(events[1].data, (Bytes{0xF0, 0x01, 0x02, 0x03, 0xF7}));
  ResetAndClose(h);
}

TEST_P(MidiInContract, ASysExLongerThanItsBufferFillsItAndDropsTheRest) {
  HMIDIIN h = OpenStarted(2, 4);
  // Seven bytes meet a buffer of four: F0 01 02 03 is kept, and 04 05 F7 is dropped instead of
  // going on into the second buffer.
  rig->Inject({{0xF0, 0x01, 0x02, 0x03, 0x04, 0x05, 0xF7}, {0xF0, 0x06, 0xF7}});
  ASSERT_TRUE(AwaitCount(MM_MIM_LONGDATA, 2));
  auto data = recorder.Of(MM_MIM_LONGDATA);
  EXPECT_EQ(data[0].data, (Bytes{0xF0, 0x01, 0x02, 0x03}));
  EXPECT_EQ(data[1].data, (Bytes{0xF0, 0x06, 0xF7}));  // the next buffer starts with F0
  ResetAndClose(h);
}

TEST_P(MidiInContract, ASysExWithNoBufferIsDropped) {
  HMIDIIN h = OpenStarted(0, 0);
  rig->Inject({{0xF0, 0x01, 0xF7}, {0x90, 0x3C, 0x7F}});
  // The note was sent after the SysEx, so once it has arrived the SysEx has already been passed
  // over.
  ASSERT_TRUE(AwaitInputEvents(1));
  auto events = InputEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].p1, 0x7F3C90u);
  ResetAndClose(h);
}

TEST_P(MidiInContract, NothingArrivesBeforeStart) {
  HMIDIIN h = OpenIn();
  rig->Inject({{0x90, 0x3C, 0x7F}});
  rig->Settle();
  // Without control of time, a rig cannot promise that the first note was handled before the
  // start, so the exact counts are checked only where it can.
  if (rig->ControlsTime()) {
    EXPECT_EQ(InputEvents().size(), 0u);
  }
  ASSERT_EQ(midiInStart(h), MMSYSERR_NOERROR);
  rig->Inject({{0x80, 0x3C, 0x00}});
  // Waits for the note off, 80 3C 00, to be the latest event instead of counting, because the
  // earlier note may arrive too on some rigs.
  ASSERT_TRUE(rig->Await(recorder, [](const std::vector<MidiEvent>& events) {
    return !events.empty() && events.back().p1 == 0x003C80u;
  }));
  if (rig->ControlsTime()) {
    EXPECT_EQ(InputEvents().size(), 1u);
  }
  ResetAndClose(h);
}

// A SysEx that a status byte cuts short comes back as a long error with the bytes it got. (Over
// JACK, RtMidi holds an unfinished SysEx until the next F7 arrives, so a whole one follows.)
TEST_P(MidiInContract, AStatusByteCutsASysExShort) {
  HMIDIIN h = OpenStarted(2, 64);
  // The cut SysEx uses up the first buffer and the whole one goes into the second. The note that
  // did the cutting is not lost and comes between them.
  rig->Inject({{0xF0, 0x01, 0x02}, {0x90, 0x3C, 0x7F}, {0xF0, 0x05, 0xF7}});
  ASSERT_TRUE(AwaitInputEvents(3));
  auto events = InputEvents();
  ASSERT_EQ(events.size(), 3u);
  // The error comes with the bytes received up to the cut, so the caller gets its buffer back
  // instead of having it wait for an F7.
  EXPECT_EQ(events[0].msg, MM_MIM_LONGERROR);
  EXPECT_EQ(events[0].data, (Bytes{0xF0, 0x01, 0x02}));
  EXPECT_EQ(events[1].msg, MM_MIM_DATA);
  EXPECT_EQ(events[1].p1, 0x7F3C90u);
  EXPECT_EQ(events[2].msg, MM_MIM_LONGDATA);
  EXPECT_EQ(events[2].data, (Bytes{0xF0, 0x05, 0xF7}));
  ResetAndClose(h);
}

PW_INSTANTIATE_CONTRACT(MidiInContract);

}  // namespace
