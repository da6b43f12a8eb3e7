// Decimal text and the 80-bit x87 extended real (10 bytes, little-endian: 64-bit mantissa with an
// explicit integer bit, then sign and 15-bit exponent biased by 16383), converted exactly.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using ExtendedBytes = std::array<std::uint8_t, 10>;

// Parses "[-]digits[.digits][(e|E)[+|-]digits]" to the nearest extended value (ties to even;
// too small values become zero, denormals included). Nothing for malformed text, more than 4000
// digits, or a value beyond the largest extended.
std::optional<ExtendedBytes> DecimalToExtended(std::string_view text);

// The shortest decimal text that parses back to the same value, always with a dot so that it reads
// as a real ("1.0", "0.1", "-2.5E-300"). Nothing for infinities and NaNs.
std::optional<std::string> ExtendedToDecimal(const ExtendedBytes& value);
