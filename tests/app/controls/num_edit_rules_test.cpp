/*
 * Checks three free functions with tables of cases: a filter that judges one key without seeing
 * the text, a conversion that turns unreadable text into 0, and a parser that reports failure as
 * an empty optional. Since the filter cannot see the text, the conversion has to cope with strings
 * such as 1-2.
 */
#include "app/controls/num_edit_rules.h"

#include <gtest/gtest.h>

#include "app/controls/decimal_text.h"

namespace {

TEST(NumEditRulesTest, KeyFilter) {
  struct Case {
    char key;
    bool withSign;
    bool allowed;
  } cases[] = {
      {'0', false, true},    {'9', false, true},    {'\b', false, true}, {'-', false, false},
      {'-', true, true},     {'+', true, false},    {'a', true, false},  {'\r', true, false},
      {'\x1b', true, false}, {'\x16', true, false}, {' ', true, false},  {'.', true, false},
  };
  for (const Case& c : cases) EXPECT_EQ(NumKeyAllowed(c.key, c.withSign), c.allowed) << c.key << c.withSign;
}

// 2147483647 reads as itself; one more gives 0 instead of wrapping or clamping.
TEST(NumEditRulesTest, ValueOfText) {
  struct Case {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"", 0},
      {"-", 0},
      {"1-2", 0},
      {"-12", -12},
      {"127", 127},
      {"--1", 0},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", 0},
      {"12x", 0},  // pasted text may hold anything
      {" 1", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(NumEditValue(c.text), c.value) << c.text;
}

// A failed parse stays distinct from a parsed 0.
TEST(DecimalTextTest, SignsAndRange) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"+5", 5},
      {"-5", -5},
      {"+", std::nullopt},
      {"+-5", std::nullopt},
      {"++5", std::nullopt},
      {"-2147483649", std::nullopt},
      {"0", 0},
      {"1.5", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDecimalInt32(c.text), c.value) << c.text;
}

}  // namespace
