// Reads a MIDI byte stream as a wire carries it, in pieces of any size, keeping its state between
// pieces: channel messages with running status, system common messages, SysEx from F0 to F7 and
// real-time bytes, which may come anywhere, even inside a SysEx.
#pragma once

#include <cstdint>
#include <span>

class MidiStreamEvents {
 public:
  virtual ~MidiStreamEvents() = default;
  // A complete short message, status first (running status already expanded), 1 to 3 bytes.
  virtual void ShortMessage(std::span<const std::uint8_t> bytes) = 0;
  // Consecutive bytes of the SysEx being read; the first piece starts with F0, the last ends with F7.
  virtual void SysExBytes(std::span<const std::uint8_t> bytes) = 0;
  // The SysEx ended with F7 (its bytes, F7 included, have been given).
  virtual void SysExEnd() = 0;
  // A status byte other than real-time cut the SysEx short.
  virtual void SysExCut() = 0;
  // A data byte with no status to belong to.
  virtual void StrayByte(std::uint8_t byte) = 0;
};

class MidiStreamParser {
 public:
  void Feed(std::span<const std::uint8_t> bytes, MidiStreamEvents& events);
  // Forgets running status and a half-read message (a half-read SysEx is dropped without SysExCut).
  void Reset();
  bool InSysEx() const { return inSysEx_; }

 private:
  void status(std::uint8_t byte, MidiStreamEvents& events);
  void data(std::uint8_t byte, MidiStreamEvents& events);

  bool inSysEx_ = false;
  std::uint8_t runningStatus_ = 0;  // 0: none
  std::uint8_t message_[3] = {};
  std::uint8_t have_ = 0;    // bytes of message_ filled
  std::uint8_t needed_ = 0;  // bytes the current message has in all
};

// Length in bytes of the message a status byte starts (0 for F0, F7 and undefined statuses).
int MidiMessageLength(std::uint8_t status);
