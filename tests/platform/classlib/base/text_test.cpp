#include "platform/classlib/base/qt_text.h"

#include <gtest/gtest.h>

TEST(FoldCase1252, FoldsLettersOnly) {
  struct Case {
    unsigned char in, out;
  };
  const Case cases[] = {
      {'a', 'A'},   {'z', 'Z'},   {'A', 'A'},   {'@', '@'},
      {'[', '['},   {'{', '{'},   {0xE9, 0xC9},                // é -> É
      {0xC9, 0xC9}, {0xE0, 0xC0}, {0xFE, 0xDE}, {0xF7, 0xF7},  // ÷ is no letter
      {0xD7, 0xD7},                                            // × is no letter
      {0xDF, 0xDF},                                            // ß has no capital here
      {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F},
      {0x8A, 0x8A}, {0xB5, 0xB5}, {0xAA, 0xAA},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldCase1252(c.in), c.out) << "byte " << int(c.in);
}

TEST(FoldCase1252, EveryFoldedByteIsAFixedPoint) {
  for (int b = 0; b < 256; ++b) {
    unsigned char f = FoldCase1252(static_cast<unsigned char>(b));
    EXPECT_EQ(FoldCase1252(f), f) << "byte " << b;
  }
}

TEST(LowerCase1252, UndoesFoldCaseOnEveryLetter) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const unsigned char folded = FoldCase1252(byte);
    const unsigned char lowered = LowerCase1252(byte);
    if (folded != byte) {
      EXPECT_EQ(LowerCase1252(folded), byte) << "byte " << b;
    }
    if (lowered != byte) {
      EXPECT_EQ(FoldCase1252(lowered), byte) << "byte " << b;
    }
  }
  EXPECT_EQ(LowerCaseText1252("\xC9T\xC9 \x8A\x9F \xD7\xDF Az"), "\xE9t\xE9 \x9A\xFF \xD7\xDF az");
}

TEST(CompareText, IgnoresCaseThenComparesBytes) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  const Case cases[] = {
      {"abc", "ABC", 0}, {"\xE9t\xE9", "\xC9T\xC9", 0}, {"abc", "abd", -1}, {"ab", "abc", -1},
      {"b", "A", 1},     {"\xD7", "\xF7", -1},  // neither folds: plain byte order
      {"Z", "\xE0", -1},                        // à folds to 0xC0, still above ASCII
      {"", "", 0},
  };
  for (const auto& c : cases) {
    int r = CompareText(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
  EXPECT_TRUE(SameText("\x9Apa", "\x8APA"));
}

TEST(ToQString, AllBytesRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(FromQString(ToQString(all)), all);
}

TEST(ToQString, MapsTheWindows1252Block) {
  QString q = ToQString("\x80\x9F\xE9");
  ASSERT_EQ(q.size(), 3);
  EXPECT_EQ(q[0].unicode(), 0x20AC);  // euro sign
  EXPECT_EQ(q[1].unicode(), 0x0178);  // Y with diaeresis
  EXPECT_EQ(q[2].unicode(), 0x00E9);
  EXPECT_EQ(FromQString(QString::fromUtf16(u"\u20AC\u4E2D")), "\x80?");  // outside the code page
}
