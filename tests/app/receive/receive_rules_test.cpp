// The receive window's decisions without a window.
#include <gtest/gtest.h>

#include "app/receive/receive_rules.h"

namespace {

TEST(ReceiveRulesTest, LeavingATemplateWithAnOddCountOfDigitsPutsAZeroInFront) {
  struct Case {
    const char* text;
    const char* expected;  // nullptr: the text stays
  };
  const Case cases[] = {
      {"", nullptr},
      {"F0430c09F7", nullptr},       // c is one digit: ten digits
      {"F043c09F7", "0F043c09F7"},   // nine
      {"F0410c1411alkF7", nullptr},  // a, l and k are whole bytes
      {"F0410c1411alkF", "0F0410c1411alkF"},
      {"adkl", nullptr},
      {"c", "0c"},
  };
  for (const Case& c : cases) {
    const auto result = TemplateTextOnExit(c.text);
    if (c.expected)
      EXPECT_EQ(result, std::optional<std::string>(c.expected)) << c.text;
    else
      EXPECT_EQ(result, std::nullopt) << c.text;
  }
}

TEST(ReceiveRulesTest, ASendButtonShowsOnlyWithTextAndAnOutputPort) {
  EXPECT_TRUE(SendButtonVisible("F0F7", true));
  EXPECT_FALSE(SendButtonVisible("F0F7", false));
  EXPECT_FALSE(SendButtonVisible("", true));
}

}  // namespace
