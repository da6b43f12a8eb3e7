// Hex text as the senders take it: pairs of digits (either case); a last odd digit is ignored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes the pairs denote. Raises EConvertError naming the text and the pair when a pair is
// not hexadecimal, and ERangeError when the bytes would not fit one long message (65535).
std::vector<std::uint8_t> HexStringBytes(const std::string& text);
