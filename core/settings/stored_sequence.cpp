#include "core/settings/stored_sequence.h"

#include <algorithm>

#include "core/settings/settings_bytes.h"

std::size_t ReadSequenceBlock(std::string_view bytes, StoredSequence& sequence) {
  sequence.Events.clear();
  SettingsReader reader(bytes);
  std::uint8_t count = 0;
  if (!reader.Byte(count)) return 0;
  for (int k = 0; k < count; ++k) {
    SequenceEvent event;
    std::uint8_t spare = 0;
    if (!reader.UInt32(event.Time) || !reader.Byte(event.Status) || !reader.Byte(event.Data1) ||
        !reader.Byte(event.Data2) || !reader.Byte(spare))
      return 0;
    sequence.Events.push_back(event);
  }
  return reader.Offset();
}

void AppendSequenceBlock(std::string& out, const StoredSequence& sequence) {
  const std::size_t count = std::min(sequence.Events.size(), kMaxStoredSequenceEvents);
  AppendByte(out, static_cast<std::uint8_t>(count));
  for (std::size_t k = 0; k < count; ++k) {
    const SequenceEvent& event = sequence.Events[k];
    AppendUInt32(out, event.Time);
    AppendByte(out, event.Status);
    AppendByte(out, event.Data1);
    AppendByte(out, event.Data2);
    AppendByte(out, 0);
  }
}
