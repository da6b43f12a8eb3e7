// The code page's own characters at 0x80..0x9F, against the published Windows-1252 table.
#include "platform/os/code_page_1252.h"

#include <gtest/gtest.h>

TEST(CodePage1252, MapsTheHighControlsBothWays) {
  struct Case {
    unsigned char byte;
    char32_t unicode;
  };
  const Case cases[] = {
      {0x41, U'A'},      {0x80, U'\u20AC'}, {0x8A, U'\u0160'}, {0x91, U'\u2018'}, {0x99, U'\u2122'},
      {0x9F, U'\u0178'}, {0xA0, U'\u00A0'}, {0xE9, U'\u00E9'}, {0x81, 0x81},      {0x9D, 0x9D},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Windows1252ToUnicode(c.byte), c.unicode) << int(c.byte);
    EXPECT_EQ(UnicodeToWindows1252(c.unicode), c.byte) << int(c.byte);
  }
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(UnicodeToWindows1252(Windows1252ToUnicode(static_cast<unsigned char>(b))), b) << b;
}

TEST(CodePage1252, CodePointsOutsideThePageHaveNoByte) {
  for (char32_t c : {char32_t{0x80}, char32_t{0x9F}, char32_t{0x100}, char32_t{0x4E2D}, char32_t{0x1F3B9}})
    EXPECT_EQ(UnicodeToWindows1252(c), -1) << static_cast<unsigned>(c);
}
