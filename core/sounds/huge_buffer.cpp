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

// Copied chunk by chunk: each chunk's part of [Position, Position + Count) in one go.
std::vector<std::uint8_t> HugeBufferCopy(const HugeBuffer& buffer, std::int32_t position,
                                         std::int32_t count) {
  std::vector<std::uint8_t> block(static_cast<std::size_t>(std::max(count, 0)));
  const std::int64_t begin = position;
  const std::int64_t end = begin + static_cast<std::int64_t>(block.size());
  std::int64_t chunkStart = 0;
  for (const auto& chunk : buffer.Chunks) {
    const std::int64_t chunkEnd =
        chunkStart + std::min<std::int64_t>(static_cast<std::int64_t>(chunk.size()), HugeBuffer::kChunkSize);
    const std::int64_t from = std::max(begin, chunkStart), to = std::min(end, chunkEnd);
    if (from < to)
      std::copy(chunk.begin() + (from - chunkStart), chunk.begin() + (to - chunkStart),
                block.begin() + (from - begin));
    chunkStart += HugeBuffer::kChunkSize;
  }
  return block;
}

HugeBuffer HugeBufferFrom(std::span<const std::uint8_t> data) {
  const auto size = static_cast<std::int32_t>(std::min<std::size_t>(data.size(), HugeBuffer::kCapacity));
  HugeBuffer buffer = HugeBufferAlloc(size);
  std::size_t from = 0;
  for (auto& chunk : buffer.Chunks) {
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(from), chunk.size(), chunk.begin());
    from += chunk.size();
  }
  return buffer;
}
