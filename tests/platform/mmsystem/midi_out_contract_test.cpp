// The output services' contract, the same against every rig.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/platform/mmsystem/midi_contract.h"

namespace {

// Adds nothing to the shared fixture. The separate type gives gtest a suite of its own to hang the
// TEST_P bodies on, and they run only through the instantiation at the end.
class MidiOutContract : public MidiContract {};

// Six calls against three kinds of bad handle: zero, one that used to be valid, and one that is
// live but belongs to an input.
TEST_P(MidiOutContract, EveryCallRefusesHandlesThatAreNotOpenOutputs) {
  HMIDIOUT closed = OpenOut();
  ASSERT_EQ(midiOutClose(closed), MMSYSERR_NOERROR);
  HMIDIIN input = OpenIn();
  Buffer& b = NewBuffer(Bytes{0xF0, 0xF7});
  // Set by hand, as there is no open output left to prepare it with. An unprepare that cleared the
  // bit, or a long message that added MHDR_INQUEUE, would show in the flag check at the end.
  b.header.dwFlags = MHDR_PREPARED;
  const std::pair<std::string, std::function<MMRESULT(HMIDIOUT)>> calls[] = {
      {"close", [](HMIDIOUT h) { return midiOutClose(h); }},
      {"prepare", [&](HMIDIOUT h) { return midiOutPrepareHeader(h, &b.header, sizeof(MIDIHDR)); }},
      {"unprepare", [&](HMIDIOUT h) { return midiOutUnprepareHeader(h, &b.header, sizeof(MIDIHDR)); }},
      {"short", [](HMIDIOUT h) { return midiOutShortMsg(h, 0x7F3C90); }},
      {"long", [&](HMIDIOUT h) { return midiOutLongMsg(h, &b.header, sizeof(MIDIHDR)); }},
      {"reset", [](HMIDIOUT h) { return midiOutReset(h); }},
  };
  for (const auto& [name, call] : calls) {
    // The input handle is open at this point, so the services must tell inputs from outputs and
    // not just ask whether a handle is alive.
    for (HMIDIOUT h : {HMIDIOUT{0}, closed, input}) {
      SCOPED_TRACE(name + " with handle " + std::to_string(h));
      EXPECT_EQ(call(h), MMSYSERR_INVALHANDLE);
    }
  }
  EXPECT_EQ(b.header.dwFlags, MHDR_PREPARED);  // nothing touched
  EXPECT_EQ(midiInClose(input), MMSYSERR_NOERROR);
}

TEST_P(MidiOutContract, OpenChecksItsArguments) {
  // Starts at a value that is neither zero nor a handle from an open, so the later check for 0
  // proves that the failed open wrote to it.
  HMIDIOUT h = 99;
  // Device numbers run from 0 to count - 1, which makes count itself the first number out of
  // range.
  UINT count = midiOutGetNumDevs();
  EXPECT_EQ(midiOutOpen(&h, count, recorder.Function(), recorder.Instance(), CALLBACK_FUNCTION),
            MMSYSERR_BADDEVICEID);
  EXPECT_EQ(h, 0u);
  EXPECT_EQ(midiOutOpen(&h, rig->OutputDevice(), recorder.Function(), 0, 0x00050000), MMSYSERR_INVALFLAG);
  EXPECT_EQ(midiOutOpen(&h, rig->OutputDevice(), 0, 0, CALLBACK_FUNCTION), MMSYSERR_INVALPARAM);
  EXPECT_EQ(midiOutOpen(nullptr, rig->OutputDevice(), recorder.Function(), 0, CALLBACK_FUNCTION),
            MMSYSERR_INVALPARAM);
}

TEST_P(MidiOutContract, OutputsOpenManyTimesWithDistinctHandlesAndPassTheInstance) {
  HMIDIOUT a = OpenOut();
  HMIDIOUT b = OpenOut();
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  // The callback finds its recorder only through the instance value, so two recorded opens also
  // prove that this value came back unchanged.
  auto opens = recorder.Of(MM_MOM_OPEN);
  ASSERT_EQ(opens.size(), 2u);
  EXPECT_EQ(opens[0].handle, a);
  EXPECT_EQ(midiOutClose(a), MMSYSERR_NOERROR);
  EXPECT_EQ(midiOutClose(b), MMSYSERR_NOERROR);
  HMIDIOUT c = OpenOut();
  EXPECT_GT(c, b);  // never reused
  EXPECT_EQ(midiOutClose(c), MMSYSERR_NOERROR);
  EXPECT_EQ(recorder.Count(MM_MOM_CLOSE), 3u);
}

// The status sits in the low byte and the data above it: 0x7F3C90 goes out as 90 3C 7F. The status
// alone decides the length, so 0x7F05C3 sends C3 05 and its upper 7F is ignored.
TEST_P(MidiOutContract, ShortMessagesSendOneToThreeBytesByStatus) {
  struct Case {
    DWORD message;
    Bytes wire;
  };
  const Case cases[] = {
      {0x7F3C90, {0x90, 0x3C, 0x7F}},  // note on
      {0x80BC90, {0x90, 0x3C, 0x00}},  // data masked to 7 bits
      {0x7F05C3, {0xC3, 0x05}},        // program change: one data byte
      {0x0040D0, {0xD0, 0x40}},        // channel pressure
      {0x7F7FE0, {0xE0, 0x7F, 0x7F}},  // pitch bend
      {0x7B7BB2, {0xB2, 0x7B, 0x7B}},
      {0x0010F3, {0xF3, 0x10}},        // song select
      {0x0203F2, {0xF2, 0x03, 0x02}},  // song position
      {0x00F6, {0xF6}},
      {0x5544F8, {0xF8}},  // real time: one byte whatever follows
      {0xFF, {0xFF}},
  };
  HMIDIOUT h = OpenOut();
  Bytes expected;
  for (const Case& c : cases) {
    EXPECT_EQ(midiOutShortMsg(h, c.message), MMSYSERR_NOERROR) << std::hex << c.message;
    expected.insert(expected.end(), c.wire.begin(), c.wire.end());
  }
  // The whole run is compared as one stream, so a surplus byte in one case shifts everything after
  // it. The first two cases both begin with 90, so leaving out a repeated status on the wire would
  // fail too.
  EXPECT_EQ(rig->WireBytes(expected.size()), expected);
  EXPECT_EQ(midiOutClose(h), MMSYSERR_NOERROR);
}

// A short message is sent once its call returns: closing right after loses none, even while
// the worker is still busy with the ones before.
TEST_P(MidiOutContract, ShortMessagesJustBeforeCloseAllGoOutInOrder) {
  if (GetParam() == RigKind::Jack) GTEST_SKIP() << "RtMidi's JACK port drops what its ring holds at close";
  HMIDIOUT h = OpenOut();
  Bytes expected;
  for (DWORD key = 0; key < 128; ++key) {
    // The shift binds tighter than the or, so the key lands in the first data byte: key 5 gives
    // 0x7F0590, sent as 90 05 7F.
    ASSERT_EQ(midiOutShortMsg(h, 0x7F0090 | key << 8), MMSYSERR_NOERROR);
    expected.insert(expected.end(), {0x90, static_cast<std::uint8_t>(key), 0x7F});
  }
  // The close comes before the wire is read, so nothing in between gives the worker extra time to
  // send the 384 bytes.
  ASSERT_EQ(midiOutClose(h), MMSYSERR_NOERROR);
  EXPECT_EQ(rig->WireBytes(expected.size()), expected);
}

TEST_P(MidiOutContract, ShortMessagesWithoutAUsableStatusAreRefused) {
  HMIDIOUT h = OpenOut();
  // The low bytes 10, 00 and 7F lack the status bit. F0 and F7 frame SysEx, which goes through the
  // long call, and F4 is undefined in MIDI.
  for (DWORD message : {DWORD{0x7F3C10}, DWORD{0}, DWORD{0x7F}, DWORD{0xF0}, DWORD{0xF7}, DWORD{0xF4}})
    EXPECT_EQ(midiOutShortMsg(h, message), MMSYSERR_INVALPARAM) << std::hex << message;
  ASSERT_EQ(midiOutShortMsg(h, 0x7F3C90), MMSYSERR_NOERROR);  // nothing else went out before it
  EXPECT_EQ(rig->WireBytes(3), (Bytes{0x90, 0x3C, 0x7F}));
  EXPECT_EQ(midiOutClose(h), MMSYSERR_NOERROR);
}

TEST_P(MidiOutContract, HeadersMustBePreparedAndTheRightSize) {
  HMIDIOUT h = OpenOut();
  Buffer& b = NewBuffer(Bytes{0xF0, 0x7E, 0xF7});
  EXPECT_EQ(midiOutLongMsg(h, &b.header, sizeof(MIDIHDR)), MIDIERR_UNPREPARED);
  EXPECT_EQ(midiOutPrepareHeader(h, nullptr, sizeof(MIDIHDR)), MMSYSERR_INVALPARAM);
  // A size other than sizeof(MIDIHDR) is refused before the header changes, as the flag check
  // below shows for this refusal.
  EXPECT_EQ(midiOutPrepareHeader(h, &b.header, 28), MMSYSERR_INVALPARAM);
  EXPECT_EQ(b.header.dwFlags, 0u);
  EXPECT_EQ(midiOutPrepareHeader(h, &b.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
  EXPECT_EQ(b.header.dwFlags, MHDR_PREPARED);
  EXPECT_EQ(midiOutUnprepareHeader(h, &b.header, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
  EXPECT_EQ(b.header.dwFlags, 0u);
  // Unprepare takes the header all the way back, so sending it is refused just as it was before
  // the first prepare.
  EXPECT_EQ(midiOutLongMsg(h, &b.header, sizeof(MIDIHDR)), MIDIERR_UNPREPARED);
  EXPECT_EQ(midiOutClose(h), MMSYSERR_NOERROR);
}

TEST_P(MidiOutContract, EachLongMessageComesBackDoneExactlyOnce) {
  HMIDIOUT h = OpenOut();
  MIDIHDR& first = SendLong(h, {0xF0, 0x41, 0x10, 0xF7});
  MIDIHDR& second = SendLong(h, {0xF0, 0x42, 0xF7});
  // Only the deterministic rig is sure to hold both buffers in the queue here. Elsewhere a worker
  // may have finished them already, and these checks would depend on timing.
  if (rig->Deterministic()) {
    EXPECT_EQ(first.dwFlags, MHDR_PREPARED | MHDR_INQUEUE);
    EXPECT_EQ(midiOutUnprepareHeader(h, &first, sizeof(MIDIHDR)), MIDIERR_STILLPLAYING);
    EXPECT_EQ(midiOutLongMsg(h, &first, sizeof(MIDIHDR)), MIDIERR_STILLPLAYING);
    // A refused close has to leave the handle fully working: the queued bytes still go out and the
    // close at the end succeeds with the same handle.
    EXPECT_EQ(midiOutClose(h), MIDIERR_STILLPLAYING);
  }
  EXPECT_EQ(rig->WireBytes(7), (Bytes{0xF0, 0x41, 0x10, 0xF7, 0xF0, 0x42, 0xF7}));
  ASSERT_TRUE(AwaitCount(MM_MOM_DONE, 2));
  auto done = recorder.Of(MM_MOM_DONE);
  ASSERT_EQ(done.size(), 2u);
  // The header's address is what identifies a finished buffer, so comparing p1 in sequence proves
  // that buffers come back in the order they were sent.
  EXPECT_EQ(done[0].p1, reinterpret_cast<DWORD_PTR>(&first));
  EXPECT_EQ(done[1].p1, reinterpret_cast<DWORD_PTR>(&second));
  EXPECT_EQ(done[0].flags, MHDR_PREPARED | MHDR_DONE);  // set before the callback
  EXPECT_EQ(midiOutUnprepareHeader(h, &first, sizeof(MIDIHDR)), MMSYSERR_NOERROR);
  // Unprepare clears only MHDR_PREPARED. MHDR_DONE stays from the playback, whereas a header that
  // was never sent ends at 0.
  EXPECT_EQ(first.dwFlags, MHDR_DONE);
  EXPECT_EQ(midiOutClose(h), MMSYSERR_NOERROR);
}

TEST_P(MidiOutContract, FragmentsAreGatheredIntoWholeMessagesInCallOrder) {
  HMIDIOUT h = OpenOut();
  ASSERT_EQ(midiOutShortMsg(h, 0x7F3C90), MMSYSERR_NOERROR);
  SendLong(h, {0xF0});  // a dump as four calls: F0, header, data, trailer
  SendLong(h, {0x43, 0x10});
  SendLong(h, {0x01, 0x02, 0x03});
  SendLong(h, {0xF7});
  SendLong(h, {0x05, 0x06, 0xF7});  // data with no status before it: dropped
  ASSERT_EQ(midiOutShortMsg(h, 0x003C80), MMSYSERR_NOERROR);
  SendLong(h, {0xB2, 0x7B, 0x00});              // not SysEx at all
  SendLong(h, {0x7A, 0x01});                    // running status of the one before
  SendLong(h, {0xF0, 0x01, 0xF8, 0x02, 0xF7});  // real time passes at once
  SendLong(h, {0xF0, 0x09, 0x09});              // cut by the next status: dropped
  SendLong(h, {0x90, 0x40, 0x7F, 0x41, 0x7F});  // running status, sent as whole messages
  // F8 stands ahead of the F0 it arrived inside, because the SysEx is held back until its F7 while
  // real time is not. The strays 05 06 F7 and the cut F0 09 09 leave no bytes, and 90 40 7F 41 7F
  // becomes two messages with the status written out again.
  const Bytes expected = {0x90, 0x3C, 0x7F, 0xF0, 0x43, 0x10, 0x01, 0x02, 0x03, 0xF7,
                          0x80, 0x3C, 0x00, 0xB2, 0x7B, 0x00, 0xB2, 0x7A, 0x01, 0xF8,
                          0xF0, 0x01, 0x02, 0xF7, 0x90, 0x40, 0x7F, 0x90, 0x41, 0x7F};
  EXPECT_EQ(rig->WireBytes(expected.size()), expected);
  // Ten long calls give ten notices, including those whose bytes were dropped or only held for
  // later: a notice belongs to the buffer, not to a message on the wire.
  ASSERT_TRUE(AwaitCount(MM_MOM_DONE, 10));
  EXPECT_EQ(midiOutReset(h), MMSYSERR_NOERROR);
  EXPECT_EQ(midiOutClose(h), MMSYSERR_NOERROR);
}

TEST_P(MidiOutContract, ResetReturnsEveryPendingBufferBeforeItReturns) {
  HMIDIOUT h = OpenOut();
  std::vector<MIDIHDR*> sent;
  // Data bytes with no status before them are dropped, so these buffers keep the queue busy
  // without adding to the wire that is compared further down.
  for (int i = 0; i < 20; ++i) sent.push_back(&SendLong(h, Bytes(200, 0x11)));
  SendLong(h, {0xF0, 0x7D});  // the first half of a SysEx
  ASSERT_EQ(midiOutReset(h), MMSYSERR_NOERROR);
  auto done = recorder.Of(MM_MOM_DONE);
  ASSERT_EQ(done.size(), 21u);  // every one, without waiting for anything
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(done[i].p1, reinterpret_cast<DWORD_PTR>(sent[i]));
    EXPECT_EQ(sent[i]->dwFlags, MHDR_PREPARED | MHDR_DONE);
  }
  // Gives a late or repeated notice the chance to show up before the count is taken again.
  rig->Settle();
  EXPECT_EQ(recorder.Count(MM_MOM_DONE), 21u);
  // The half-gathered SysEx is gone: its end is stray data now, and the next one goes out whole.
  SendLong(h, {0x7E, 0xF7});
  SendLong(h, {0xF0, 0x7F, 0xF7});
  Bytes wire = rig->WireBytes(3);
  // The exact wire is asked only of the deterministic rig. Elsewhere other bytes may come ahead of
  // the last message, so only the final three are compared.
  if (rig->Deterministic()) {
    EXPECT_EQ(wire, (Bytes{0xF0, 0x7F, 0xF7}));
  }
  // Has to be an ASSERT: with fewer than three bytes, end() - 3 below would point before the start
  // of the vector.
  ASSERT_GE(wire.size(), 3u);
  EXPECT_EQ(Bytes(wire.end() - 3, wire.end()), (Bytes{0xF0, 0x7F, 0xF7}));
  // The 21 from before plus the two just sent. Closing without this wait could meet a buffer still
  // queued and return MIDIERR_STILLPLAYING.
  ASSERT_TRUE(AwaitCount(MM_MOM_DONE, 23));
  EXPECT_EQ(midiOutClose(h), MMSYSERR_NOERROR);
}

TEST_P(MidiOutContract, CloseAfterResetLeavesHeadersPreparedAndNoCallbackFollows) {
  HMIDIOUT h = OpenOut();
  MIDIHDR& header = SendLong(h, Bytes(100, 0x22));
  ASSERT_EQ(midiOutReset(h), MMSYSERR_NOERROR);
  ASSERT_EQ(midiOutClose(h), MMSYSERR_NOERROR);
  EXPECT_EQ(header.dwFlags, MHDR_PREPARED | MHDR_DONE);
  // Taken after the close has returned, so a callback that arrives later makes the second size
  // differ.
  std::size_t callbacks = recorder.Events().size();
  EXPECT_EQ(recorder.Events().back().msg, MM_MOM_CLOSE);
  rig->Settle();
  EXPECT_EQ(recorder.Events().size(), callbacks);
  // The port unprepares from its done notice with the handle it has then: 0 or a closed one.
  EXPECT_EQ(midiOutUnprepareHeader(0, &header, sizeof(MIDIHDR)), MMSYSERR_INVALHANDLE);
  EXPECT_EQ(midiOutUnprepareHeader(h, &header, sizeof(MIDIHDR)), MMSYSERR_INVALHANDLE);
  // The handle is judged before the header: the buffer is finished and would unprepare with a live
  // handle, yet both flags stay.
  EXPECT_EQ(header.dwFlags, MHDR_PREPARED | MHDR_DONE);
}

PW_INSTANTIATE_CONTRACT(MidiOutContract);

}  // namespace
