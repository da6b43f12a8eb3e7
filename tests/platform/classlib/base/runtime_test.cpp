#include "platform/classlib/base/runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/classlib/base/exceptions.h"

TEST(Round, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double in;
    std::int32_t out;
  };
  const Case cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-0.5, 0},        {-1.5, -2},
                        {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-7.6, -8}, {1e9, 1000000000}};
  for (const auto& c : cases) EXPECT_EQ(Round(c.in), c.out) << c.in;
}

TEST(Round, OutOfRangeRaisesRangeError) {
  EXPECT_THROW(Round(3e9), ERangeError);
  EXPECT_THROW(Round(std::numeric_limits<double>::quiet_NaN()), ERangeError);
  EXPECT_EQ(Round(-2147483648.0), std::numeric_limits<std::int32_t>::min());
}

TEST(Random, SameSeedGivesSameSequenceWithinRange) {
  auto draw = [](std::uint32_t seed) {
    SetRandSeed(seed);
    std::vector<std::int32_t> out;
    for (int i = 0; i < 50; ++i) out.push_back(Random(7));
    return out;
  };
  auto a = draw(1234), b = draw(1234), c = draw(99);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  for (auto v : a) {
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 7);
  }
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
}

TEST(Random, ReplaceableSourceScalesBitsIntoTheRange) {
  std::vector<std::uint32_t> bits = {0u, 0x80000000u, 0xFFFFFFFFu};
  size_t next = 0;
  SetRandomSource([&] { return bits[next++ % bits.size()]; });
  EXPECT_EQ(Random(10), 0);
  EXPECT_EQ(Random(10), 5);
  EXPECT_EQ(Random(10), 9);
  EXPECT_DOUBLE_EQ(Random(), 0.0);
  SetRandomSource(nullptr);
  SetRandSeed(5);
  std::int32_t first = Random(1000);
  SetRandSeed(5);
  EXPECT_EQ(Random(1000), first);  // the built-in generator is back
}
