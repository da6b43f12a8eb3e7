// Reading a Standard MIDI File into the events a player sends, each at its time. The whole file is
// read and checked first, so a file that cannot be played is refused before anything is sent.
//
// Played: formats 0 and 1 with a ticks-per-quarter division, running status, tempo changes
// (500,000 microseconds per quarter until the first), channel messages, SysEx events (F0, sent
// with their F0) and escapes (F7, sent as they stand). Other meta events and chunks of other types
// are skipped. Format 2, an SMPTE division, system messages other than SysEx, and every damage
// (a chunk longer than the file, a variable-length number of five bytes, an event running past its
// track) are refused with the cause and the byte offset where the reading stopped.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/classlib/base/exceptions.h"

class EMidiFileError : public Exception {
 public:
  EMidiFileError(const std::string& cause, std::size_t offset)
      : Exception(cause + " at byte offset " + std::to_string(offset)), cause_(cause), offset_(offset) {}
  const std::string& Cause() const { return cause_; }
  std::size_t Offset() const { return offset_; }

 private:
  std::string cause_;
  std::size_t offset_;
};

struct MidiFileEvent {
  std::uint64_t TimeUs = 0;  // from the start of the file
  bool SysEx = false;        // a long message: Bytes as they go out; else a short message
  std::vector<std::uint8_t> Bytes;
  bool operator==(const MidiFileEvent&) const = default;
};

struct MidiFileContents {
  std::uint16_t Format = 0;
  std::uint16_t Tracks = 0;
  std::uint16_t TicksPerQuarter = 0;
  std::vector<MidiFileEvent> Events;  // in time order; events of one time in track order
  std::uint64_t EndUs = 0;            // when the last track ends
};

// The longest SysEx event one long message can carry.
inline constexpr std::size_t kMaxSysExEventBytes = 65535;

MidiFileContents ReadMidiFile(std::span<const std::uint8_t> bytes);
