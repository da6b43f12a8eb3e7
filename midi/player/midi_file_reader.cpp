#include "midi/player/midi_file_reader.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::uint32_t kDefaultTempoUs = 500000;

// One event of one track, at its tick, before the tracks are merged.
struct TrackEvent {
  std::uint64_t Tick = 0;
  bool Tempo = false;  // a tempo change: TempoUs, nothing sent
  std::uint32_t TempoUs = 0;
  bool SysEx = false;
  std::vector<std::uint8_t> Bytes;
};

struct Track {
  std::vector<TrackEvent> Events;
  std::uint64_t EndTick = 0;
};

// Reads forward through the file; every failure names the offset it stopped at.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Offset() const { return offset_; }
  std::size_t Left() const { return bytes_.size() - offset_; }
  [[noreturn]] void Fail(const std::string& cause) const { throw EMidiFileError(cause, offset_); }
  [[noreturn]] void FailAt(const std::string& cause, std::size_t offset) const {
    throw EMidiFileError(cause, offset);
  }

  // Reads stop at Limit (the end of the chunk being read).
  void SetLimit(std::size_t limit) { limit_ = limit; }
  bool AtLimit() const { return offset_ >= limit_; }

  std::uint8_t Byte(const char* what) {
    if (offset_ >= limit_) Fail(std::string("the track ends inside ") + what);
    return bytes_[offset_++];
  }
  std::uint32_t BigEndian(int count, const char* what) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | Byte(what);
    return value;
  }
  std::span<const std::uint8_t> Take(std::size_t count, const char* what) {
    if (count > limit_ - offset_) Fail(std::string("the track ends inside ") + what);
    auto taken = bytes_.subspan(offset_, count);
    offset_ += count;
    return taken;
  }
  void Skip(std::size_t count) { offset_ += count; }

  // A variable-length quantity: at most four bytes, seven bits each.
  std::uint32_t VarLength(const char* what) {
    const std::size_t start = offset_;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t b = Byte(what);
      value = value << 7 | (b & 0x7F);
      if (!(b & 0x80)) return value;
    }
    FailAt(std::string(what) + " is a variable-length number longer than four bytes", start);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  std::size_t limit_ = std::numeric_limits<std::size_t>::max();
};

std::string Hex(std::uint8_t b) {
  const char* digits = "0123456789ABCDEF";
  return std::string{digits[b >> 4], digits[b & 0xF]};
}

// Data bytes after a channel status: two, or one for program change and channel pressure.
int DataBytes(std::uint8_t status) {
  const std::uint8_t kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// The chunk header at the reader's place: its type, and its length checked against the file.
std::uint32_t ChunkLength(Reader& r, std::string& type) {
  const std::size_t start = r.Offset();
  if (r.Left() < 8) r.Fail("a chunk header is cut off (" + std::to_string(r.Left()) + " bytes left)");
  auto name = r.Take(4, "a chunk header");
  type.assign(name.begin(), name.end());
  const std::uint32_t length = r.BigEndian(4, "a chunk header");
  if (length > r.Left())
    r.FailAt("the chunk " + type + " is " + std::to_string(length) + " bytes long, but only " +
                 std::to_string(r.Left()) + " follow",
             start);
  return length;
}

TrackEvent ReadSysEx(Reader& r, std::uint8_t status, std::uint64_t tick) {
  const std::size_t start = r.Offset() - 1;
  const std::uint32_t length = r.VarLength("a SysEx length");
  const std::size_t total = length + (status == 0xF0 ? 1u : 0u);
  if (total > kMaxSysExEventBytes)
    r.FailAt("a SysEx event of " + std::to_string(total) + " bytes is longer than one message can be (" +
                 std::to_string(kMaxSysExEventBytes) + ")",
             start);
  TrackEvent e;
  e.Tick = tick;
  e.SysEx = true;
  if (status == 0xF0) e.Bytes.push_back(0xF0);
  auto data = r.Take(length, "a SysEx event");
  e.Bytes.insert(e.Bytes.end(), data.begin(), data.end());
  return e;
}

Track ReadTrack(Reader& r, std::size_t end) {
  r.SetLimit(end);
  Track track;
  std::uint64_t tick = 0;
  std::uint8_t running = 0;  // the last channel status, 0 when there is none to repeat
  while (!r.AtLimit()) {
    tick += r.VarLength("a delta time");
    const std::size_t eventStart = r.Offset();
    const std::uint8_t status = r.Byte("an event");
    if (status == 0xFF) {
      const std::uint8_t type = r.Byte("a meta event");
      const std::uint32_t length = r.VarLength("a meta event's length");
      auto data = r.Take(length, "a meta event");
      if (type == 0x2F) {
        r.Skip(end - r.Offset());  // anything after the end of the track is not played
        break;
      }
      if (type == 0x51) {
        if (length != 3)
          r.FailAt("a tempo event has " + std::to_string(length) + " data bytes, not 3", eventStart);
        const std::uint32_t tempo = std::uint32_t{data[0]} << 16 | std::uint32_t{data[1]} << 8 | data[2];
        if (tempo == 0) r.FailAt("a tempo event sets 0 microseconds per quarter note", eventStart);
        track.Events.push_back({tick, true, tempo, false, {}});
      }
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {
      running = 0;
      TrackEvent sysex = ReadSysEx(r, status, tick);
      if (!sysex.Bytes.empty()) track.Events.push_back(std::move(sysex));  // an empty escape sends nothing
      continue;
    }
    if (status >= 0xF0)
      r.FailAt("the status byte " + Hex(status) + " has no place in a MIDI file", eventStart);
    std::vector<std::uint8_t> message;
    if (status < 0x80) {
      if (!running) r.FailAt("a data byte " + Hex(status) + " comes with no status to repeat", eventStart);
      message = {running, status};
    } else {
      running = status;
      message = {status, r.Byte("a channel message")};
    }
    if (DataBytes(running) == 2) message.push_back(r.Byte("a channel message"));
    for (std::size_t i = 1; i < message.size(); ++i)
      if (message[i] & 0x80)
        r.FailAt("a channel message holds the status byte " + Hex(message[i]) + " as data", eventStart);
    track.Events.push_back({tick, false, 0, false, std::move(message)});
  }
  track.EndTick = tick;  // the end-of-track event, or the last event of a track without one
  r.SetLimit(std::numeric_limits<std::size_t>::max());
  return track;
}

// Ticks to microseconds through the tempo changes of every track, exactly: the time is kept in
// units of 1/TicksPerQuarter microsecond.
class TempoClock {
 public:
  explicit TempoClock(std::uint16_t ticksPerQuarter) : ticksPerQuarter_(ticksPerQuarter) {}
  std::uint64_t At(std::uint64_t tick, std::size_t offsetForErrors) {
    std::uint64_t step = 0;
    if (__builtin_mul_overflow(tick - tick_, std::uint64_t{tempo_}, &step) ||
        __builtin_add_overflow(scaled_, step, &scaled_))
      throw EMidiFileError("the events' times run past what can be counted", offsetForErrors);
    tick_ = tick;
    return scaled_ / ticksPerQuarter_;
  }
  void SetTempo(std::uint32_t tempo) { tempo_ = tempo; }

 private:
  std::uint16_t ticksPerQuarter_;
  std::uint32_t tempo_ = kDefaultTempoUs;
  std::uint64_t tick_ = 0;
  std::uint64_t scaled_ = 0;
};

}  // namespace

MidiFileContents ReadMidiFile(std::span<const std::uint8_t> bytes) {
  Reader r(bytes);
  MidiFileContents contents;
  std::string type;
  if (r.Left() < 8 || !std::equal(bytes.begin(), bytes.begin() + 4, "MThd"))
    r.Fail("the file does not begin with MThd");
  const std::uint32_t headerLength = ChunkLength(r, type);
  if (headerLength < 6) r.Fail("the header chunk is " + std::to_string(headerLength) + " bytes long, not 6");
  const std::size_t headerEnd = r.Offset() + headerLength;
  contents.Format = static_cast<std::uint16_t>(r.BigEndian(2, "the header"));
  contents.Tracks = static_cast<std::uint16_t>(r.BigEndian(2, "the header"));
  const std::size_t divisionOffset = r.Offset();
  const std::uint16_t division = static_cast<std::uint16_t>(r.BigEndian(2, "the header"));
  if (contents.Format > 1)
    r.FailAt("format " + std::to_string(contents.Format) + " is not played (only formats 0 and 1)", 8);
  if (contents.Format == 0 && contents.Tracks != 1)
    r.FailAt("a format 0 file has " + std::to_string(contents.Tracks) + " tracks, not 1", 10);
  if (division & 0x8000)
    r.FailAt("an SMPTE time division is not played (only ticks per quarter note)", divisionOffset);
  if (division == 0) r.FailAt("the division is 0 ticks per quarter note", divisionOffset);
  contents.TicksPerQuarter = division;
  r.Skip(headerEnd - r.Offset());

  std::vector<Track> tracks;
  std::vector<std::size_t> trackOffsets;
  while (tracks.size() < contents.Tracks) {
    if (r.Left() == 0)
      r.Fail("the header announces " + std::to_string(contents.Tracks) + " tracks, the file holds " +
             std::to_string(tracks.size()));
    const std::uint32_t length = ChunkLength(r, type);
    if (type != "MTrk") {
      r.Skip(length);  // a chunk of another kind: not ours to play
      continue;
    }
    trackOffsets.push_back(r.Offset());
    tracks.push_back(ReadTrack(r, r.Offset() + length));
  }

  // Merge the tracks by tick, a track's events before a later track's at the same tick.
  struct Ref {
    std::uint64_t tick;
    std::size_t track, index;
  };
  std::vector<Ref> order;
  for (std::size_t t = 0; t < tracks.size(); ++t)
    for (std::size_t i = 0; i < tracks[t].Events.size(); ++i)
      order.push_back({tracks[t].Events[i].Tick, t, i});
  std::stable_sort(order.begin(), order.end(), [](const Ref& a, const Ref& b) { return a.tick < b.tick; });

  TempoClock clock(division);
  for (const Ref& ref : order) {
    TrackEvent& e = tracks[ref.track].Events[ref.index];
    const std::uint64_t timeUs = clock.At(e.Tick, trackOffsets[ref.track]);
    if (e.Tempo) {
      clock.SetTempo(e.TempoUs);
      continue;
    }
    contents.Events.push_back({timeUs, e.SysEx, std::move(e.Bytes)});
  }
  std::uint64_t endTick = 0;
  for (const Track& t : tracks) endTick = std::max(endTick, t.EndTick);
  contents.EndUs = clock.At(endTick, bytes.size());
  return contents;
}
