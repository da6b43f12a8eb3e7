/*
 * Checks that the three group lookups read the bank type's count, size and step arrays by a group
 * number counted from 1, and give 0 for a number outside 1 to 4.
 */
#include "core/params/split_groups.h"

#include <gtest/gtest.h>

#include "core/banktype/TSET.h"

namespace {

TEST(SplitGroups, GroupsOneToFourAndNothingElse) {
  TSET t(nullptr);
  t.GroupCount = {1, 2, 3, 255};
  t.GroupSize = {439, 16, 0, -5};
  t.GroupStep = {0x100, -8, 7, 70000};
  struct Case {
    int group;
    std::int32_t count, size, step;
  } cases[] = {
      {1, 1, 439, 0x100}, {2, 2, 16, -8}, {3, 3, 0, 7},  {4, 255, -5, 70000},
      {0, 0, 0, 0},       {5, 0, 0, 0},   {-1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    EXPECT_EQ(GetGroupCount(c.group, t), c.count);
    EXPECT_EQ(GetGroupSize(c.group, t), c.size);
    EXPECT_EQ(GetGroupAddressStep(c.group, t), c.step);
  }
}

}  // namespace
