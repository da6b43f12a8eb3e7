#include "core/import/import_input.h"

#include <algorithm>

#include "core/sounds/huge_buffer.h"
#include "platform/classlib/base/streams.h"

ImportInput ReadImportFile(const std::string& fileName) {
  TFileStream file(fileName, fmOpenRead);
  ImportInput input;
  input.FromFile = true;
  input.FileSize = file.Size();
  input.Bytes.resize(
      static_cast<std::size_t>(std::clamp<std::int64_t>(input.FileSize, 0, HugeBuffer::kCapacity)));
  const std::int64_t read = file.Read(input.Bytes.data(), static_cast<std::int64_t>(input.Bytes.size()));
  input.Bytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(read, 0)));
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
