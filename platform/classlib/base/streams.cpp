#include "platform/classlib/base/streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/classlib/base/exceptions.h"
#include "platform/os/files.h"

void TStream::ReadBuffer(void* buffer, std::int64_t count) {
  if (count != 0 && Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError("Stream write error");
}

std::int64_t TStream::Size() {
  std::int64_t here = Position();
  std::int64_t end = Seek(0, soFromEnd);
  Seek(here, soFromBeginning);
  return end;
}

namespace {

// The class library's seek: a position before the start stays at the start.
std::int64_t SeekWithin(std::int64_t position, std::int64_t size, std::int64_t offset, TSeekOrigin origin) {
  const std::int64_t base = origin == soFromBeginning ? 0 : origin == soFromCurrent ? position : size;
  return std::max<std::int64_t>(0, base + offset);
}

std::int64_t ReadWithin(const std::uint8_t* data, std::int64_t size, std::int64_t& position, void* buffer,
                        std::int64_t count) {
  const std::int64_t n = std::clamp<std::int64_t>(count, 0, std::max<std::int64_t>(size - position, 0));
  if (n > 0) std::memcpy(buffer, data + position, static_cast<size_t>(n));
  position += n;
  return n;
}

}  // namespace

TFileStream::TFileStream(const std::string& fileName, TFileMode mode, std::int64_t maxBytes)
    : fileName_(fileName) {
  if (mode == fmOpenRead) {
    FileReadResult read = ReadRegularFile(fileName, maxBytes);
    if (!read.Bytes) throw EFOpenError("Cannot open file " + fileName + ": " + read.Failure);
    bytes_ = std::move(*read.Bytes);
    return;
  }
  IgnoreFileSizeSignal();
  file_ = std::fopen(fileName.c_str(), mode == fmCreate ? "w+b" : "r+b");
  if (!file_) {
    const std::string reason = FileErrorText(errno);
    if (mode == fmCreate) throw EFCreateError("Cannot create file " + fileName + ": " + reason);
    throw EFOpenError("Cannot open file " + fileName + ": " + reason);
  }
}

TFileStream::~TFileStream() {
  if (file_) std::fclose(file_);
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count) {
  if (!file_)
    return ReadWithin(reinterpret_cast<const std::uint8_t*>(bytes_.data()),
                      static_cast<std::int64_t>(bytes_.size()), position_, buffer, count);
  if (count <= 0) return 0;
  return static_cast<std::int64_t>(std::fread(buffer, 1, static_cast<size_t>(count), file_));
}

std::int64_t TFileStream::Write(const void* buffer, std::int64_t count) {
  if (count <= 0 || !file_) return 0;
  return static_cast<std::int64_t>(std::fwrite(buffer, 1, static_cast<size_t>(count), file_));
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  if (!file_)
    return position_ = SeekWithin(position_, static_cast<std::int64_t>(bytes_.size()), offset, origin);
  int whence = origin == soFromBeginning ? SEEK_SET : origin == soFromCurrent ? SEEK_CUR : SEEK_END;
  if (std::fseek(file_, static_cast<long>(offset), whence) != 0) return -1;
  return std::ftell(file_);
}

void TFileStream::Flush() {
  if (file_ && std::fflush(file_) != 0)
    throw EWriteError("Cannot write file " + fileName_ + ": " + FileErrorText(errno));
}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count) {
  return ReadWithin(data_.data(), static_cast<std::int64_t>(data_.size()), position_, buffer, count);
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count) {
  if (count <= 0) return 0;
  size_t end = static_cast<size_t>(position_ + count);
  if (end > data_.size()) data_.resize(end);
  std::memcpy(data_.data() + position_, buffer, static_cast<size_t>(count));
  position_ += count;
  return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  return position_ = SeekWithin(position_, static_cast<std::int64_t>(data_.size()), offset, origin);
}
