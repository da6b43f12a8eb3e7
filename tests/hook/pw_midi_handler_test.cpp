#include "hook/pw_midi_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hook/midi_ring.h"
#include "platform/os/messages.h"
#include "tests/hook/test_ring.h"

namespace {

struct Posted {
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Posted&) const = default;
};

// One port's records and hidden window, as the MIDI ports set them up.
class PortRecords {
 public:
  explicit PortRecords(std::uint32_t capacity) : ring_(capacity) {
    window_ = AllocateHWnd([this](TMessage& m) { posted_.push_back({m.Msg, m.WParam, m.LParam}); });
    info.Window = window_;
    info.Ring = &ring_.ring;
  }
  ~PortRecords() { DeallocateHWnd(window_); }

  void Call(UINT message, DWORD_PTR p1, DWORD_PTR p2, bool nilInstance = false) {
    PW_MIDI_HANDLER(7, message, nilInstance ? 0 : reinterpret_cast<DWORD_PTR>(&info), p1, p2);
  }
  std::vector<Posted> TakePosted() {
    DispatchPostedMessages();
    return std::exchange(posted_, {});
  }
  std::vector<MidiRingItem> TakeQueued() {
    std::vector<MidiRingItem> items;
    MidiRingItem item;
    while (ring_.Take(item)) items.push_back(item);
    return items;
  }
  MidiRingItem TakeOne() {
    MidiRingItem item;
    EXPECT_TRUE(ring_.Take(item));
    return item;
  }
  MidiEventRing& Ring() { return ring_.ring; }

  MidiCallbackInfo info;

 private:
  TestRing ring_;
  HWND window_ = 0;
  std::vector<Posted> posted_;
};

MIDIHDR someHeader;
const DWORD_PTR kHeader = reinterpret_cast<DWORD_PTR>(&someHeader);

enum class Record { Input, NilInstance, SysExOnly, NilRing };

struct Case {
  std::string name;
  Record record;
  UINT message;
  DWORD_PTR p1;
  bool queued;  // an item {Time 1234, ShortMessage, Header} is in the ring
  UINT posted;  // the one message posted (wParam 0, lParam 0 or the header), 0: none
};

TEST(PwMidiHandler, DecisionTable) {
  const Case cases[] = {
      {"note on is queued", Record::Input, MM_MIM_DATA, 0x7F3C90, true, MM_MIM_DATA},
      {"timing clock is dropped", Record::Input, MM_MIM_DATA, 0xF8, false, 0},
      {"active sensing is dropped", Record::Input, MM_MIM_DATA, 0xFE, false, 0},
      {"FE with data bytes is not active sensing", Record::Input, MM_MIM_DATA, 0x0100FE, true, MM_MIM_DATA},
      {"F8 with data bytes is not timing clock", Record::Input, MM_MIM_DATA, 0x00F8F8, true, MM_MIM_DATA},
      {"other real time is queued", Record::Input, MM_MIM_DATA, 0xFA, true, MM_MIM_DATA},
      {"SysEx buffer is queued", Record::Input, MM_MIM_LONGDATA, kHeader, true, MM_MIM_DATA},
      {"cut SysEx buffer is queued", Record::Input, MM_MIM_LONGERROR, kHeader, true, MM_MIM_DATA},
      {"nil instance: short dropped", Record::NilInstance, MM_MIM_DATA, 0x7F3C90, false, 0},
      {"nil instance: SysEx dropped", Record::NilInstance, MM_MIM_LONGDATA, kHeader, false, 0},
      {"nil instance: done dropped", Record::NilInstance, MM_MOM_DONE, kHeader, false, 0},
      {"SysEx only: short dropped", Record::SysExOnly, MM_MIM_DATA, 0x7F3C90, false, 0},
      {"SysEx only: SysEx queued", Record::SysExOnly, MM_MIM_LONGDATA, kHeader, true, MM_MIM_DATA},
      {"SysEx only: cut SysEx queued", Record::SysExOnly, MM_MIM_LONGERROR, kHeader, true, MM_MIM_DATA},
      {"SysEx only: clock still dropped", Record::SysExOnly, MM_MIM_DATA, 0xF8, false, 0},
      {"nil ring: short dropped", Record::NilRing, MM_MIM_DATA, 0x7F3C90, false, 0},
      {"nil ring: SysEx dropped", Record::NilRing, MM_MIM_LONGDATA, kHeader, false, 0},
      {"done is passed on", Record::Input, MM_MOM_DONE, kHeader, false, MM_MOM_DONE},
      {"done is passed on for the output port", Record::NilRing, MM_MOM_DONE, kHeader, false, MM_MOM_DONE},
      {"input open ignored", Record::Input, MM_MIM_OPEN, 0, false, 0},
      {"input close ignored", Record::Input, MM_MIM_CLOSE, 0, false, 0},
      {"invalid short message ignored", Record::Input, MM_MIM_ERROR, 0x45, false, 0},
      {"output open ignored", Record::Input, MM_MOM_OPEN, 0, false, 0},
      {"output close ignored", Record::Input, MM_MOM_CLOSE, 0, false, 0},
      {"below the MIDI range ignored", Record::Input, 0x3C0, 0x90, false, 0},
      {"above the MIDI range ignored", Record::Input, 0x3CA, 0x90, false, 0},
      {"WM_USER ignored", Record::Input, WM_USER, 0x90, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PortRecords port(8);
    if (c.record == Record::SysExOnly) port.info.SysExOnly = 1;
    if (c.record == Record::NilRing) port.info.Ring = nullptr;
    port.Call(c.message, c.p1, 1234, c.record == Record::NilInstance);

    std::vector<MidiRingItem> queued = port.TakeQueued();
    ASSERT_EQ(queued.size(), c.queued ? 1u : 0u);
    if (c.queued) {
      bool isShort = c.message == MM_MIM_DATA;
      EXPECT_EQ(queued[0].Time, 1234u);
      EXPECT_EQ(queued[0].ShortMessage, isShort ? c.p1 : 0u);
      EXPECT_EQ(queued[0].Header, isShort ? nullptr : &someHeader);
    }
    std::vector<Posted> expected;
    if (c.posted != 0) {
      LPARAM lParam = c.posted == MM_MOM_DONE ? static_cast<LPARAM>(c.p1) : 0;
      expected.push_back({c.posted, 0, lParam});
    }
    EXPECT_EQ(port.TakePosted(), expected);
  }
}

TEST(PwMidiHandler, FullRingPostsWmUserAndDropsTheItem) {
  PortRecords port(3);
  for (DWORD i = 1; i <= 3; ++i) port.Call(MM_MIM_DATA, 0x90 | (i << 8), i);
  port.Call(MM_MIM_DATA, 0x90 | (4 << 8), 4);
  EXPECT_EQ(port.Ring().Count.load(), 3u);
  std::vector<Posted> posted = port.TakePosted();
  ASSERT_EQ(posted.size(), 4u);
  EXPECT_EQ(posted[3], (Posted{WM_USER, 0, 0}));

  std::vector<MidiRingItem> all = port.TakeQueued();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].Time, 1u);
  EXPECT_EQ(all[2].Time, 3u);  // the fourth was dropped, not written over the oldest

  port.Call(MM_MIM_DATA, 0x90 | (5 << 8), 5);  // room again: queued
  EXPECT_EQ(port.TakePosted(), (std::vector<Posted>{{MM_MIM_DATA, 0, 0}}));
  ASSERT_EQ(port.TakeQueued().at(0).Time, 5u);
}

TEST(PwMidiHandler, CapacityOfThreeWrapsRound) {
  PortRecords port(3);
  DWORD next = 1, expected = 1;
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 3; ++i, ++next) port.Call(MM_MIM_DATA, 0x80 | (next << 8), next);
    for (const MidiRingItem& item : port.TakeQueued()) EXPECT_EQ(item.Time, expected++);
    EXPECT_EQ(port.Ring().NextPut, 0u);  // back at Start after Capacity puts and takes
    EXPECT_EQ(port.Ring().NextGet, 0u);
  }
  // Two in, one out, two in: the puts wrap past End while an item is still queued.
  port.Call(MM_MIM_DATA, 0x90, 100);
  port.Call(MM_MIM_DATA, 0x90, 101);
  EXPECT_EQ(port.TakeOne().Time, 100u);
  port.Call(MM_MIM_DATA, 0x90, 102);
  port.Call(MM_MIM_DATA, 0x90, 103);
  port.Call(MM_MIM_DATA, 0x90, 104);
  std::vector<DWORD> times;
  for (const MidiRingItem& item : port.TakeQueued()) times.push_back(item.Time);
  EXPECT_EQ(times, (std::vector<DWORD>{101, 102, 103}));
  EXPECT_EQ(port.TakePosted().back(), (Posted{WM_USER, 0, 0}));
}

TEST(PwMidiHandler, DonePassesTheHeaderPointerUnchanged) {
  PortRecords port(3);
  port.info.Ring = nullptr;  // the output port's record
  MIDIHDR headers[2];
  for (MIDIHDR& h : headers) port.Call(MM_MOM_DONE, reinterpret_cast<DWORD_PTR>(&h), 0);
  std::vector<Posted> posted = port.TakePosted();
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(reinterpret_cast<MIDIHDR*>(posted[0].lParam), &headers[0]);
  EXPECT_EQ(reinterpret_cast<MIDIHDR*>(posted[1].lParam), &headers[1]);
  EXPECT_EQ(posted[0].wParam, 0u);
}

}  // namespace
