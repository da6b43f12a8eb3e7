// The audition sequence as the settings file stores it: up to 255 timed events. The sequence
// player keeps its own copy; this is what start-up reads and shutdown writes back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/common/record_fields.h"

struct SequenceEvent {
  std::uint32_t Time = 0;  // ms since the recording started
  std::uint8_t Status = 0;
  std::uint8_t Data1 = 0;
  std::uint8_t Data2 = 0;
  bool operator==(const SequenceEvent&) const = default;
};

using SequenceEventMember =
    std::variant<std::monostate, std::uint8_t SequenceEvent::*, std::uint32_t SequenceEvent::*>;
using SequenceEventField = RecordField<SequenceEventMember, SameInEveryVersion>;
// One event of the block: time, status, two data bytes, a spare byte.
std::span<const SequenceEventField> SequenceEventFields();

// The block's count is one byte, so no more events than this can be stored.
inline constexpr std::size_t kMaxStoredSequenceEvents = 255;

struct StoredSequence {
  std::vector<SequenceEvent> Events;
  bool operator==(const StoredSequence&) const = default;
};

// Reads the block at the front of Bytes: the count, then the events. Gives the number of bytes used, or 0
// when the block is not wholly present; the events read completely so far are kept either way, so the count
// always matches.
std::size_t ReadSequenceBlock(std::string_view bytes, StoredSequence& sequence);
// Appends the block; events beyond the 255 the count can hold are left out.
void AppendSequenceBlock(std::string& out, const StoredSequence& sequence);
