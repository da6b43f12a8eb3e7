#include "core/export/sysex_files.h"

#include <algorithm>

#include "core/banktype/TSET.h"
#include "core/common/progress.h"
#include "core/sysex/SysExMessage.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/classlib/base/streams.h"
#include "platform/os/files.h"

namespace {

constexpr std::uint32_t kMaxVarLength = (1u << 28) - 1;
// Header chunk: format 0, one track, 384 ticks per quarter note.
constexpr std::uint8_t kHeaderChunk[] = {0x4D, 0x54, 0x68, 0x64, 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0x80};
constexpr std::uint8_t kTrackChunk[] = {0x4D, 0x54, 0x72, 0x6B};
constexpr std::uint8_t kTrackName[] = {0x00, 0xFF, 0x03, 0x0B, 'P', 'A', 'T', 'C',
                                       'H',  'W',  'R',  'I',  'G', 'H', 'T'};
// A last delta of 1262 ticks, then the end of the track.
constexpr std::uint8_t kTrackEnd[] = {0x89, 0x6E, 0xFF, 0x2F, 0x00};

void Append(std::string& out, std::span<const std::uint8_t> bytes) {
  out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void AppendU32BigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void ReplaceFile(const std::string& fileName, const std::string& bytes) {
  std::string why;
  if (!ReplaceFileContents(fileName, bytes, &why))
    throw EFCreateError("Cannot create file " + fileName + ": " + why);
}

std::string TrackEvents(const TSET& bankType, const SysExMessage* chain) {
  // The sender takes a negative delay as none.
  const std::vector<std::uint8_t> delta =
      VarLengthBytes(static_cast<std::uint32_t>(std::max<std::int16_t>(bankType.MessageDelay, 0)));
  std::string events;
  Append(events, kTrackName);
  for (const SysExMessage* m = chain; m; m = m->Next.get()) {
    const std::vector<std::uint8_t> body = MessageBody(*m);
    if (body.size() > kMaxVarLength)
      throw ERangeError("SysEx message of " + std::to_string(body.size()) +
                        " bytes is too long for a MIDI file");
    Append(events, delta);
    events.push_back(static_cast<char>(0xF0));
    Append(events, VarLengthBytes(static_cast<std::uint32_t>(body.size())));
    Append(events, body);
  }
  Append(events, kTrackEnd);
  return events;
}

}  // namespace

std::vector<std::uint8_t> VarLengthBytes(std::uint32_t value) {
  if (value > kMaxVarLength)
    throw ERangeError("Value " + std::to_string(value) + " does not fit a variable-length quantity");
  std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(value & 0x7F)};
  while ((value >>= 7) != 0) bytes.insert(bytes.begin(), static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
  return bytes;
}

void WriteVarLength(TStream& stream, std::uint32_t value) {
  const std::vector<std::uint8_t> bytes = VarLengthBytes(value);
  stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

std::string MidiFileBytes(const TSET& bankType, const SysExMessage* chain) {
  const std::string events = TrackEvents(bankType, chain);
  std::string file;
  Append(file, kHeaderChunk);
  Append(file, kTrackChunk);
  AppendU32BigEndian(file, static_cast<std::uint32_t>(events.size()));
  file += events;
  return file;
}

std::string SysExFileBytes(const SysExMessage* chain) {
  std::string file;
  for (const SysExMessage* m = chain; m; m = m->Next.get()) Append(file, MessageBytes(*m));
  return file;
}

void WriteMidiFile(const TSET& bankType, const std::string& fileName, const SysExMessage* chain) {
  if (fileName.empty()) return;
  const ScopedProgress progress("Creating Midi File (type 0) ...", 0, 0, 0, 0);
  ReplaceFile(fileName, MidiFileBytes(bankType, chain));
}

void WriteSysExFile(const TSET& /*bankType*/, const std::string& fileName, const SysExMessage* chain) {
  if (fileName.empty()) return;
  const ScopedProgress progress("Creating SysEx file ...", 0, 0, 0, 0);
  ReplaceFile(fileName, SysExFileBytes(chain));
}
