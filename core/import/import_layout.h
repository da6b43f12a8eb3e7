// Where an import format puts the sounds in the processed data.
#pragma once

#include <cstdint>

class TSET;
struct ImportFormat;

struct ImportLayout {
  std::int32_t HeaderSize = 0;  // position of the first sound
  std::int32_t SoundSize = 0;   // bytes of one sound
  std::int32_t Gap = 0;         // bytes between two sounds
  std::int32_t Count = 1;       // sounds to cut: TSET.SoundsPerBank, at least one
  // Bytes the processed data must hold: the header, every sound and the gaps between them. In 64
  // bits, so no format's numbers can wrap it round.
  std::int64_t Needed = 0;

  // Position of sound K in the processed data.
  std::int64_t SoundStart(std::int32_t k) const {
    return std::int64_t{HeaderSize} + std::int64_t{k} * (std::int64_t{SoundSize} + Gap);
  }
};

// Raises EImportFormatError when the header size, the gap or the trailer skip is negative, and when
// the bank type's sound size is.
ImportLayout ImportLayoutOf(const TSET& bankType, const ImportFormat& format);
