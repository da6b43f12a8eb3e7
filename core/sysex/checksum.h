// The checksum types of the bank types' SysEx messages (1..11).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct SysExMessage;

// The checksum bytes (one; four for type 11) of Start, of the record's ChecksumStart and
// RecordedBytes when a record is given, and of Data. A type outside 1..11 raises ERangeError.
std::vector<std::uint8_t> ComputeChecksum(std::span<const std::uint8_t> data, const SysExMessage* record,
                                          std::int32_t start, std::uint8_t checksumType);

// Every 'k' of Text replaced by the checksum of the record over its own data (the first DataSize
// bytes of its block, none without one), with start 0.
std::string InsertChecksum(std::string_view text, const SysExMessage& record, std::uint8_t checksumType);
