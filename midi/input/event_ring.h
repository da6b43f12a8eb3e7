// The input port's side of the event ring: it makes and frees the ring and takes items out. The
// callback library puts them in. Only the port's (GUI) thread calls these.
#pragma once

#include <cstdint>

#include "hook/midi_ring.h"

// Item places of one ring at most: the item area stays below 64 KB.
inline constexpr std::uint32_t kMaxRingCapacity = 5461;

// A new empty ring of Capacity places; nullptr when Capacity is 0 or above kMaxRingCapacity, or
// no memory can be had.
MidiEventRing* EventRingAlloc(std::uint32_t capacity);
// Frees the item area and the record; nullptr is ignored.
void EventRingFree(MidiEventRing* ring);
// Copies the oldest item; false when the ring is empty.
bool EventRingPeek(const MidiEventRing& ring, MidiRingItem& item);
// Drops the oldest item; false when the ring is empty.
bool EventRingRemove(MidiEventRing& ring);
// Whether one of the queued items holds Header.
bool EventRingHolds(const MidiEventRing& ring, const MIDIHDR* header);
