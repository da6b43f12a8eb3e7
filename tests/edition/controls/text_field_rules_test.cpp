#include "edition/controls/text_field_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "core/banktype/TSET.h"

namespace {

using Params = std::vector<std::int32_t>;

std::string Chars(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

// A 64-character set: A-Z 0..25, a-z 26..51, '0' 52, 1-9 53..61, ' ' 62, '-' 63.
constexpr std::array<std::uint8_t, 6> kSixtyFour{62, 0, 26, 52, 53, 63};

// Bank types with those codes, keeping them raw or mapping them.
struct Types {
  Types() {
    for (TSET* t : {&raw, &mapped}) t->CharCodes = kSixtyFour;
    raw.NameRawChars = 1;
  }
  TSET raw{nullptr};
  TSET mapped{nullptr};
};
const TSET& Type(std::uint8_t rawChars) {
  static Types types;
  return rawChars ? types.raw : types.mapped;
}

TEST(TextFieldRulesTest, CharacterPositionsFollowTheNameEncodingAndStopAtTheSoundsEnd) {
  struct Case {
    std::int32_t start, length;
    std::uint8_t encoding;
    std::int32_t soundSize;
    Params params;
  } cases[] = {
      {10, 3, 0, 100, {10, 11, 12}},
      {10, 3, 1, 100, {11, 13, 15}},  // the character in the second byte of each pair
      {10, 3, 2, 100, {10, 12, 14}},  // in the first byte
      {10, 3, 9, 100, {10, 12, 14}},
      {18, 5, 0, 20, {18, 19}},
      {10, INT_MAX, 1, 20, {11, 13, 15, 17, 19}},  // a huge length ends with the sound
      {-1, 3, 0, 100, {}},
      {10, 0, 0, 100, {}},
      {10, -4, 0, 100, {}},
      {INT_MAX, 3, 1, INT_MAX, {}},  // no position wraps round
  };
  for (const Case& c : cases)
    EXPECT_EQ(CharacterParams(c.start, c.length, c.encoding, c.soundSize), c.params)
        << c.start << "+" << c.length << " encoding " << int{c.encoding};
}

TEST(TextFieldRulesTest, CodesReadBecomeTheShownText) {
  EXPECT_EQ(TextFromCodes(Chars({1, 'A', 'b', 31, 32}), Type(1)), " Ab  ");  // raw: controls blank
  EXPECT_EQ(TextFromCodes(Chars({0, 25, 26, 62, 53}), Type(0)), "AZa 1");    // mapped back
}

TEST(TextFieldRulesTest, ATypedTextWritesEveryCharacterBlankPadded) {
  std::string raw = CodesToWrite("ABC", Type(1));
  EXPECT_EQ(raw, "ABC" + std::string(61, ' '));
  EXPECT_EQ(CodeAt(raw, 2), 'C');
  EXPECT_EQ(CodeAt(raw, 64), ' ');  // beyond the text: a blank
  EXPECT_EQ(CodeAt(raw, -1), ' ');
  EXPECT_EQ(CodesToWrite(std::string(300, 'x'), Type(1)).size(), 255u);

  std::string mapped = CodesToWrite("AB", Type(0));
  EXPECT_EQ(mapped.substr(0, 3), Chars({0, 1, 62}));  // the padding is mapped too
  EXPECT_EQ(mapped.size(), 63u);
}

TEST(TextFieldRulesTest, TheStoredNameHoldsSixteenCharacters) {
  EXPECT_EQ(StoredNameFrom(CodesToWrite("ABC", Type(1))), "ABC" + std::string(13, ' '));
  EXPECT_EQ(StoredNameFrom(CodesToWrite("A very long sound name", Type(1))), "A very long soun");
  EXPECT_EQ(StoredNameFrom(CodesToWrite("Ab", Type(0))), Chars({0, 27}) + std::string(14, '\x3E'));
}

}  // namespace
