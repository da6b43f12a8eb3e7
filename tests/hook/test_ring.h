// A ring as the input port makes it, and the port's side of it (take the oldest item), for tests
// of the callback library.
#pragma once

#include <vector>

#include "hook/midi_ring.h"

class TestRing {
 public:
  explicit TestRing(std::uint32_t capacity) : items_(capacity) {
    ring.Start = items_.data();
    ring.End = items_.data() + capacity;
    ring.Capacity = capacity;
  }
  TestRing(const TestRing&) = delete;
  TestRing& operator=(const TestRing&) = delete;

  // Copies the oldest item out before lowering Count, as the port does.
  bool Take(MidiRingItem& item) {
    if (ring.Count.load(std::memory_order_acquire) == 0) return false;
    item = ring.Start[ring.NextGet];
    ring.NextGet = ring.NextGet + 1 == ring.Capacity ? 0 : ring.NextGet + 1;
    ring.Count.fetch_sub(1, std::memory_order_release);
    return true;
  }

  MidiEventRing ring;

 private:
  std::vector<MidiRingItem> items_;
};
