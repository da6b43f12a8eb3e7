// The records the program's MIDI ports share with the MIDI callback library. The ports make, fill
// and free them; the callback only reads MidiCallbackInfo and fills the ring.
//
// The ring has one producer (the callback, on a MIDI thread) and one consumer (the input port, on
// the GUI thread). NextPut is moved only by the producer, NextGet only by the consumer. An item is
// published by raising Count with release order after it has been copied; the consumer loads
// Count with acquire order, copies the item out, and only then lowers Count (release), so the
// producer never overwrites an item not yet taken.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/mmsystem/mmsystem.h"

struct MidiRingItem {
  DWORD Time = 0;             // ms since input was started
  DWORD ShortMessage = 0;     // MM_MIM_DATA: status in byte 0, data in bytes 1 and 2; 0 for SysEx
  MIDIHDR* Header = nullptr;  // MM_MIM_LONGDATA / LONGERROR: the filled buffer; nullptr for short
};

struct MidiEventRing {
  std::uintptr_t RecordHandle = 0;  // the port's own handles of the record and the item area
  std::uintptr_t ItemsHandle = 0;
  MidiRingItem* Start = nullptr;  // the first item place
  MidiRingItem* End = nullptr;    // just past the last place: Start + Capacity
  std::uint32_t NextPut = 0;      // index of the next place to fill
  std::uint32_t NextGet = 0;      // index of the oldest queued item
  std::uint32_t Reserved = 0;
  std::uint32_t Capacity = 0;           // number of item places
  std::atomic<std::uint32_t> Count{0};  // items queued, 0 to Capacity
};

struct MidiCallbackInfo {
  std::uintptr_t MemoryHandle = 0;         // the port's handle of this record
  MidiEventRing* Ring = nullptr;           // the input port's ring; nullptr for the output port
  HWND Window = 0;                         // the port's hidden window, which gets the notices
  std::atomic<std::uint8_t> SysExOnly{0};  // non-zero: short input messages are dropped
};
