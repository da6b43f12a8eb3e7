// The program's side of the event ring against the callback library's side (PW_MIDI_HANDLER).
#include <gtest/gtest.h>

#include <vector>

#include "hook/pw_midi_handler.h"
#include "midi/input/event_ring.h"
#include "midi/shared/callback_info.h"
#include "platform/os/messages.h"

namespace {

struct Notices {
  std::vector<UINT> messages;
};

TEST(EventRingTest, CapacityLimits) {
  EXPECT_EQ(EventRingAlloc(0), nullptr);
  EXPECT_EQ(EventRingAlloc(kMaxRingCapacity + 1), nullptr);
  MidiEventRing* ring = EventRingAlloc(kMaxRingCapacity);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->End - ring->Start, kMaxRingCapacity);
  EventRingFree(ring);
  EventRingFree(nullptr);
}

TEST(EventRingTest, ItemsComeOutInOrderAndAFullRingDropsTheNotice) {
  Notices notices;
  HWND window = AllocateHWnd([&](TMessage& m) { notices.messages.push_back(m.Msg); });
  MidiEventRing* ring = EventRingAlloc(3);
  MidiCallbackInfo* info = AllocCallbackInfo();
  info->Ring = ring;
  info->Window = window;
  auto put = [&](DWORD message) {
    PW_MIDI_HANDLER(1, MM_MIM_DATA, reinterpret_cast<DWORD_PTR>(info), message, message & 0xFF);
  };
  for (int round = 0; round < 2; ++round) {  // the second round starts where the first wrapped
    for (DWORD m : {0x90u, 0x91u, 0x92u, 0x93u}) put(m);
    DispatchPostedMessages();
    EXPECT_EQ(notices.messages, (std::vector<UINT>{MM_MIM_DATA, MM_MIM_DATA, MM_MIM_DATA, WM_USER}));
    notices.messages.clear();
    for (DWORD expected : {0x90u, 0x91u, 0x92u}) {
      MidiRingItem item;
      ASSERT_TRUE(EventRingPeek(*ring, item));
      EXPECT_EQ(item.ShortMessage, expected);
      EXPECT_EQ(item.Header, nullptr);
      EXPECT_TRUE(EventRingRemove(*ring));
    }
    MidiRingItem none;
    EXPECT_FALSE(EventRingPeek(*ring, none));
    EXPECT_FALSE(EventRingRemove(*ring));
    EXPECT_EQ(ring->NextGet, ring->NextPut);
  }
  MIDIHDR header;
  PW_MIDI_HANDLER(1, MM_MIM_LONGDATA, reinterpret_cast<DWORD_PTR>(info), reinterpret_cast<DWORD_PTR>(&header),
                  0);
  EXPECT_TRUE(EventRingHolds(*ring, &header));
  MIDIHDR other;
  EXPECT_FALSE(EventRingHolds(*ring, &other));
  info->Ring = nullptr;
  EventRingFree(ring);
  FreeCallbackInfo(info);
  DeallocateHWnd(window);
}

}  // namespace
