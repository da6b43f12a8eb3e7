// The one way the program and its tools read a file: the whole of a regular file, of a size its
// format can hold, read into memory with a few system calls. Folders, devices, FIFOs and sockets
// are refused before a byte is read, so nothing blocks and nothing reads without end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Larger than any of the program's files (bank types, layouts, banks, libraries, snapshots).
inline constexpr std::int64_t kMaxProgramFileBytes = std::int64_t{256} << 20;

struct FileReadResult {
  std::optional<std::string> Bytes;  // the bytes read; nullopt when refused
  std::string Failure;               // why it was refused ("it is a folder", ...)
  std::int64_t FileSize = 0;         // the whole file's size, even when only a part was read
  bool Missing = false;              // the path names nothing
};

enum class BeyondLimit { Refuse, ReadFirstPart };

// Reads the regular file at Path. A file above MaxBytes is refused, or with ReadFirstPart gives
// its first MaxBytes bytes. Running out of memory is a refusal like the others.
FileReadResult ReadRegularFile(const std::string& path, std::int64_t maxBytes = kMaxProgramFileBytes,
                               BeyondLimit beyond = BeyondLimit::Refuse);

// Why a file operation failed, from its errno, in words a user can act on.
std::string FileErrorText(int error);
