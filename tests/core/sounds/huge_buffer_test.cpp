#include "core/sounds/huge_buffer.h"

#include <gtest/gtest.h>

namespace {

TEST(HugeBuffer, ChunkSizesFollowTheSize) {
  struct Case {
    std::int32_t n;
    std::size_t c1, c2, c3;
  };
  for (const Case c :
       {Case{0, 0, 0, 0}, Case{-5, 0, 0, 0}, Case{64999, 64999, 0, 0}, Case{65000, 65000, 0, 0},
        Case{65001, 65000, 1, 0}, Case{130001, 65000, 65000, 1}, Case{500000, 65000, 65000, 65000}}) {
    const HugeBuffer b = HugeBufferAlloc(c.n);
    EXPECT_EQ(b.Chunks[0].size(), c.c1) << c.n;
    EXPECT_EQ(b.Chunks[1].size(), c.c2) << c.n;
    EXPECT_EQ(b.Chunks[2].size(), c.c3) << c.n;
  }
}

TEST(HugeBuffer, PositionsMapToChunksAndOutsidePositionsAreHarmless) {
  HugeBuffer b = HugeBufferAlloc(HugeBuffer::kCapacity);
  HugeBufferPut(b, 130000, 7);
  EXPECT_EQ(b.Chunks[2][0], 7);
  EXPECT_EQ(HugeBufferAt(b, 130000), 7);
  HugeBufferPut(b, 64999, 1);
  HugeBufferPut(b, 65000, 2);
  EXPECT_EQ(b.Chunks[0][64999], 1);
  EXPECT_EQ(b.Chunks[1][0], 2);
  HugeBufferPut(b, HugeBuffer::kCapacity, 9);
  HugeBufferPut(b, -1, 9);
  EXPECT_EQ(HugeBufferAt(b, HugeBuffer::kCapacity), 0);
  EXPECT_EQ(b.Chunks[0][0], 0);

  HugeBuffer small = HugeBufferAlloc(10);
  HugeBufferPut(small, 50, 3);  // beyond the bytes held, inside the first chunk's range
  EXPECT_EQ(HugeBufferAt(small, 50), 0);
  EXPECT_EQ(HugeBufferAt(small, 70000), 0);
}

TEST(HugeBuffer, CopySpansChunkBorders) {
  std::vector<std::uint8_t> data(130010);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7);
  const HugeBuffer b = HugeBufferFrom(data);
  EXPECT_EQ(b.Size(), 130010);
  const std::vector<std::uint8_t> block = HugeBufferCopy(b, 64998, 4);
  EXPECT_EQ(block, (std::vector<std::uint8_t>(data.begin() + 64998, data.begin() + 65002)));
  EXPECT_EQ(HugeBufferCopy(b, 130008, 4), (std::vector<std::uint8_t>{data[130008], data[130009], 0, 0}));
  EXPECT_EQ(HugeBufferCopy(b, INT32_MAX - 1, 3), (std::vector<std::uint8_t>{0, 0, 0}));
}

TEST(HugeBuffer, ClampNonNegative) {
  EXPECT_EQ(ClampNonNegative(5, 3), 3);
  EXPECT_EQ(ClampNonNegative(-5, 3), 0);
  EXPECT_EQ(ClampNonNegative(70000, 65000), 65000);
}

}  // namespace
