#include "platform/classlib/graphics/text_layout.h"

#include <gtest/gtest.h>

namespace {

int OnePerByte(std::string_view s) {
  return static_cast<int>(s.size());
}

TEST(TextLayout, Prefixes) {
  struct Case {
    const char* input;
    const char* text;
    std::vector<std::size_t> underlined;
  };
  const Case cases[] = {
      {"&Save", "Save", {0}},
      {"Save && Exit", "Save & Exit", {}},
      {"E&xit", "Exit", {1}},
      {"end&", "end", {}},
      {"&&&A", "&A", {1}},
      {"", "", {}},
      {"\xC4&\xD6", "\xC4\xD6", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const TextLine line = ProcessPrefixes(c.input);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.underlined, c.underlined);
  }
}

TEST(TextLayout, LinesAndWrapping) {
  struct Case {
    const char* input;
    unsigned flags;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"one\rtwo", DT_SINGLELINE, 100, {"one\rtwo"}},
      {"one\rtwo\r\nthree\nfour", 0, 100, {"one", "two", "three", "four"}},
      {"aa bb cc", DT_WORDBREAK, 5, {"aa bb", "cc"}},
      {"aa bb cc", DT_WORDBREAK, 4, {"aa", "bb", "cc"}},
      {"abcdefgh ij", DT_WORDBREAK, 3, {"abcdefgh", "ij"}},
      {"a&&b", DT_NOPREFIX, 100, {"a&&b"}},
      {"", 0, 10, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    std::vector<std::string> lines;
    for (const TextLine& line : LayoutTextLines(c.input, c.flags, c.width, OnePerByte))
      lines.push_back(line.text);
    EXPECT_EQ(lines, c.lines);
  }
  const std::vector<TextLine> wrapped = LayoutTextLines("ab &cd", DT_WORDBREAK, 2, OnePerByte);
  ASSERT_EQ(wrapped.size(), 2u);
  EXPECT_EQ(wrapped[1].underlined, std::vector<std::size_t>{0});
}

}  // namespace
