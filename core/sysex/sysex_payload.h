// Stripping SysEx framing from imported data, keeping the sound payload.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class TSET;
struct HugeBuffer;

// Where the payload of each accepted message lies in the extracted bytes: [Begin, End).
struct PayloadRange {
  std::int32_t Begin = 0;
  std::int32_t End = 0;
  bool operator==(const PayloadRange&) const = default;
};

// An F0 with another F0 two bytes on is kept once and the byte between and the second F0 are
// dropped; an F0 without such a partner is dropped; other bytes stay. Returns the kept bytes.
std::vector<std::uint8_t> CollapseDoubledF0(std::span<const std::uint8_t> bytes);
// The same over the first Size bytes of the large buffer, which then holds the kept bytes; returns
// their count.
std::int32_t CollapseDoubledF0(HugeBuffer& buffer, std::int32_t size);

// Drops the real-time bytes (F8..FF) that lie between an F0 and the next F7: on a MIDI wire they
// may interrupt a SysEx message and are no part of it (a capture from a wire holds them where
// they came). A message holding other bytes of 80..F7 carries 8-bit data and keeps every byte.
// Returns the kept bytes, or nothing when no byte was dropped.
std::optional<std::vector<std::uint8_t>> DropRealTimeBytes(std::span<const std::uint8_t> bytes);
// The same over the first Size bytes of the large buffer: replaces its bytes when any was dropped
// and returns the new size.
std::int32_t DropRealTimeBytes(HugeBuffer& buffer, std::int32_t size);

// Keeps the payload of every accepted message, after DropRealTimeBytes: with MatchHeaders only the messages
// that match the bank type's expected dump messages in order, otherwise every message. The header (counted
// from TSET.SoundTemplate, plus the count after F0 with LengthAfterF0) and the trailer are left out.
// Per-sound checksums of modes 0 and 3 are dropped here when the payload is the sound data itself
// (data format 1); for other formats they sit in the decoded data (DecodeStrippedPayload).
// Returns the kept bytes; Ranges, when given, receives each accepted message's payload in them.
std::vector<std::uint8_t> ExtractSysExPayload(std::span<const std::uint8_t> bytes, bool lengthAfterF0,
                                              bool matchHeaders, bool collapseF0, const TSET& bankType,
                                              std::vector<PayloadRange>* ranges = nullptr);
// The same over the first Size bytes of the large buffer: replaces the buffer and Size by the kept
// bytes.
void ExtractSysExPayload(HugeBuffer& buffer, std::int32_t& size, bool lengthAfterF0, bool matchHeaders,
                         bool collapseF0, const TSET& bankType, std::vector<PayloadRange>* ranges = nullptr);

// Decodes each message's payload by the bank type's data format on its own (a message's encoding
// never runs into the next one), joins the sound bytes and drops the per-sound checksums that the
// bank data of modes 0 and 3 carries: counted per message in mode 0, across the messages in
// mode 3, as the generator inserted them.
std::vector<std::uint8_t> DecodeStrippedPayload(std::span<const std::uint8_t> payload,
                                                std::span<const PayloadRange> ranges, const TSET& bankType);

// Drops every (SoundSize + 1)-th byte, counting from the start of each range (mode 0) or across
// the ranges (mode 3); bytes outside every range stay. The ranges are moved to where their bytes
// lie afterwards. Nothing happens in the other modes or without per-sound checksums.
std::vector<std::uint8_t> DropPerSoundChecksums(std::span<const std::uint8_t> data,
                                                std::vector<PayloadRange>& ranges, const TSET& bankType);
