#include "midi/shared/callback_info.h"

#include <memory>

#include "midi/shared/shared_memory.h"

namespace {
constexpr std::uint32_t kCallbackInfoBlockSize = 512;
static_assert(sizeof(MidiCallbackInfo) <= kCallbackInfoBlockSize);
}  // namespace

MidiCallbackInfo* AllocCallbackInfo() {
  SharedHandle handle = 0;
  void* block = AllocSharedLocked(kCallbackInfoBlockSize, handle);
  if (!block) return nullptr;
  MidiCallbackInfo* info = std::construct_at(static_cast<MidiCallbackInfo*>(block));
  info->MemoryHandle = handle;
  return info;
}

void FreeCallbackInfo(MidiCallbackInfo* info) {
  if (!info) return;
  const SharedHandle handle = info->MemoryHandle;
  std::destroy_at(info);
  FreeSharedLocked(handle, info);
}
