#include "core/common/blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/classlib/base/exceptions.h"

namespace {

TEST(GetBlock, GivesZeroFilledBlocksOfTheAskedSize) {
  const int before = LiveBlockCount();
  for (std::int32_t size : {0, 1, 17, 65535}) {
    auto* block = static_cast<std::uint8_t*>(GetBlock(size));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(BlockSize(block), size);
    for (std::int32_t i = 0; i < size; ++i) ASSERT_EQ(block[i], 0) << "size " << size << " byte " << i;
    FreeBlock(block);
  }
  EXPECT_EQ(LiveBlockCount(), before);
}

TEST(GetBlock, RefusesSizesOutsideTheRange) {
  const int before = LiveBlockCount();
  EXPECT_THROW(GetBlock(65536), ERangeError);
  EXPECT_THROW(GetBlock(-1), ERangeError);
  EXPECT_EQ(LiveBlockCount(), before);
}

TEST(GetBlock, ZeroSizedBlocksAreDistinct) {
  void* a = GetBlock(0);
  void* b = GetBlock(0);
  EXPECT_NE(a, b);
  FreeBlock(a);
  FreeBlock(b);
}

TEST(FreeBlock, IgnoresNilAndPointersThatAreNotLiveBlocks) {
  auto* kept = static_cast<std::uint8_t*>(GetBlock(8));
  std::memset(kept, 0x5A, 8);
  const int live = LiveBlockCount();

  FreeBlock(nullptr);
  int local = 0;
  FreeBlock(&local);
  FreeBlock(kept + 1);  // inside a block, but not a block
  void* freed = GetBlock(4);
  FreeBlock(freed);
  FreeBlock(freed);  // freed twice

  EXPECT_EQ(LiveBlockCount(), live);
  EXPECT_EQ(BlockSize(kept), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(kept[i], 0x5A);
  FreeBlock(kept);
  EXPECT_EQ(BlockSize(kept), -1);
}

TEST(FreeBlock, FreesTheNewestBlockAndLeavesTheOthers) {
  void* older = GetBlock(10);
  void* newest = GetBlock(20);
  FreeBlock(newest);
  EXPECT_EQ(BlockSize(newest), -1);
  EXPECT_EQ(BlockSize(older), 10);
  FreeBlock(older);
}

}  // namespace
