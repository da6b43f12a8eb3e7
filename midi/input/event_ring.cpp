#include "midi/input/event_ring.h"

#include <memory>

#include "midi/shared/shared_memory.h"

MidiEventRing* EventRingAlloc(std::uint32_t capacity) {
  if (capacity == 0 || capacity > kMaxRingCapacity) return nullptr;
  SharedHandle recordHandle = 0;
  void* record = AllocSharedLocked(sizeof(MidiEventRing), recordHandle);
  if (!record) return nullptr;
  SharedHandle itemsHandle = 0;
  void* items = AllocSharedLocked(capacity * static_cast<std::uint32_t>(sizeof(MidiRingItem)), itemsHandle);
  if (!items) {
    FreeSharedLocked(recordHandle, record);
    return nullptr;
  }
  MidiEventRing* ring = std::construct_at(static_cast<MidiEventRing*>(record));
  ring->RecordHandle = recordHandle;
  ring->ItemsHandle = itemsHandle;
  ring->Start = static_cast<MidiRingItem*>(items);
  for (std::uint32_t i = 0; i < capacity; ++i) std::construct_at(ring->Start + i);
  ring->End = ring->Start + capacity;
  ring->Capacity = capacity;
  return ring;
}

void EventRingFree(MidiEventRing* ring) {
  if (!ring) return;
  const SharedHandle recordHandle = ring->RecordHandle;
  FreeSharedLocked(ring->ItemsHandle, ring->Start);
  std::destroy_at(ring);
  FreeSharedLocked(recordHandle, ring);
}

bool EventRingPeek(const MidiEventRing& ring, MidiRingItem& item) {
  if (ring.Count.load(std::memory_order_acquire) == 0) return false;
  item = ring.Start[ring.NextGet];
  return true;
}

bool EventRingRemove(MidiEventRing& ring) {
  if (ring.Count.load(std::memory_order_acquire) == 0) return false;
  ring.NextGet = ring.NextGet + 1 == ring.Capacity ? 0 : ring.NextGet + 1;
  ring.Count.fetch_sub(1, std::memory_order_release);  // the place may be written again from now on
  return true;
}

bool EventRingHolds(const MidiEventRing& ring, const MIDIHDR* header) {
  const std::uint32_t count = ring.Count.load(std::memory_order_acquire);
  for (std::uint32_t k = 0, at = ring.NextGet; k < count; ++k, at = at + 1 == ring.Capacity ? 0 : at + 1)
    if (ring.Start[at].Header == header) return true;
  return false;
}
