#include "midi/player/TMediaPlayer.h"

#include <algorithm>
#include <limits>

#include "core/settings/TGLOBAL.h"
#include "midi/ports/system_ports.h"
#include "platform/classlib/base/streams.h"
#include "platform/os/clock.h"
#include "platform/os/delay.h"

namespace {

std::vector<std::uint8_t> ReadWholeFile(const std::string& fileName) {
  TFileStream stream(fileName, fmOpenRead);
  const std::int64_t size = stream.Seek(0, soFromEnd);
  stream.Seek(0, soFromBeginning);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
  if (stream.Read(bytes.data(), size) != size) throw EReadError("Cannot read all of " + fileName);
  return bytes;
}

// Waits until the clock reaches DueMs; Delay takes at most a signed 32-bit wait at a time.
void WaitUntil(std::uint64_t dueMs) {
  for (std::uint64_t now = GetTickCount64(); now < dueMs; now = GetTickCount64())
    Delay(static_cast<std::int32_t>(
        std::min<std::uint64_t>(dueMs - now, std::numeric_limits<std::int32_t>::max())));
}

void Send(const MidiFileEvent& event, TMidiOutput& port) {
  if (event.SysEx) {
    port.SendLong(event.Bytes.data(), static_cast<std::uint16_t>(event.Bytes.size()));
    return;
  }
  const std::uint8_t status = event.Bytes[0];
  const std::uint8_t data2 = event.Bytes.size() > 2 ? event.Bytes[2] : 0;
  port.SendShort(status & 0xF0, static_cast<std::uint8_t>((status & 0x0F) + 1), event.Bytes[1], data2);
}

}  // namespace

void TMediaPlayer::Open() {
  Close();
  try {
    contents_ = ReadMidiFile(ReadWholeFile(fileName_));
  } catch (const Exception& e) {  // a damaged file, or one that cannot be read
    throw EMediaPlayerError("Cannot play the MIDI file " + fileName_ + ": " + e.Message());
  }
  open_ = true;
}

void TMediaPlayer::Play() {
  if (!open_) throw EMediaPlayerError("No MIDI file is open to play");
  TMidiOutput* port = GlobalSettings ? OutputOf(*GlobalSettings) : nullptr;
  if (!port)
    throw EMediaPlayerError("Cannot play the MIDI file " + fileName_ + ": there is no MIDI output port");
  // Microseconds are rounded to the nearest millisecond of the clock.
  const auto due = [start = GetTickCount64()](std::uint64_t us) { return start + (us + 500) / 1000; };
  for (const MidiFileEvent& event : contents_.Events) {
    WaitUntil(due(event.TimeUs));
    Send(event, *port);
  }
  WaitUntil(due(contents_.EndUs));
}

void TMediaPlayer::Close() {
  open_ = false;
  contents_ = {};
}
