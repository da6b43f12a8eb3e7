#include "core/sounds/huge_buffer.h"

#include <algorithm>

namespace {

std::int32_t ChunkSizeFor(std::int32_t n, int chunk) {
  return std::clamp(n - chunk * HugeBuffer::kChunkSize, 0, HugeBuffer::kChunkSize);
}

// The chunk and the index inside it, or nullptr when the position holds no byte.
template <class Buffer, class Byte>
Byte* Locate(Buffer& buffer, std::int32_t position) {
  if (position < 0 || position >= HugeBuffer::kCapacity) return nullptr;
  const auto chunk = static_cast<std::size_t>(position / HugeBuffer::kChunkSize);
  const auto index = static_cast<std::size_t>(position % HugeBuffer::kChunkSize);
  auto& bytes = buffer.Chunks[chunk];
  return index < bytes.size() ? &bytes[index] : nullptr;
}

}  // namespace

std::int32_t HugeBuffer::Size() const {
  std::size_t total = 0;
  for (const auto& chunk : Chunks) total += chunk.size();
  return static_cast<std::int32_t>(total);
}

std::int32_t ClampNonNegative(std::int32_t a, std::int32_t b) {
  return std::max(std::min(a, b), 0);
}

HugeBuffer HugeBufferAlloc(std::int32_t n) {
  HugeBuffer buffer;
  for (int chunk = 0; chunk < 3; ++chunk)
    buffer.Chunks[static_cast<std::size_t>(chunk)].assign(static_cast<std::size_t>(ChunkSizeFor(n, chunk)),
                                                          0);
  return buffer;
}

std::uint8_t HugeBufferAt(const HugeBuffer& buffer, std::int32_t position) {
  const std::uint8_t* byte = Locate<const HugeBuffer, const std::uint8_t>(buffer, position);
  return byte ? *byte : 0;
}

void HugeBufferPut(HugeBuffer& buffer, std::int32_t position, std::uint8_t value) {
  if (std::uint8_t* byte = Locate<HugeBuffer, std::uint8_t>(buffer, position)) *byte = value;
}

std::vector<std::uint8_t> HugeBufferCopy(const HugeBuffer& buffer, std::int32_t position,
                                         std::int32_t count) {
  std::vector<std::uint8_t> block(static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t k = 0; k < block.size(); ++k) {
    const std::int64_t p = std::int64_t{position} + static_cast<std::int64_t>(k);
    block[k] = p < HugeBuffer::kCapacity ? HugeBufferAt(buffer, static_cast<std::int32_t>(p)) : 0;
  }
  return block;
}

HugeBuffer HugeBufferFrom(const std::vector<std::uint8_t>& data) {
  const auto size = static_cast<std::int32_t>(std::min<std::size_t>(data.size(), HugeBuffer::kCapacity));
  HugeBuffer buffer = HugeBufferAlloc(size);
  for (std::int32_t p = 0; p < size; ++p) HugeBufferPut(buffer, p, data[static_cast<std::size_t>(p)]);
  return buffer;
}
