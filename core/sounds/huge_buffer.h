// The large buffer that import and SysEx stripping work on: up to three chunks of 65000 bytes.
// Position p lies in chunk 1 below 65000, in chunk 2 below 130000, in chunk 3 below 195000.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

struct HugeBuffer {
  static constexpr std::int32_t kChunkSize = 65000;
  static constexpr std::int32_t kCapacity = 3 * kChunkSize;

  // Chunk 1 always exists (possibly empty); chunks 2 and 3 are empty unless the size reaches them.
  std::array<std::vector<std::uint8_t>, 3> Chunks;

  std::int32_t Size() const;
};

// The smaller of A and B, and 0 when that is negative.
std::int32_t ClampNonNegative(std::int32_t a, std::int32_t b);

// Chunks for N bytes (N clamped to 0 .. 3 x 65000), every byte 0.
HugeBuffer HugeBufferAlloc(std::int32_t n);

// The byte at Position; a position outside the bytes held reads as 0.
std::uint8_t HugeBufferAt(const HugeBuffer& buffer, std::int32_t position);
// Stores one byte; a position outside the bytes held is ignored.
void HugeBufferPut(HugeBuffer& buffer, std::int32_t position, std::uint8_t value);

// The first Count bytes from Position, as one block; bytes outside the buffer read as 0.
std::vector<std::uint8_t> HugeBufferCopy(const HugeBuffer& buffer, std::int32_t position, std::int32_t count);
// A buffer holding the bytes of Data (at most 3 x 65000 of them).
HugeBuffer HugeBufferFrom(std::span<const std::uint8_t> data);
