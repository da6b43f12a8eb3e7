#include <utility>

#include "core/codec/codec.h"

void SwapBytePairs(std::span<std::uint8_t> buffer) {
  for (std::size_t i = 0; i + 1 < buffer.size(); i += 2) std::swap(buffer[i], buffer[i + 1]);
}
