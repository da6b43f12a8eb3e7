// Formats 8 and 9: groups of up to 7 data bytes sent with their low 7 bits, and one byte holding
// the group's top bits (bit j for the group's byte j), before the group (8) or after it (9).
#include <algorithm>

#include "core/codec/formats.h"

namespace data_formats {
namespace {

constexpr std::size_t kGroup = 7;

void EncodeGroups(Data data, Out payload, bool topBitsFirst) {
  for (std::size_t first = 0; first < data.size(); first += kGroup) {
    const std::size_t count = std::min(kGroup, data.size() - first);
    const std::size_t start = first / kGroup * (kGroup + 1);
    const std::size_t dataStart = topBitsFirst ? start + 1 : start;
    const std::size_t topPosition = topBitsFirst ? start : start + count;
    std::uint8_t topBits = 0;
    for (std::size_t j = 0; j < count; ++j) {
      const std::uint8_t byte = data[first + j];
      topBits = static_cast<std::uint8_t>(topBits | (byte >> 7) << j);
      if (dataStart + j < payload.size()) payload[dataStart + j] = byte & 127;
    }
    if (topPosition < payload.size()) payload[topPosition] = topBits;
  }
}

// Payload byte i of a group of 8 is its top-bit byte when i mod 8 is TopSlot; every other byte
// is a data byte (in a shorter last group of format 9 the top-bit byte comes up as a data
// position too, which the data size already excludes).
void DecodeGroups(Data payload, Out data, bool topBitsFirst) {
  std::size_t k = 0;
  for (std::size_t start = 0; start < payload.size() && k < data.size(); start += kGroup + 1) {
    const std::size_t end = std::min(start + kGroup + 1, payload.size());
    unsigned topBits = topBitsFirst ? payload[start] : payload[std::min(start + kGroup, payload.size() - 1)];
    for (std::size_t i = topBitsFirst ? start + 1 : start; i < end && k < data.size(); ++i) {
      if (!topBitsFirst && i == start + kGroup) break;
      data[k++] = static_cast<std::uint8_t>((topBits & 1) * 128 + payload[i]);  // modulo 256
      topBits >>= 1;
    }
  }
}

}  // namespace

void EncodeTopBitsFirst(Data data, Out payload, const SoundCoding&) {
  EncodeGroups(data, payload, true);
}
void DecodeTopBitsFirst(Data payload, Out data, const SoundCoding&) {
  DecodeGroups(payload, data, true);
}
void EncodeTopBitsLast(Data data, Out payload, const SoundCoding&) {
  EncodeGroups(data, payload, false);
}
void DecodeTopBitsLast(Data payload, Out data, const SoundCoding&) {
  DecodeGroups(payload, data, false);
}

}  // namespace data_formats
