// Formats 8 and 9: groups of up to 7 data bytes sent with their low 7 bits, and one byte holding
// the group's top bits (bit j for the group's byte j), before the group (8) or after it (9).
//
// A whole group is one 64-bit word: its top bits gather into one byte by a multiplication, and the
// group goes out or comes in with one store; the bytes of a short last group go one by one.
#include <algorithm>
#include <bit>
#include <cstring>

#include "core/codec/formats.h"

namespace data_formats {
namespace {

static_assert(std::endian::native == std::endian::little, "groups are words of little-endian bytes");

constexpr std::size_t kGroup = 7;
constexpr std::uint64_t kLowSeven = 0x007F7F7F7F7F7F7F;  // the low 7 bits of bytes 0..6
constexpr std::uint64_t kByteBits = 0x0001010101010101;  // bit 0 of bytes 0..6
constexpr std::uint64_t kGather = 0x0102040810204080;    // bit 0 of byte j to bit 56 + j
constexpr std::uint64_t kSpread = 0x0002040810204081;    // bit j to bit 8j (and elsewhere)

// The word of bytes In[0..6] (little-endian, byte 7 zero). Reads 8 bytes when Whole8.
std::uint64_t LoadGroup(const std::uint8_t* in, bool whole8) {
  std::uint64_t word = 0;
  std::memcpy(&word, in, whole8 ? 8 : kGroup);
  return word & 0x00FFFFFFFFFFFFFF;
}

std::uint64_t TopBitsOf(std::uint64_t word) {
  return ((word >> 7) & kByteBits) * kGather >> 56;
}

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
  for (; left >= kGroup; left -= kGroup, in += kGroup, out += kGroup + 1) {
    const std::uint64_t word = LoadGroup(in, left > kGroup);
    const std::uint64_t low = word & kLowSeven;
    const std::uint64_t packed = TopBitsFirst ? low << 8 | TopBitsOf(word) : low | TopBitsOf(word) << 56;
    std::memcpy(out, &packed, 8);
  }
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

// Data holds exactly SevenPerGroupDecoded(Payload.size()) bytes. Adding 128 modulo 256 flips bit 7,
// so a group's top bits go into its bytes by one exclusive or.
template <bool TopBitsFirst>
void DecodeGroups(Data payload, Out data) {
  const std::uint8_t* in = payload.data();
  std::uint8_t* out = data.data();
  std::size_t left = data.size();
  std::size_t available = payload.size();
  for (; left >= kGroup; left -= kGroup, available -= kGroup + 1, in += kGroup + 1, out += kGroup) {
    std::uint64_t group = 0;
    std::memcpy(&group, in, 8);
    const std::uint64_t topBits = (TopBitsFirst ? group : group >> 56) & 0x7F;  // bit 7 belongs to no byte
    const std::uint64_t bytes = (TopBitsFirst ? group >> 8 : group) & 0x00FFFFFFFFFFFFFF;
    const std::uint64_t decoded = bytes ^ ((topBits * kSpread & kByteBits) << 7);
    if (left > kGroup) {
      std::memcpy(out, &decoded, 8);  // byte 7 is written over by the next group
    } else {
      std::memcpy(out, &decoded, kGroup);
    }
  }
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
