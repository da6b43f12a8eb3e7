#include "core/settings/stored_sequence.h"

#include <algorithm>

#include "core/settings/settings_bytes.h"

namespace {

using E = SequenceEvent;
using enum StoredAs;

constexpr SequenceEventField kEventFields[] = {
    {"time (ms)", Unsigned, 4, &E::Time}, {"status", Unsigned, 1, &E::Status},
    {"data 1", Unsigned, 1, &E::Data1},   {"data 2", Unsigned, 1, &E::Data2},
    {"(spare)", Unsigned, 1, {}},
};

}  // namespace

std::span<const SequenceEventField> SequenceEventFields() {
  return kEventFields;
}

std::size_t ReadSequenceBlock(std::string_view bytes, StoredSequence& sequence) {
  sequence.Events.clear();
  SettingsReader reader(bytes);
  std::uint8_t count = 0;
  if (!reader.Byte(count)) return 0;
  for (int k = 0; k < count; ++k) {
    SequenceEvent event;
    for (const SequenceEventField& field : kEventFields) {
      bool whole = false;
      VisitStoredValue(event, field, [&](auto& value) {
        whole = ReadSettingsValue(reader, field.Type, field.Width, value);
      });
      if (!whole) return 0;
    }
    sequence.Events.push_back(event);
  }
  return reader.Offset();
}

void AppendSequenceBlock(std::string& out, const StoredSequence& sequence) {
  const std::size_t count = std::min(sequence.Events.size(), kMaxStoredSequenceEvents);
  AppendByte(out, static_cast<std::uint8_t>(count));
  for (std::size_t k = 0; k < count; ++k)
    for (const SequenceEventField& field : kEventFields)
      VisitStoredValue(sequence.Events[k], field,
                       [&](const auto& value) { AppendSettingsValue(out, field.Type, field.Width, value); });
}
