// The audition sequence: playback timing on the replaceable clock through a real output port on
// the loopback, its settings block, and recording.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "midi/output/TMidiOutput.h"
#include "midi/sequence/TSEQ.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/mmsystem/loopback.h"
#include "platform/os/clock.h"
#include "tests/midi/support/port_test_support.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Wire = std::vector<Bytes>;

// Times are in milliseconds. Playback uses the difference between one event and the next, so the
// first time may be any number.
struct Note {
  std::uint32_t time;
  std::uint8_t status, data1, data2;
};

TMidiEvent Event(const Note& note) {
  TMidiEvent event;
  event.Time = note.time;
  event.Status = note.status;
  event.Data1 = note.data1;
  event.Data2 = note.data2;
  return event;
}

// The settings block of the notes, byte by byte as the file format lays it out.
Bytes Block(const std::vector<Note>& notes) {
  // The count is a single byte, so this helper is right for at most 255 notes.
  Bytes block{static_cast<std::uint8_t>(notes.size())};
  for (const Note& n : notes) {
    // The time goes out lowest byte first: 500 is 0x01F4 and becomes F4 01 00 00. With status, two
    // data bytes and a spare zero, each event takes 8 bytes.
    for (int shift = 0; shift < 32; shift += 8) block.push_back(static_cast<std::uint8_t>(n.time >> shift));
    block.insert(block.end(), {n.status, n.data1, n.data2, 0});
  }
  return block;
}

Bytes Saved(const TSEQ& sequence) {
  TMemoryStream stream;
  sequence.SaveToStream(stream);
  return stream.Bytes();
}

void Load(TSEQ& sequence, const Bytes& block) {
  TMemoryStream stream(block);
  sequence.LoadFromStream(stream);
}

class SequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The loopback has to be in place before the port is made, because the constructor opens its
    // device at once.
    LoopbackInstall(LoopbackMode::Deterministic, 1, 1);
    output = std::make_unique<TMidiOutput>(nullptr);
    sequence.Output = output.get();
  }
  void Record(const std::vector<Note>& notes) {
    for (const Note& n : notes) sequence.RecordEvent(Event(n));
  }
  void Advance(std::uint64_t ms) { clock.Advance(ms); }

  // The order of these members matters. They are destroyed from the last to the first, so the
  // sequence goes before the port it points to without owning, and the clock outlives both.
  FakeClock clock;
  std::unique_ptr<TMidiOutput> output;
  TSEQ sequence;
};

const Bytes kOn = {0x90, 0x3C, 0x64};
const Bytes kOff = {0x80, 0x3C, 0x40};
const Bytes kOn2 = {0x90, 0x40, 0x64};

// The end of the loop has no gap of its own: the last event and the first event of the next round
// go out in the same millisecond. That is why one step at 500 ms yields both the note off and the
// note on.
TEST_F(SequenceTest, TheLoopWaitsTheRecordedGapsAndStartsAgainAtOnce) {
  Record({{0, 0x90, 0x3C, 0x64}, {500, 0x80, 0x3C, 0x40}});
  sequence.Play(1);
  EXPECT_EQ(TakeWire(), Wire{kOn});
  Advance(499);
  EXPECT_TRUE(TakeWire().empty());
  Advance(1);
  EXPECT_EQ(TakeWire(), (Wire{kOff, kOn}));
  Advance(500);
  EXPECT_EQ(TakeWire(), (Wire{kOff, kOn}));
  sequence.Stop();
  Advance(2000);
  EXPECT_TRUE(TakeWire().empty()) << "Stop sends nothing and ends the loop";
  EXPECT_FALSE(sequence.Playing());
  EXPECT_EQ(sequence.Position(), 0);
}

// A gap of 0 needs no wait, so Play sends both opening notes before it returns, and each later
// round starts with the pair again.
TEST_F(SequenceTest, EventsWithTheSameTimeGoOutTogether) {
  Record({{0, 0x90, 0x3C, 0x64}, {0, 0x90, 0x40, 0x64}, {300, 0x80, 0x3C, 0x40}});
  sequence.Play(1);
  EXPECT_EQ(TakeWire(), (Wire{kOn, kOn2}));
  Advance(299);
  EXPECT_TRUE(TakeWire().empty());
  Advance(1);
  EXPECT_EQ(TakeWire(), (Wire{kOff, kOn, kOn2}));
}

// A negative gap counts as 0, and the next gap is measured from the event just played, not from
// the highest time so far. Here 500 to 100 gives no wait, and 100 to 300 gives 200 ms.
TEST_F(SequenceTest, ATimeThatFallsBackPlaysAsTheSameTime) {
  Record({{500, 0x90, 0x3C, 0x64}, {100, 0x90, 0x40, 0x64}, {300, 0x80, 0x3C, 0x40}});
  sequence.Play(1);
  EXPECT_EQ(TakeWire(), (Wire{kOn, kOn2}));
  Advance(200);
  EXPECT_EQ(TakeWire(), (Wire{kOff, kOn, kOn2}));
}

// Play needs at least two events; with fewer it returns without starting, so not even the single
// note is sent.
TEST_F(SequenceTest, NoOrOneEventSendsNothing) {
  for (std::size_t count : {0u, 1u}) {
    sequence.Clear();
    if (count == 1) Record({{0, 0x90, 0x3C, 0x64}});
    sequence.Play(1);
    EXPECT_FALSE(sequence.Playing());
    Advance(1000);
    EXPECT_TRUE(TakeWire().empty());
  }
}

// Clearing does not stop the loop at once: the wait of 100 ms still runs out. Only then does the
// sequence look at its events again, find fewer than two, and end with its position back at 0.
TEST_F(SequenceTest, ASequenceClearedWhilePlayingStopsAtItsNextEvent) {
  for (std::size_t left : {0u, 1u}) {
    SCOPED_TRACE(left);
    sequence.Clear();
    Record({{0, 0x90, 0x3C, 0x64}, {100, 0x90, 0x40, 0x64}, {200, 0x80, 0x3C, 0x40}});
    sequence.Play(1);
    EXPECT_EQ(TakeWire(), Wire{kOn});
    sequence.Clear();  // a new recording starts while the loop waits
    if (left == 1) Record({{0, 0x90, 0x40, 0x64}});
    Advance(1000);
    EXPECT_TRUE(TakeWire().empty()) << "a loop of fewer than 2 events sends nothing";
    EXPECT_FALSE(sequence.Playing());
    EXPECT_EQ(sequence.Position(), 0);
  }
}

TEST_F(SequenceTest, WithoutAnOutputPortNothingPlays) {
  Record({{0, 0x90, 0x3C, 0x64}, {500, 0x80, 0x3C, 0x40}});
  sequence.Output = nullptr;
  sequence.Play(1);
  EXPECT_FALSE(sequence.Playing());
}

// Both events have time 7, so no gap in the round is above 0. Without a forced pause Play would
// never return. One round per millisecond gives 3 rounds of 2 messages, or 6, for the last step.
TEST_F(SequenceTest, ALoopWithoutAnyGapIsPacedAndReturns) {
  Record({{7, 0x90, 0x3C, 0x64}, {7, 0x80, 0x3C, 0x40}});
  sequence.Play(1);  // returns: the loop never runs round without a wait
  EXPECT_EQ(TakeWire(), (Wire{kOn, kOff}));
  Advance(1);
  EXPECT_EQ(TakeWire(), (Wire{kOn, kOff}));
  Advance(3);
  EXPECT_EQ(TakeWire().size(), 6u) << "one round per millisecond";
  sequence.Stop();
}

TEST_F(SequenceTest, AGapAboveTheTimersRangeIsARangeError) {
  Record({{0, 0x90, 0x3C, 0x64}, {70000, 0x80, 0x3C, 0x40}});
  // The first note goes out before the gap after it is examined, so the error leaves Play with
  // that note already sent. Stop must still work afterwards.
  EXPECT_THROW(sequence.Play(1), ERangeError);
  EXPECT_EQ(TakeWire(), Wire{kOn});
  sequence.Stop();
}

// Play changes the stored events themselves, so a sequence saved later carries the new channel.
// Each case starts from the statuses the previous one left: after channel 3 the note on is 0x92,
// and channel 16 must turn it into 0x9F by replacing the low four bits.
TEST_F(SequenceTest, PlayRewritesTheChannelOfEveryEventAndKeepsItsKind) {
  struct Case {
    std::uint8_t channel;
    std::uint8_t on, off;
  };
  const Case cases[] = {{3, 0x92, 0x82}, {16, 0x9F, 0x8F}, {17, 0x90, 0x80}, {0, 0x9F, 0x8F}};
  Record({{0, 0x90, 0x3C, 0x64}, {500, 0x80, 0x3C, 0x40}});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "channel " << int(c.channel));
    sequence.Play(c.channel);
    Advance(500);
    sequence.Stop();
    // Advancing by exactly 500 ms also starts the second round, hence the second note on. Messages
    // sent before Stop remain on the wire to be read after it.
    EXPECT_EQ(TakeWire(), (Wire{{c.on, 0x3C, 0x64}, {c.off, 0x3C, 0x40}, {c.on, 0x3C, 0x64}}));
    EXPECT_EQ(Saved(sequence), Block({{0, c.on, 0x3C, 0x64}, {500, c.off, 0x3C, 0x40}}));
  }
}

TEST(SequenceBlockTest, GoldenBytesRoundTrip) {
  // Two events: note on at 0 ms, note off at 500 ms (0x01F4), each with its spare byte.
  const Bytes golden = {0x02, 0x00, 0x00, 0x00, 0x00, 0x90, 0x3C, 0x64, 0x00,
                        0xF4, 0x01, 0x00, 0x00, 0x80, 0x3C, 0x40, 0x00};
  TSEQ sequence;
  Load(sequence, golden);
  ASSERT_EQ(sequence.Count(), 2);
  EXPECT_EQ(sequence.Events(1).Time, 500u);
  EXPECT_EQ(sequence.Events(1).Status, 0x80);
  EXPECT_EQ(Saved(sequence), golden);
  const Bytes empty = {0x00};
  // Loading replaces what the sequence held: the two events from above must be gone.
  Load(sequence, empty);
  EXPECT_EQ(sequence.Count(), 0);
  EXPECT_EQ(Saved(sequence), empty);
}

TEST(SequenceBlockTest, LoadingKeepsWholeNoteEventsOnly) {
  struct Case {
    const char* what;
    Bytes block;
    std::vector<Note> kept;
  };
  const Note on{0, 0x90, 0x3C, 0x64}, off{500, 0x80, 0x3C, 0x40};
  Bytes cut = Block({on, off, on});
  // Three events take 1 + 3 * 8 = 25 bytes. Cutting 3 leaves 22, so the third event has 5 of its 8
  // bytes and must be dropped whole.
  cut.resize(cut.size() - 3);
  Bytes spare = Block({on});
  spare.back() = 0x55;  // skipped on reading
  // A stream that ends early is not an error: the complete events before the end are kept,
  // whatever the count byte promised. An event that is no note, or has a data byte above 0x7F, is
  // skipped alone and reading goes on with the next.
  const Case cases[] = {
      {"empty stream", {}, {}},
      {"a block cut inside its third event", cut, {on, off}},
      {"a block cut after its count", {0x05}, {}},
      {"a controller and a program change",
       Block({on, {10, 0xB0, 0x07, 0x64}, {20, 0xC0, 0x05, 0x00}, off}),
       {on, off}},
      {"data bytes above 7 bits", Block({{0, 0x90, 0x80, 0x64}, {0, 0x90, 0x3C, 0xFF}, off}), {off}},
      {"the spare byte", spare, {on}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSEQ sequence;
    Load(sequence, c.block);
    // Saving writes the number of events kept, not the number read, and always a spare byte of 0,
    // so the 0x55 does not come back.
    EXPECT_EQ(Saved(sequence), Block(c.kept));
  }
}

// The controller in the middle is dropped on loading, so the note off moves from index 2 to index
// 1 in the copy handed back.
TEST(SequenceBlockTest, TheSettingsObjectsCopyFollowsTheSameRules) {
  StoredSequence stored;
  stored.Events = {{0, 0x90, 0x3C, 0x64}, {5, 0xB0, 0x07, 0x64}, {500, 0x80, 0x3C, 0x40}};
  TSEQ sequence;
  sequence.LoadFromStored(stored);
  EXPECT_EQ(sequence.Count(), 2);
  const StoredSequence back = sequence.ToStored();
  ASSERT_EQ(back.Events.size(), 2u);
  EXPECT_EQ(back.Events[1], (SequenceEvent{500, 0x80, 0x3C, 0x40}));
}

TEST(SequenceRecordTest, OnlyNotesAreRecordedAndAFullSequenceStopsAt255) {
  TSEQ sequence;
  int full = 0;
  // The event is raised without a sender, so a handler cannot learn from it which sequence is
  // full.
  sequence.OnFull = TNotifyEvent([&](TObject* sender) {
    EXPECT_EQ(sender, nullptr);
    ++full;
  });
  for (const Note& other : {Note{0, 0xB0, 0x07, 0x64}, Note{0, 0xC0, 0x05, 0}, Note{0, 0xE0, 0, 0x40},
                            Note{0, 0xA0, 0x3C, 0x10}, Note{0, 0xF0, 0, 0}})
    sequence.RecordEvent(Event(other));
  EXPECT_EQ(sequence.Count(), 0);
  // Of the 300 notes the first 255 are kept and the other 45 are dropped, yet OnFull fires just
  // once. The limit is also the largest count the block's first byte can hold. The last note kept
  // has index 254 and time 254 * 10 = 2540.
  for (std::uint32_t k = 0; k < 300; ++k)
    sequence.RecordEvent(Event({k * 10, static_cast<std::uint8_t>(k % 2 ? 0x80 : 0x90), 0x3C, 0x40}));
  EXPECT_EQ(sequence.Count(), 255);
  EXPECT_EQ(full, 1);
  EXPECT_EQ(sequence.Events(254).Time, 2540u);
  const Bytes block = Saved(sequence);
  EXPECT_EQ(block.size(), 1u + 8 * 255);
  EXPECT_EQ(block[0], 255);
}

}  // namespace
