// What the codec needs to know of a bank type: its data format and the two numbers some formats use.
#pragma once

#include <cstdint>
#include <span>

struct SoundCoding {
  std::uint8_t DataFormat = 1;  // 1..14
  // Format 12 packs each sound of a bank separately; at least 1 for that format.
  std::int32_t SoundsPerBank = 1;
  // Formats 4 and 5 carry only the used bits of each byte: sound byte k has
  // BitCounts[k mod BitCounts.size()] bits (1..8), so a bank repeats the pattern of one sound.
  std::span<const std::uint8_t> BitCounts;
};
