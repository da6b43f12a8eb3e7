// Single hexadecimal digits, as templates, hex texts and the hex data formats use them.
#pragma once

#include <cstdint>

// 0..15 for a hexadecimal digit of either case, -1 for any other character.
constexpr int HexDigitValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

// The upper-case digit of the low four bits of Value.
constexpr char UpperHexDigit(std::uint32_t value) {
  return "0123456789ABCDEF"[value & 0xF];
}
