// The counts in front of a bank-type file's lists.
#pragma once

#include <cstdint>
#include <string>

class TStream;

inline constexpr int kMaxBankTypeCount = 32767;

// Reads an unsigned 16-bit count; one above 32767 raises EReadError naming what it counts and
// where it lies.
int ReadBlockCount(TStream& stream, const std::string& what);
// Writes a count; one outside 0..32767 raises ERangeError.
void WriteBlockCount(TStream& stream, std::size_t count, const std::string& what);
