/*
 * Splits bytes into messages with a small state machine that survives between Feed calls, so a
 * message may be cut anywhere. Feed passes status bytes to status and data bytes to data, but
 * gives SysEx data straight to the events, where completed messages also go.
 */
#include "platform/mmsystem/midi_stream_parser.h"

int MidiMessageLength(std::uint8_t status) {
  if (status < 0x80) return 0;
  if (status < 0xC0) return 3;
  if (status < 0xE0) return 2;
  if (status < 0xF0) return 3;
  switch (status) {
    case 0xF1:
    case 0xF3:
      return 2;
    case 0xF2:
      return 3;
    case 0xF6:
      return 1;
    default:
      return status >= 0xF8 ? 1 : 0;
  }
}

// F0 01 02 F8 03 F7 gives the SysEx pieces F0, 01 02, 03 and F7, with F8 as a short message
// between the second and third.
void MidiStreamParser::Feed(std::span<const std::uint8_t> bytes, MidiStreamEvents& events) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (inSysEx_ && bytes[i] < 0x80) {
      // Hand over a whole run of SysEx data at once.
      std::size_t end = i;
      while (end < bytes.size() && bytes[end] < 0x80) ++end;
      events.SysExBytes(bytes.subspan(i, end - i));
      i = end;
      continue;
    }
    if (bytes[i] >= 0x80) {
      status(bytes[i], events);
    } else {
      data(bytes[i], events);
    }
    ++i;
  }
}

void MidiStreamParser::status(std::uint8_t byte, MidiStreamEvents& events) {
  if (byte >= 0xF8) {  // real time: passes at once and changes nothing
    events.ShortMessage(std::span(&byte, 1));
    return;
  }
  if (inSysEx_) {
    inSysEx_ = false;
    if (byte == 0xF7) {
      events.SysExBytes(std::span(&byte, 1));
      events.SysExEnd();
      return;
    }
    // The cutting status is not lost: it goes on below and is handled as if no SysEx had been
    // open.
    events.SysExCut();
  }
  have_ = 0;
  needed_ = 0;
  if (byte == 0xF0) {
    runningStatus_ = 0;
    inSysEx_ = true;
    events.SysExBytes(std::span(&byte, 1));
    return;
  }
  runningStatus_ = byte < 0xF0 ? byte : 0;
  int length = MidiMessageLength(byte);
  if (length == 0) return;  // a stray F7 or an undefined status
  if (length == 1) {
    events.ShortMessage(std::span(&byte, 1));
    return;
  }
  message_[0] = byte;
  have_ = 1;
  needed_ = static_cast<std::uint8_t>(length);
}

// have_ at 0 with a running status means the status byte was left out: 90 3C 40 3E 40 gives 90 3C
// 40, then 90 3E 40.
void MidiStreamParser::data(std::uint8_t byte, MidiStreamEvents& events) {
  if (have_ == 0) {
    if (runningStatus_ == 0) {
      events.StrayByte(byte);
      return;
    }
    message_[0] = runningStatus_;
    have_ = 1;
    needed_ = static_cast<std::uint8_t>(MidiMessageLength(runningStatus_));
  }
  message_[have_++] = byte;
  if (have_ == needed_) {
    events.ShortMessage(std::span<const std::uint8_t>(message_, needed_));
    have_ = 0;
  }
}

void MidiStreamParser::Reset() {
  inSysEx_ = false;
  runningStatus_ = 0;
  have_ = 0;
  needed_ = 0;
}
