#include "edition/controls/condition_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(ConditionRulesTest, TheTargetShowsWithinTheClosedRange) {
  struct Case {
    std::int32_t value, val1, val2;
    bool holds;
  } cases[] = {
      {15, 10, 20, true},  {10, 10, 20, true}, {20, 10, 20, true},  {21, 10, 20, false},
      {9, 10, 20, false},  {3, 3, 3, true},    {15, 20, 10, false},  // Val1 above Val2 never shows
      {-5, -10, -1, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConditionHolds(c.value, c.val1, c.val2), c.holds)
        << c.value << " in " << c.val1 << ".." << c.val2;
}

TEST(ConditionRulesTest, TheLegendHasAnEqualityARangeAndAnUnknownForm) {
  EXPECT_EQ(ConditionLegend(7, 3, 3, "Numeric0"), "(7)=3?Numeric0");
  EXPECT_EQ(ConditionLegend(5, 10, 20, "Box1"), "(5) in [10,20]?Box1");
  EXPECT_EQ(ConditionLegend(0, -5, -1, "Box1"), "(0) in [-5,-1]?Box1");
  EXPECT_EQ(ConditionLegend(-1, 10, 20, "Box1"), "???");
  EXPECT_EQ(ConditionLegend(5, 10, 20, std::nullopt), "???");
}

}  // namespace
