#include "edition/controls/choice_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ComboItemTest, TheFirstFourCharactersAreTheItemsValue) {
  struct Case {
    std::string stored;
    std::optional<ComboItem> item;
  } cases[] = {
      {"0040Saw", ComboItem{64, "Saw"}},
      {"FFFFOff", ComboItem{-1, "Off"}},
      {"ffffOff", ComboItem{-1, "Off"}},
      {"7FFFTop", ComboItem{32767, "Top"}},
      {"8000Low", ComboItem{-32768, "Low"}},
      {"0040", ComboItem{64, ""}},
      {"12", ComboItem{18, ""}},  // a shorter item reads what it has
      {"", ComboItem{0, ""}},
      {"00401", ComboItem{64, "1"}},
      {"Saw", std::nullopt},
      {"00G0Saw", std::nullopt},
      {" 040Saw", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseComboItem(c.stored), c.item) << c.stored;
}

TEST(ComboItemTest, AValueSelectsTheFirstItemCarryingIt) {
  std::vector<std::int32_t> values;  // 0000Off, 0001On, FFFFAuto, 0001Again
  for (const char* stored : {"0000Off", "0001On", "FFFFAuto", "0001Again"})
    values.push_back(ParseComboItem(stored)->Value);
  EXPECT_EQ(ComboIndexOf(values, -1), 2);
  EXPECT_EQ(ComboIndexOf(values, 1), 1);
  EXPECT_EQ(ComboIndexOf(values, 2), -1);
  EXPECT_EQ(ComboIndexOf({}, 0), -1);
}

TEST(ComboIncTest, ThePartOffsetChoosesTheItemAndItem0WhenNoneFits) {
  struct Case {
    std::int16_t partOffset, offsetInc;
    int items, index;
  } cases[] = {
      {32, 16, 3, 2},     {20, 16, 3, 1}, {0, 16, 3, 0}, {48, 16, 3, 0},  // past the last item
      {-16, 16, 3, 0},                                                    // before the first
      {5, 0, 3, 0},                                                       // no increment: no division
      {-32768, -1, 3, 0},  // 32768 names no item and overflows nothing
      {16, 16, 0, -1},     // no items, no selection
  };
  for (const Case& c : cases)
    EXPECT_EQ(ComboIncIndex(c.partOffset, c.offsetInc, c.items), c.index)
        << c.partOffset << " div " << c.offsetInc << " of " << c.items;
}

TEST(ComboIncTest, AnItemSetsItsIndexTimesTheIncrementIn16Bits) {
  EXPECT_EQ(ComboIncOffset(2, 16), 32);
  EXPECT_EQ(ComboIncOffset(0, 16), 0);
  EXPECT_EQ(ComboIncOffset(3000, 16), -17536);  // 48000 taken to 16 bits
}

}  // namespace
