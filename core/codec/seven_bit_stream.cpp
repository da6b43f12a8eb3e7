// The continuous 7-bit stream (formats 10 and 12).
#include "core/codec/codec.h"

void Pack7BitStream(std::span<std::uint8_t> output, std::span<const std::uint8_t> data) {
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
