// The continuous 7-bit stream (formats 10 and 12). Every 7 data bytes fill exactly 8 payload
// bytes, so whole groups go through one 64-bit word; the bytes after the last whole group take
// the byte-wise path, which starts from the same empty state.
#include "core/codec/codec.h"

#include <algorithm>

namespace {

constexpr std::size_t kDataGroup = 7;
constexpr std::size_t kPayloadGroup = 8;

void PackGroup(const std::uint8_t* in, std::uint8_t* out) {
  std::uint64_t bits = 0;  // the group's 56 bits, the first byte highest
  for (std::size_t j = 0; j < kDataGroup; ++j) bits = bits << 8 | in[j];
  for (std::size_t i = 0; i < kPayloadGroup; ++i)
    out[i] = static_cast<std::uint8_t>(bits >> (7 * (kPayloadGroup - 1 - i)) & 127);
}

void UnpackGroup(const std::uint8_t* in, std::uint8_t* out) {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < kPayloadGroup; ++i) bits = bits << 7 | (in[i] & 127u);
  for (std::size_t j = 0; j < kDataGroup; ++j)
    out[j] = static_cast<std::uint8_t>(bits >> (8 * (kDataGroup - 1 - j)));
}

}  // namespace

void Pack7BitStream(std::span<std::uint8_t> output, std::span<const std::uint8_t> data) {
  const std::size_t groups = std::min(data.size() / kDataGroup, output.size() / kPayloadGroup);
  for (std::size_t g = 0; g < groups; ++g)
    PackGroup(data.data() + g * kDataGroup, output.data() + g * kPayloadGroup);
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
    UnpackGroup(payload.data() + g * kPayloadGroup, output.data() + g * kDataGroup);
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
