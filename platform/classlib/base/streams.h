// Byte streams with the class library's semantics: Read and Write return short counts at the end
// and raise nothing; ReadBuffer and WriteBuffer raise EReadError / EWriteError on a short transfer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "platform/os/file_read.h"

enum TSeekOrigin { soFromBeginning = 0, soFromCurrent = 1, soFromEnd = 2 };

class TStream {
 public:
  virtual ~TStream() = default;
  virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
  virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
  virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;

  void ReadBuffer(void* buffer, std::int64_t count);
  void WriteBuffer(const void* buffer, std::int64_t count);
  std::int64_t Position() { return Seek(0, soFromCurrent); }
  void SetPosition(std::int64_t position) { Seek(position, soFromBeginning); }
  std::int64_t Size();
};

enum TFileMode { fmOpenRead, fmCreate, fmOpenReadWrite };

// fmOpenRead takes the whole file into memory at once (a regular file of at most MaxBytes), so
// reads and seeks make no system call; the write modes go through the C library's buffer.
class TFileStream : public TStream {
 public:
  // Raises EFOpenError (open modes; also a folder, a device, a FIFO or a file above MaxBytes) or
  // EFCreateError (fmCreate, which empties an existing file).
  TFileStream(const std::string& fileName, TFileMode mode, std::int64_t maxBytes = kMaxProgramFileBytes);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  std::int64_t Read(void* buffer, std::int64_t count) override;
  std::int64_t Write(const void* buffer, std::int64_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  // Flushes to the file; raises EWriteError when the data did not reach it.
  void Flush();
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
  std::FILE* file_ = nullptr;  // the write modes
  std::string bytes_;          // fmOpenRead: the whole file
  std::int64_t position_ = 0;
};

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::span<const std::uint8_t> bytes) : data_(bytes.begin(), bytes.end()) {}

  std::int64_t Read(void* buffer, std::int64_t count) override;
  std::int64_t Write(const void* buffer, std::int64_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

  const std::vector<std::uint8_t>& Bytes() const { return data_; }
  void Clear() {
    data_.clear();
    position_ = 0;
  }

 private:
  std::vector<std::uint8_t> data_;
  std::int64_t position_ = 0;
};
