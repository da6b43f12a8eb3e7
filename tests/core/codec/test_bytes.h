// Byte helpers shared by the codec tests.
#pragma once

#include <string>

#include "tests/core/common/hex_bytes.h"

inline Bytes ReadFileBytes(const std::string& path) {
  return ReadBinaryFile(path);
}
