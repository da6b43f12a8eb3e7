// The block allocator: zero-filled blocks whose sizes are remembered until they are freed.
#pragma once

#include <cstdint>

// A new block of Size bytes, every byte 0. Size must lie in 0..65535, else ERangeError.
void* GetBlock(std::int32_t size);
// Releases a block from GetBlock. nullptr, and any pointer that is not a live block (never handed
// out, or freed already), are ignored: they can harm no other block. Callers clear their pointer.
void FreeBlock(void* block);

// The size a live block was asked with, -1 for anything else.
std::int32_t BlockSize(const void* block);
// Blocks handed out and not yet freed.
int LiveBlockCount();
