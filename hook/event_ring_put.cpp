#include "hook/event_ring_put.h"

bool EventRingPut(MidiEventRing& ring, const MidiRingItem& item) {
  if (ring.Count.load(std::memory_order_acquire) >= ring.Capacity) return false;
  ring.Start[ring.NextPut] = item;
  ring.NextPut = ring.NextPut + 1 == ring.Capacity ? 0 : ring.NextPut + 1;
  ring.Count.fetch_add(1, std::memory_order_release);  // publishes the copied item
  return true;
}
