// One import pass: a foreign file or a block of bytes cut into a new sound list by one of the bank
// type's import formats.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/sounds/SoundNode.h"

class TSET;
struct ImportFormat;

// A file (FileName not empty) or the first Size bytes of Block. The block stays the caller's, so a
// second pass reads the same bytes.
struct ImportSource {
  std::string FileName;
  std::span<const std::uint8_t> Block;
  std::int32_t Size = 0;
};

struct ImportResult {
  SoundList List;
  // Why no list came back, in words for the user; empty when a list came back.
  std::string Failure;
};

// Reads the input, asks about a file smaller than the format's required size, strips the SysEx
// framing (MatchHeaders keeps only the bank type's own dump messages), flips signs, keeps even or
// odd bytes, decodes, and cuts the sounds. Data too short for the format gives no list and says
// why. Raises EImportFormatError for a format with negative numbers, EFOpenError for a file that
// cannot be opened, and the codec's errors for a payload the data format refuses.
ImportResult ImportSoundsFromFile(const ImportSource& source, const ImportFormat& format, bool matchHeaders,
                                  const TSET& bankType);
