// The continuous 7-bit stream (formats 10 and 12). Every 7 data bytes fill exactly 8 payload
// bytes, so whole groups go through one 64-bit word; the bytes after the last whole group take
// the byte-wise path, which starts from the same empty state.
#include "core/codec/codec.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

static_assert(std::endian::native == std::endian::little, "groups are words of little-endian bytes");

constexpr std::size_t kDataGroup = 7;
constexpr std::size_t kPayloadGroup = 8;

// The group's 56 bits as one number, the first data byte highest, spread into eight 7-bit fields
// of one byte each (the first field in the top byte), by halving the field width three times; and
// back.
std::uint64_t SpreadSevenBitFields(std::uint64_t bits) {
  bits = (bits & 0x000000000FFFFFFF) | (bits & 0x00FFFFFFF0000000) << 4;
  bits = (bits & 0x00003FFF00003FFF) | (bits & 0x0FFFC0000FFFC000) << 2;
  return (bits & 0x007F007F007F007F) | (bits & 0x3F803F803F803F80) << 1;
}

std::uint64_t JoinSevenBitFields(std::uint64_t fields) {
  fields = (fields & 0x007F007F007F007F) | (fields & 0x7F007F007F007F00) >> 1;
  fields = (fields & 0x00003FFF00003FFF) | (fields & 0x3FFF00003FFF0000) >> 2;
  return (fields & 0x000000000FFFFFFF) | (fields & 0x0FFFFFFF00000000) >> 4;
}

// Words are read and written most significant byte first, as the stream runs.
std::uint64_t LoadBigEndian(const std::uint8_t* in, std::size_t count) {
  std::uint64_t word = 0;
  std::memcpy(&word, in, count);
  return __builtin_bswap64(word);
}

// Reads 8 bytes from In when Whole8, else exactly the group's 7.
void PackGroup(const std::uint8_t* in, bool whole8, std::uint8_t* out) {
  const std::uint64_t bits = whole8 ? LoadBigEndian(in, 8) >> 8 : LoadBigEndian(in, kDataGroup) >> 8;
  const std::uint64_t fields = __builtin_bswap64(SpreadSevenBitFields(bits));
  std::memcpy(out, &fields, kPayloadGroup);
}

// Writes 8 bytes at Out when Whole8 (the eighth is the next group's to write over), else 7.
void UnpackGroup(const std::uint8_t* in, bool whole8, std::uint8_t* out) {
  const std::uint64_t bytes =
      __builtin_bswap64(JoinSevenBitFields(LoadBigEndian(in, kPayloadGroup) & 0x7F7F7F7F7F7F7F7F) << 8);
  std::memcpy(out, &bytes, whole8 ? 8 : kDataGroup);
}

}  // namespace

void Pack7BitStream(std::span<std::uint8_t> output, std::span<const std::uint8_t> data) {
  const std::size_t groups = std::min(data.size() / kDataGroup, output.size() / kPayloadGroup);
  for (std::size_t g = 0; g < groups; ++g)
    PackGroup(data.data() + g * kDataGroup, (g + 1) * kDataGroup < data.size(),
              output.data() + g * kPayloadGroup);
  data = data.subspan(groups * kDataGroup);
  output = output.subspan(groups * kPayloadGroup);

  std::uint32_t pending = 0;  // bits not yet written, the oldest highest
  int pendingCount = 0;
  std::size_t o = 0;
  for (std::uint8_t byte : data) {
    if (o >= output.size()) return;
    pending = (pending << 8) | byte;
    pendingCount += 8;
    while (pendingCount >= 7 && o < output.size()) {
      pendingCount -= 7;
      output[o++] = static_cast<std::uint8_t>((pending >> pendingCount) & 127);
    }
    pending &= (1u << pendingCount) - 1;
  }
  if (pendingCount > 0 && o < output.size())
    output[o] = static_cast<std::uint8_t>((pending << (7 - pendingCount)) & 127);
}

void Unpack7BitStream(std::span<const std::uint8_t> payload, std::span<std::uint8_t> output) {
  const std::size_t groups = std::min(payload.size() / kPayloadGroup, output.size() / kDataGroup);
  for (std::size_t g = 0; g < groups; ++g)
    UnpackGroup(payload.data() + g * kPayloadGroup, (g + 1) * kDataGroup < output.size(),
                output.data() + g * kDataGroup);
  payload = payload.subspan(groups * kPayloadGroup);
  output = output.subspan(groups * kDataGroup);

  std::uint32_t pending = 0;
  int pendingCount = 0;
  std::size_t k = 0;
  for (std::uint8_t byte : payload) {
    if (k >= output.size()) return;
    pending = (pending << 7) | (byte & 127u);
    pendingCount += 7;
    if (pendingCount >= 8) {
      pendingCount -= 8;
      output[k++] = static_cast<std::uint8_t>(pending >> pendingCount);
      pending &= (1u << pendingCount) - 1;
    }
  }
}
