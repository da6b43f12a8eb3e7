#include "platform/classlib/graphics/text_layout.h"

namespace {

std::vector<std::string_view> SplitParagraphs(std::string_view text) {
  std::vector<std::string_view> paragraphs;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    paragraphs.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  paragraphs.push_back(text.substr(start));
  return paragraphs;
}

TextLine Slice(const TextLine& line, std::size_t from, std::size_t to) {
  TextLine part{line.text.substr(from, to - from), {}};
  for (std::size_t u : line.underlined)
    if (u >= from && u < to) part.underlined.push_back(u - from);
  return part;
}

// Greedy wrapping at spaces; a word wider than the width keeps a line of its own.
void WrapInto(const TextLine& paragraph, int width, const MeasureText& measure, std::vector<TextLine>& out) {
  const std::string& s = paragraph.text;
  std::size_t lineStart = 0;
  while (true) {
    std::size_t end = lineStart;  // end of the last word that fits
    std::size_t pos = lineStart;
    while (pos < s.size()) {
      std::size_t wordEnd = pos;
      while (wordEnd < s.size() && s[wordEnd] == ' ') ++wordEnd;
      while (wordEnd < s.size() && s[wordEnd] != ' ') ++wordEnd;
      const bool fits = measure(std::string_view(s).substr(lineStart, wordEnd - lineStart)) <= width;
      if (!fits && end > lineStart) break;
      end = wordEnd;
      pos = wordEnd;
      if (!fits) break;
    }
    out.push_back(Slice(paragraph, lineStart, end));
    if (end >= s.size()) return;
    lineStart = end;
    while (lineStart < s.size() && s[lineStart] == ' ') ++lineStart;
    if (lineStart >= s.size()) return;
  }
}

}  // namespace

TextLine ProcessPrefixes(std::string_view text) {
  TextLine line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      line.text += text[i];
      continue;
    }
    if (i + 1 >= text.size()) break;
    if (text[i + 1] != '&') line.underlined.push_back(line.text.size());
    line.text += text[++i];
  }
  return line;
}

std::vector<TextLine> LayoutTextLines(std::string_view text, unsigned flags, int width,
                                      const MeasureText& measure) {
  const bool prefix = (flags & DT_NOPREFIX) == 0;
  auto prepare = [&](std::string_view part) {
    return prefix ? ProcessPrefixes(part) : TextLine{std::string(part), {}};
  };
  std::vector<TextLine> lines;
  if (flags & DT_SINGLELINE) {
    lines.push_back(prepare(text));
    return lines;
  }
  for (std::string_view paragraph : SplitParagraphs(text)) {
    TextLine line = prepare(paragraph);
    if (flags & DT_WORDBREAK)
      WrapInto(line, width, measure, lines);
    else
      lines.push_back(std::move(line));
  }
  return lines;
}
