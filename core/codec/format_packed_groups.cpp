// Formats 8 and 9: groups of up to 7 data bytes sent with their low 7 bits, and one byte holding
// the group's top bits (bit j for the group's byte j), before the group (8) or after it (9).
#include <algorithm>

#include "core/codec/formats.h"

namespace data_formats {
namespace {

constexpr std::size_t kGroup = 7;

// One group of Count bytes (1..7) into Count + 1 payload bytes.
template <bool TopBitsFirst>
void EncodeGroup(const std::uint8_t* in, std::size_t count, std::uint8_t* out) {
  std::uint8_t* low = TopBitsFirst ? out + 1 : out;
  unsigned topBits = 0;
  for (std::size_t j = 0; j < count; ++j) {
    topBits |= static_cast<unsigned>(in[j] >> 7) << j;
    low[j] = in[j] & 127;
  }
  out[TopBitsFirst ? 0 : count] = static_cast<std::uint8_t>(topBits);
}

// Payload holds exactly SevenPerGroupEncoded(Data.size()) bytes.
template <bool TopBitsFirst>
void EncodeGroups(Data data, Out payload) {
  const std::uint8_t* in = data.data();
  std::uint8_t* out = payload.data();
  std::size_t left = data.size();
  for (; left >= kGroup; left -= kGroup, in += kGroup, out += kGroup + 1)
    EncodeGroup<TopBitsFirst>(in, kGroup, out);
  if (left > 0) EncodeGroup<TopBitsFirst>(in, left, out);
}

// Count data bytes from a group of Count + 1 payload bytes (or of a shorter, cut last group,
// whose top-bit byte then reads as a data byte, as it did on the instruments).
template <bool TopBitsFirst>
void DecodeGroup(const std::uint8_t* in, std::size_t available, std::size_t count, std::uint8_t* out) {
  unsigned topBits = TopBitsFirst ? in[0] : in[std::min(kGroup, available - 1)];
  const std::uint8_t* low = TopBitsFirst ? in + 1 : in;
  for (std::size_t j = 0; j < count; ++j, topBits >>= 1)
    out[j] = static_cast<std::uint8_t>((topBits & 1) * 128 + low[j]);  // modulo 256
}

// Data holds exactly SevenPerGroupDecoded(Payload.size()) bytes.
template <bool TopBitsFirst>
void DecodeGroups(Data payload, Out data) {
  const std::uint8_t* in = payload.data();
  std::uint8_t* out = data.data();
  std::size_t left = data.size();
  std::size_t available = payload.size();
  for (; left >= kGroup; left -= kGroup, available -= kGroup + 1, in += kGroup + 1, out += kGroup)
    DecodeGroup<TopBitsFirst>(in, kGroup + 1, kGroup, out);
  if (left > 0) DecodeGroup<TopBitsFirst>(in, available, left, out);
}

}  // namespace

void EncodeTopBitsFirst(Data data, Out payload, const SoundCoding&) {
  EncodeGroups<true>(data, payload);
}
void DecodeTopBitsFirst(Data payload, Out data, const SoundCoding&) {
  DecodeGroups<true>(payload, data);
}
void EncodeTopBitsLast(Data data, Out payload, const SoundCoding&) {
  EncodeGroups<false>(data, payload);
}
void DecodeTopBitsLast(Data payload, Out data, const SoundCoding&) {
  DecodeGroups<false>(payload, data);
}

}  // namespace data_formats
