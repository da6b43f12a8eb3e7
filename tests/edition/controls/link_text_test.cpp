#include "edition/controls/link_text.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/classlib/base/exceptions.h"

namespace {

const std::string M(1, kLinkNumberMark);  // the byte 0xA4

TEST(LinkTextTest, ALinkSplitsIntoCaptionTargetAndNumber) {
  struct Case {
    std::string text;
    std::string caption, edition;
    std::optional<std::string> bankType;
    std::int32_t number;
    bool leads;
  } cases[] = {
      {"Go|Filters|Roland D-50" + M + "32770", "Go", "Filters", "Roland D-50", 32770, true},  // full form
      {"Filters", "Filters", "", std::nullopt, 0, false},                                     // no "|"
      {"|Filters|D-50" + M + "1", "", "Filters", "D-50", 1, false},                           // "|" first
      {M + "5|Filters|D-50", M + "5", "", std::nullopt, 0, false},                            // "¤" first
      {"Go" + M + "5|Filters|D-50", "Go" + M + "5", "", std::nullopt, 0, true},  // "¤" before "|"
      {"Go|Filters|D-50", "Go", "Filters", "D-50", 0, true},                     // no "¤"
      {"Go|Filters" + M + "3", "Go", "", std::nullopt, 3, true},                 // a target without "|"
      {"Go|Filters|" + M + "-5", "Go", "Filters", "", -5, true},
      {"Go|Filters|" + M + "abc", "Go", "Filters", "", 0, true},  // not a number
      {"Go|Filters|" + M + "12x", "Go", "Filters", "", 0, true},
      {"Go|Filters|" + M + "99999999999", "Go", "Filters", "", 0, true},  // beyond 32 bits
      {"Go|Filters|" + M, "Go", "Filters", "", 0, true},
  };
  for (const Case& c : cases) {
    LinkParts parts = ParseLink(c.text);
    EXPECT_EQ(parts.Caption, c.caption) << c.text;
    EXPECT_EQ(parts.EditionCaption, c.edition) << c.text;
    EXPECT_EQ(parts.BankTypeName, c.bankType) << c.text;
    EXPECT_EQ(parts.Number, c.number) << c.text;
    EXPECT_EQ(parts.Leads, c.leads) << c.text;
  }
}

TEST(LinkTextTest, ACaptionWithoutBarLinksToItsOwnNameInTheSoundsType) {
  EXPECT_EQ(CompleteLinkText("Filters"), "Filters|Filters|" + M);
  EXPECT_EQ(CompleteLinkText("Go|Filters"), "Go|Filters");
  LinkParts parts = ParseLink(CompleteLinkText("Filters"));
  EXPECT_EQ(parts.Caption, "Filters");
  EXPECT_EQ(parts.EditionCaption, "Filters");
  EXPECT_EQ(parts.BankTypeName, "");  // empty: the sound's own type
  EXPECT_EQ(parts.Number, 0);
  EXPECT_TRUE(parts.Leads);
}

TEST(LinkTextTest, TheNumberGivesPartAndGroupOffsets) {
  struct Case {
    std::int32_t number;
    std::int16_t part, group;
  } cases[] = {
      {32768 + 2, 2, 1},           {-5, -5, 0},      {0, 0, 0},
      {32767, 32767, 0},           {-32769, -1, -1}, {32767 * 32768 + 32767, 32767, 32767},
      {-32768 * 32768, 0, -32768},
  };
  for (const Case& c : cases) {
    LinkOffsets offsets = LinkOffsetsOf(c.number);
    EXPECT_EQ(offsets.Part, c.part) << c.number;
    EXPECT_EQ(offsets.Group, c.group) << c.number;
  }
}

TEST(LinkTextTest, AGroupOffsetBeyond16BitsIsARangeError) {
  for (std::int32_t number : {32768 * 32768, INT_MAX, -32768 * 32768 - 32768, INT_MIN})
    EXPECT_THROW(LinkOffsetsOf(number), ERangeError) << number;
}

}  // namespace
