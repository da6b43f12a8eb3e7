// Memory the MIDI callback may touch while it runs on a MIDI thread: the callback records, the
// event ring and the long-message buffers. Here these are ordinary zero-filled heap blocks that
// never move; each is known by a handle so that the records can say which block they live in.
#pragma once

#include <cstddef>
#include <cstdint>

using SharedHandle = std::uintptr_t;  // 0 is never a valid handle

// A zero-filled block of Size bytes and its handle; nullptr (and handle 0) when none can be had.
void* AllocSharedLocked(std::uint32_t size, SharedHandle& handle);
// Frees the block of Handle; a handle of 0 or one already freed is ignored.
void FreeSharedLocked(SharedHandle handle, void* block);
// Blocks obtained and not yet freed (tests check that nothing is left behind).
std::size_t SharedBlocksInUse();
