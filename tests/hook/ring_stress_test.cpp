// One MIDI thread calls the callback as fast as it can while the GUI thread takes the items its
// notices announce. Nothing may be lost between the two: every call ends as a taken item or as a
// full-ring notice, items come out in call order and whole.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "hook/pw_midi_handler.h"
#include "platform/os/messages.h"
#include "tests/hook/test_ring.h"

TEST(RingStress, ProducerAndGuiThreadLoseNothing) {
  constexpr DWORD kCalls = 1000000;  // about 5 s under ThreadSanitizer
  TestRing ring(64);
  DWORD taken = 0, overflows = 0, lastSequence = 0, torn = 0, outOfOrder = 0;
  HWND window = AllocateHWnd([&](TMessage& m) {
    if (m.Msg == WM_USER) {
      ++overflows;
      return;
    }
    MidiRingItem item;
    if (!ring.Take(item)) return;
    ++taken;
    DWORD sequence = item.Time;
    if (item.ShortMessage != (0x90 | (sequence << 8)) || item.Header != nullptr) ++torn;
    if (sequence <= lastSequence) ++outOfOrder;
    lastSequence = sequence;
  });
  MidiCallbackInfo info;
  info.Ring = &ring.ring;
  info.Window = window;

  std::atomic<bool> done{false};
  std::thread producer([&] {
    for (DWORD sequence = 1; sequence <= kCalls; ++sequence)
      PW_MIDI_HANDLER(1, MM_MIM_DATA, reinterpret_cast<DWORD_PTR>(&info), 0x90 | (sequence << 8), sequence);
    done.store(true, std::memory_order_release);
  });
  while (!done.load(std::memory_order_acquire)) DispatchPostedMessages();
  producer.join();
  DispatchPostedMessages();
  DeallocateHWnd(window);

  EXPECT_EQ(torn, 0u);
  EXPECT_EQ(outOfOrder, 0u);
  EXPECT_EQ(taken + overflows, kCalls);
  EXPECT_EQ(ring.ring.Count.load(), 0u);
  EXPECT_GT(taken, 0u);
}
