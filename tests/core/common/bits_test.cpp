#include "core/common/bits.h"

#include <gtest/gtest.h>

namespace {

TEST(GetBit, ReadsEachBit) {
  struct Case {
    std::uint8_t value, n;
    bool expected;
  };
  const Case cases[] = {
      {0x01, 0, true}, {0x01, 1, false}, {0x80, 7, true}, {0x7F, 7, false}, {0xFF, 8, false}};
  for (const Case& c : cases)
    EXPECT_EQ(GetBit(c.value, c.n), c.expected) << int(c.value) << " bit " << int(c.n);
}

TEST(Power2, GivesPowersUpTo30) {
  EXPECT_EQ(Power2(0), 1);
  EXPECT_EQ(Power2(7), 128);
  EXPECT_EQ(Power2(30), 1 << 30);
  EXPECT_EQ(Power2(31), 0);
}

}  // namespace
