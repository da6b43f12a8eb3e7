// Reading the integer an edit field shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The text as a signed 32-bit decimal integer with an optional leading "+" or "-"; nothing for any
// other text, a value out of range included.
std::optional<std::int32_t> ParseDecimalInt32(const std::string& text);
