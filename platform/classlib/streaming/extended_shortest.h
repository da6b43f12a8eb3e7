// The shortest decimal digits of an extended real that read back as the same value.
#pragma once

#include <cstdint>
#include <string>

// Digits d1 d2 ... dn meaning d1.d2...dn x 10^Power; d1 is not 0.
struct DecimalDigits {
  std::string Digits;
  long Power = 0;
  bool operator==(const DecimalDigits&) const = default;
};

// For the finite, non-zero value with exponent field Field (0..0x7FFE) and 64-bit Mantissa: the
// fewest digits n (1..21) whose rounding of the exact value, half to even, reads back as the
// same value. A value in no canonical form (an unnormal, or a pseudo-denormal) reads back as
// another encoding at every n, so it gets all 21 digits.
DecimalDigits ShortestDigits(int field, std::uint64_t mantissa);

// The same by exact arithmetic alone: slow for large exponents, kept as the reference and for the
// rare values whose digits the fast path cannot decide.
DecimalDigits ShortestDigitsExactly(int field, std::uint64_t mantissa);
