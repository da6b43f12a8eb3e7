// Any bytes as every kind of file the dump tool prints: it prints what it can and names where the
// file is damaged, without raising and without reading outside the data.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <vector>

#include "tools/pwdump/file_kinds.h"

namespace {

// Room for the largest seed (the shipped bank types); longer inputs find nothing new, only slowly.
constexpr std::size_t kLongestInput = 32 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kLongestInput) return 0;
  const std::vector<std::uint8_t> bytes(data, data + size);
  for (const FileKind& kind : FileKinds()) {
    std::ostringstream out;
    DumpBytes(kind, bytes, out);
  }
  return 0;
}
