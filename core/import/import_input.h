// The bytes an import starts from: the first 3 x 65000 bytes of a file, or the first 65000 bytes
// of a block the caller holds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct ImportInput {
  std::vector<std::uint8_t> Bytes;
  std::int64_t FileSize = 0;  // the whole file's size; for a block, the bytes taken
  bool FromFile = false;
};

// Opens the file read-only; one that cannot be opened raises EFOpenError.
ImportInput ReadImportFile(const std::string& fileName);

// The first Size bytes of Block, at most 65000 and never more than the block holds.
ImportInput TakeImportBlock(std::span<const std::uint8_t> block, std::int32_t size);
