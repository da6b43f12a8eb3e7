// Hex text as the templates hold it: pairs of digits 0-9 and A-F.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/hex_digits.h"

// Value in exactly Digits upper-case hex digits (higher digits are cut).
std::string HexDigits(std::uint32_t value, int digits);
// The bytes that the pairs denote. An odd digit count or a character that is no hex digit raises
// EConvertError naming What, the text and the position.
std::vector<std::uint8_t> HexTextToBytes(std::string_view text, const std::string& what);
// Upper-case hex pairs of the bytes.
std::string BytesToHexText(const std::vector<std::uint8_t>& bytes);
