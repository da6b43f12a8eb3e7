// Any bytes as a MIDI file for the player's reader: it reads them or refuses them with its own
// error, never reads outside them, and what it reads is in time order with sendable events.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "midi/player/midi_file_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MidiFileContents contents;
  try {
    contents = ReadMidiFile(std::span(data, size));
  } catch (const EMidiFileError& e) {
    if (e.Offset() > size) std::abort();
    return 0;
  }
  std::uint64_t last = 0;
  for (const MidiFileEvent& event : contents.Events) {
    if (event.TimeUs < last || event.TimeUs > contents.EndUs || event.Bytes.empty()) std::abort();
    if (!event.SysEx && (event.Bytes.size() < 2 || event.Bytes.size() > 3 || event.Bytes[0] < 0x80))
      std::abort();
    if (event.Bytes.size() > kMaxSysExEventBytes) std::abort();
    last = event.TimeUs;
  }
  return 0;
}
