// The callback record of one port, in a shared block of its own: what PW_MIDI_HANDLER reads to
// find the port's ring and window. Kept from the port's first open until the port goes away.
#pragma once

#include "hook/midi_ring.h"
#include "hook/pw_midi_handler.h"

// A new record in a 512-byte shared block, its MemoryHandle set; nullptr when none can be had.
MidiCallbackInfo* AllocCallbackInfo();
// Frees the record and its block; nullptr is ignored.
void FreeCallbackInfo(MidiCallbackInfo* info);

// What both ports hand the driver as their callback: the handler in the hook library.
inline DWORD_PTR MidiCallbackAddress() {
  return reinterpret_cast<DWORD_PTR>(&PW_MIDI_HANDLER);
}
