// Single hexadecimal digits, as templates, hex texts and the hex data formats use them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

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

// Appends the bytes that the pairs of digits in Text denote (either case); a last odd digit is not
// read. Gives the offset of the first pair that is not two hexadecimal digits, after the bytes of
// the pairs before it, or npos when every pair is.
inline std::size_t AppendHexPairs(std::string_view text, std::vector<std::uint8_t>& bytes) {
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const int high = HexDigitValue(text[i]);
    const int low = HexDigitValue(text[i + 1]);
    if (high < 0 || low < 0) return i;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return std::string_view::npos;
}
