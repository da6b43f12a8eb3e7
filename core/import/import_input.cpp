#include "core/import/import_input.h"

#include <algorithm>

#include "core/sounds/huge_buffer.h"
#include "platform/classlib/base/exceptions.h"
#include "platform/os/file_read.h"

ImportInput ReadImportFile(const std::string& fileName) {
  FileReadResult read = ReadRegularFile(fileName, HugeBuffer::kCapacity, BeyondLimit::ReadFirstPart);
  if (!read.Bytes) throw EFOpenError("Cannot open file " + fileName + ": " + read.Failure);
  ImportInput input;
  input.FromFile = true;
  input.FileSize = read.FileSize;
  input.Bytes.assign(read.Bytes->begin(), read.Bytes->end());
  return input;
}

ImportInput TakeImportBlock(std::span<const std::uint8_t> block, std::int32_t size) {
  const std::int32_t taken = ClampNonNegative(size, HugeBuffer::kChunkSize);
  const std::size_t count = std::min(block.size(), static_cast<std::size_t>(taken));
  ImportInput input;
  input.Bytes.assign(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count));
  input.FileSize = static_cast<std::int64_t>(count);
  return input;
}
