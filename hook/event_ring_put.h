// Queues one item in the ring; false, with nothing changed, when the ring is full.
#pragma once

#include "hook/midi_ring.h"

bool EventRingPut(MidiEventRing& ring, const MidiRingItem& item);
