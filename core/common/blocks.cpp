#include "core/common/blocks.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/classlib/base/exceptions.h"

namespace {

struct Block {
  std::unique_ptr<std::uint8_t[]> bytes;
  std::int32_t size = 0;
};

// Keyed by address, so a foreign pointer is simply not found.
std::unordered_map<const void*, Block>& BlockList() {
  static std::unordered_map<const void*, Block> blocks;
  return blocks;
}

}  // namespace

void* GetBlock(std::int32_t size) {
  if (size < 0 || size > 65535) throw ERangeError("Block size " + std::to_string(size) + " outside 0..65535");
  // A block of 0 bytes still gets an address of its own.
  Block block{std::make_unique<std::uint8_t[]>(size == 0 ? 1 : static_cast<size_t>(size)), size};
  void* address = block.bytes.get();
  BlockList().emplace(address, std::move(block));
  return address;
}

void FreeBlock(void* block) {
  if (block) BlockList().erase(block);
}

std::int32_t BlockSize(const void* block) {
  auto found = BlockList().find(block);
  return found == BlockList().end() ? -1 : found->second.size;
}

int LiveBlockCount() {
  return static_cast<int>(BlockList().size());
}
