// Bit helpers.
#pragma once

#include <cstdint>

// True when bit N (0 = lowest) of Value is set; N above 7 gives false.
inline bool GetBit(std::uint8_t value, std::uint8_t n) {
  return n < 8 && ((value >> n) & 1) != 0;
}
// 2 to the power N for N in 0..30; a larger N raises nothing and gives 0 rather than overflowing.
inline std::int32_t Power2(std::uint8_t n) {
  return n <= 30 ? std::int32_t{1} << n : 0;
}
