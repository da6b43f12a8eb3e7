#include "app/controls/hexa_edit_rules.h"

#include <gtest/gtest.h>

namespace {

// Types the keys one after the other into an empty field, keeping what the filter lets through.
std::string TypeInto(const std::string& keys, const HexaLetters& letters) {
  std::string text;
  for (char key : keys)
    if (HexaKeyAllowed(key, text, letters)) text += key;
  return text;
}

TEST(HexaEditRulesTest, TypingKeepsDigitsAndAllowedLettersOnce) {
  HexaLetters ad;
  ad.a = true;
  ad.d = true;
  struct Case {
    const char* keys;
    HexaLetters letters;
    const char* text;
  } cases[] = {
      {"F0a0Dd", ad, "F0a0Dd"},  // the upper-case D does not block d
      {"a0a", ad, "a0"},         // a second a is refused
      {"b", ad, ""},             // b is a digit only in upper case
      {"AAAA", ad, "AAAA"},      // upper-case digits repeat freely
      {"0123456789ABCDEF", {}, "0123456789ABCDEF"},
      {"efbl", ad, ""},    // lower-case digits, letters without flag
      {"adlckn", {}, ""},  // no flag: no letter
      {"adlcknadlckn", {true, true, true, true, true, true}, "adlckn"},
      {"G Z-", {}, ""},  // other printable characters
  };
  for (const Case& c : cases) EXPECT_EQ(TypeInto(c.keys, c.letters), c.text) << c.keys;
}

TEST(HexaEditRulesTest, ControlCharactersPass) {
  // Backspace, Return, Escape and the clipboard shortcuts Ctrl+C, Ctrl+V, Ctrl+X.
  for (char key : {'\b', '\r', '\x1b', '\x03', '\x16', '\x18'})
    EXPECT_TRUE(HexaKeyAllowed(key, "F0", {})) << int(key);
}

TEST(HexaEditRulesTest, ALetterAnywhereInTheTextBlocksIt) {
  HexaLetters n;
  n.n = true;
  // The text as it is, a selection that the letter would replace included.
  EXPECT_FALSE(HexaKeyAllowed('n', "F0n7F", n));
  EXPECT_TRUE(HexaKeyAllowed('n', "F0N7F", n));
}

TEST(HexaEditRulesTest, LeavingPadsOddTemplatesWithoutPlaceholders) {
  HexaLetters a;
  a.a = true;
  struct Case {
    const char* text;
    HexaLetters letters;
    std::optional<std::string> padded;
  } cases[] = {
      {"F04", {}, "0F04"}, {"F0", {}, std::nullopt}, {"", {}, std::nullopt},
      {"7", {}, "07"},     {"F04", a, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(HexaTextOnLeave(c.text, c.letters), c.padded) << c.text;
}

}  // namespace
