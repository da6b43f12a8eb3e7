#include "app/controls/spin_edit_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(SpinEditRulesTest, KeyFilter) {
  struct Case {
    char key;
    bool editorEnabled;
    bool refused;
  } cases[] = {
      {'5', true, false},
      {'+', true, false},
      {'-', true, false},
      {'.', true, false},
      {'x', true, true},
      {' ', true, true},
      {'\r', true, true},
      {'\b', true, false},
      {'\x1b', true, false},
      {'\x16', true, false},
      // A disabled editor takes no printable key and no Backspace, but other control keys pass.
      {'5', false, true},
      {'\b', false, true},
      {'\x1b', false, false},
      {'\x16', false, false},
      {'\r', false, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpinKeyRefused(c.key, c.editorEnabled), c.refused) << int(c.key) << " " << c.editorEnabled;
}

TEST(SpinEditRulesTest, TheDecimalSeparatorIsAllowed) {
  EXPECT_TRUE(SpinCharAllowed(',', ','));
  EXPECT_FALSE(SpinCharAllowed(',', '.'));
}

TEST(SpinEditRulesTest, ClampAndTextValue) {
  EXPECT_EQ(ClampSpinValue(15, 1, 10), 10);
  EXPECT_EQ(ClampSpinValue(-3, 1, 10), 1);
  EXPECT_EQ(ClampSpinValue(5, 1, 10), 5);
  EXPECT_EQ(ClampSpinValue(kMax, 0, 0), kMax);  // equal limits: no limit
  EXPECT_EQ(ClampSpinValue(kMin, 7, 7), kMin);
  EXPECT_EQ(SpinTextValue("abc", 1), 1);
  EXPECT_EQ(SpinTextValue("", -4), -4);
  EXPECT_EQ(SpinTextValue("+12", 1), 12);
  EXPECT_EQ(SpinTextValue("-12", 1), -12);  // reading does not clamp
}

TEST(SpinEditRulesTest, SteppingNeverWraps) {
  struct Case {
    std::int32_t value, increment;
    bool up;
    std::int32_t min, max, result;
  } cases[] = {
      {5, 1, true, 0, 0, 6},
      {5, 3, false, 0, 0, 2},
      {9, 5, true, 1, 10, 10},
      {2, 5, false, 1, 10, 1},
      {kMax, 1, true, 0, 0, kMax},  // no wrap to the lowest value
      {kMin, 1, false, 0, 0, kMin},
      {kMin, kMin, false, 0, 0, 0},            // -(-2^31) is computed wide
      {kMax - 1, 10, true, kMin, kMax, kMax},  // the limits' clamp
      {0, -1, true, 0, 0, -1},                 // a negative step goes the other way
  };
  for (const Case& c : cases)
    EXPECT_EQ(StepSpinValue(c.value, c.increment, c.up, c.min, c.max), c.result)
        << c.value << " " << c.increment;
}

TEST(SpinEditRulesTest, MinimumHeight) {
  // 8-point MS Sans Serif (13 pixels) beside the 16-pixel system font, one-pixel borders.
  EXPECT_EQ(SpinEditMinHeight(16, 13, 1), 13 + 3 + 4 + 2);
  EXPECT_EQ(SpinEditMinHeight(16, 24, 1), 24 + 4 + 4 + 2);
}

}  // namespace
