#include "midi/shared/shared_memory.h"

#include <map>
#include <memory>
#include <mutex>
#include <new>

namespace {

struct BlockTable {
  std::mutex lock;
  SharedHandle nextHandle = 1;
  std::map<SharedHandle, std::unique_ptr<std::byte[]>> blocks;
};

BlockTable& table() {
  static BlockTable instance;
  return instance;
}

}  // namespace

void* AllocSharedLocked(std::uint32_t size, SharedHandle& handle) {
  handle = 0;
  if (size == 0) return nullptr;
  std::unique_ptr<std::byte[]> block(new (std::nothrow) std::byte[size]());
  if (!block) return nullptr;
  BlockTable& t = table();
  std::lock_guard guard(t.lock);
  handle = t.nextHandle++;
  void* pointer = block.get();
  t.blocks.emplace(handle, std::move(block));
  return pointer;
}

void FreeSharedLocked(SharedHandle handle, void*) {
  if (handle == 0) return;
  BlockTable& t = table();
  std::lock_guard guard(t.lock);
  t.blocks.erase(handle);
}

std::size_t SharedBlocksInUse() {
  BlockTable& t = table();
  std::lock_guard guard(t.lock);
  return t.blocks.size();
}
