/*
 * Finds and edits values in profile text by offsets instead of building a model of the file. The
 * text is split into lines, a section is located as a range of line indices, and a key is searched
 * within that range; lines are parsed again whenever they are looked at. Lookups return copies,
 * while the parsed names and values inside are views that need the caller's text to stay alive.
 * Edits splice new bytes between untouched slices of the original, which is how comments, spacing
 * and unrelated lines survive.
 */
#include "platform/os/profile_text.h"

#include "platform/os/name_case.h"

#include <cstddef>

namespace {

// One line: [begin, contentEnd) without its line break, [contentEnd, end) the break.
struct Line {
  std::size_t begin;
  std::size_t contentEnd;
  std::size_t end;
};

enum class LineKind { Other, Section, Key };

struct ParsedLine {
  LineKind kind = LineKind::Other;
  std::string_view name;
  std::string_view value;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

// Text made up only of blanks gives an empty view, which the callers treat as a blank line or a
// missing name.
std::string_view trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// The lines cover the text without gaps: "a=1\r\nb" gives {0, 3, 5} and {5, 6, 6}. Only a last
// line without a break has contentEnd equal to end, and insertedAfter relies on that.
std::vector<Line> splitLines(std::string_view text) {
  std::vector<Line> lines;
  // The mark is skipped by starting behind it, not by cutting it off, so the offsets still fit the
  // original text and edits keep the mark.
  std::size_t begin = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  while (begin < text.size()) {
    const std::size_t newline = text.find('\n', begin);
    const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
    std::size_t contentEnd = newline == std::string_view::npos ? text.size() : newline;
    // A carriage return belongs to the break only when a line feed follows; at the very end of the
    // text it is content.
    if (contentEnd > begin && text[contentEnd - 1] == '\r' && newline != std::string_view::npos) --contentEnd;
    lines.push_back({begin, contentEnd, end});
    begin = end;
  }
  return lines;
}

std::string_view content(std::string_view text, const Line& line) {
  return text.substr(line.begin, line.contentEnd - line.begin);
}

// Drops one matching pair only: a lone quote or two different quotes stay part of the value.
std::string_view unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Sorts a line by its first character after trimming, so indented headers and comments count too.
// The views in the result point into lineText.
ParsedLine parse(std::string_view lineText) {
  const std::string_view s = trim(lineText);
  if (s.empty() || s.front() == ';') return {};
  if (s.front() == '[') {
    const std::size_t close = s.find(']');
    // Text behind the bracket is ignored, so "[Tips] x" names Tips; without a closing bracket the
    // rest of the line is the name. The count is close - 1 because the slice starts at 1.
    return {LineKind::Section, trim(s.substr(1, close == std::string_view::npos ? s.npos : close - 1)), {}};
  }
  const std::size_t equals = s.find('=');
  if (equals == std::string_view::npos) return {LineKind::Key, s, {}};
  return {LineKind::Key, trim(s.substr(0, equals)), unquote(trim(s.substr(equals + 1)))};
}

// The lines of the first section of that name: [first, last) indices into lines, first being the
// header. Nullopt when the section is missing.
struct SectionRange {
  std::size_t header;
  std::size_t end;
};

std::optional<SectionRange> findSection(std::string_view text, const std::vector<Line>& lines,
                                        std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ParsedLine header = parse(content(text, lines[i]));
    if (header.kind != LineKind::Section || !SameNameIgnoringCase(header.name, section)) continue;
    // Any header ends the section, even one that repeats its name, so keys under a later duplicate
    // are not found.
    std::size_t end = i + 1;
    while (end < lines.size() && parse(content(text, lines[end])).kind != LineKind::Section) ++end;
    return SectionRange{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> findKey(std::string_view text, const std::vector<Line>& lines, SectionRange range,
                                   std::string_view key) {
  for (std::size_t i = range.header + 1; i < range.end; ++i) {
    const ParsedLine line = parse(content(text, lines[i]));
    // A line such as "=5" parses as a key with an empty name and can't be looked up.
    if (line.kind == LineKind::Key && !line.name.empty() && SameNameIgnoringCase(line.name, key)) return i;
  }
  return std::nullopt;
}

// The first line break decides for the whole text, even when later lines end differently.
std::string_view lineEnding(std::string_view text) {
  const std::size_t newline = text.find('\n');
  if (newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r') return "\r\n";
  if (newline != std::string_view::npos) return "\n";
  return "\r\n";
}

// Checked before any edit, since a bad name would change the structure of the file: "a=b" as a key
// would read back as key "a".
bool storable(std::string_view section, std::string_view key, std::string_view value) {
  const auto hasBreak = [](std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; };
  if (section.empty() || trim(section) != section || hasBreak(section) || section.find(']') != section.npos) {
    return false;
  }
  if (key.empty() || trim(key) != key || hasBreak(key) || key.find('=') != key.npos) return false;
  // front() needs the key to be non-empty, which the check above has ensured.
  if (key.front() == '[' || key.front() == ';') return false;
  return !hasBreak(value);
}

// The key's line with its value replaced: what stands up to "=" and the blanks after it stay.
std::string replacedKeyLine(std::string_view lineText, std::string_view value) {
  // "Key = old" set to "new" becomes "Key = new"; old quotes and blanks behind the old value go
  // with it. A bare "Key" followed by blanks becomes "Key=new".
  const std::size_t equals = lineText.find('=');
  if (equals == std::string_view::npos) {
    const std::size_t last = lineText.find_last_not_of(kBlanks);
    return std::string(lineText.substr(0, last + 1)) + "=" + std::string(value);
  }
  const std::size_t valueStart = lineText.find_first_not_of(kBlanks, equals + 1);
  const std::size_t keep = valueStart == std::string_view::npos ? lineText.size() : valueStart;
  return std::string(lineText.substr(0, keep)) + std::string(value);
}

// Inserts newLine after the given line, giving a last line without a break one first.
std::string insertedAfter(std::string_view text, const Line& line, const std::string& newLine,
                          std::string_view eol) {
  std::string result(text.substr(0, line.end));
  // Without a break of its own, the line gets one before the new text, and the result again ends
  // without a break.
  if (line.end == line.contentEnd) {
    result.append(eol).append(newLine);
  } else {
    result.append(newLine).append(eol);
  }
  result.append(text.substr(line.end));
  return result;
}

}  // namespace

std::optional<std::string> ProfileValue(std::string_view text, std::string_view section,
                                        std::string_view key) {
  const std::vector<Line> lines = splitLines(text);
  const std::optional<SectionRange> range = findSection(text, lines, section);
  if (!range) return std::nullopt;
  const std::optional<std::size_t> index = findKey(text, lines, *range, key);
  if (!index) return std::nullopt;
  return std::string(parse(content(text, lines[*index])).value);
}

std::vector<std::string> ProfileKeyNames(std::string_view text, std::string_view section) {
  std::vector<std::string> names;
  const std::vector<Line> lines = splitLines(text);
  const std::optional<SectionRange> range = findSection(text, lines, section);
  if (!range) return names;
  // Starts behind the header. A key that occurs twice is listed twice, although lookups use only
  // its first line.
  for (std::size_t i = range->header + 1; i < range->end; ++i) {
    const ParsedLine line = parse(content(text, lines[i]));
    if (line.kind == LineKind::Key && !line.name.empty()) names.emplace_back(line.name);
  }
  return names;
}

std::optional<std::string> WithProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key, std::string_view value) {
  if (!storable(section, key, value)) return std::nullopt;
  const std::string_view eol = lineEnding(text);
  const std::string keyLine = std::string(key) + "=" + std::string(value);
  const std::vector<Line> lines = splitLines(text);
  const std::optional<SectionRange> range = findSection(text, lines, section);
  if (!range) {
    std::string result(text);
    // Ends an unfinished last line first, or the new header would be glued onto it.
    if (!result.empty() && result.back() != '\n') result.append(eol);
    result.append("[").append(section).append("]").append(eol).append(keyLine).append(eol);
    return result;
  }
  if (const std::optional<std::size_t> index = findKey(text, lines, *range, key)) {
    const Line& line = lines[*index];
    // The tail starts at contentEnd, not end, so the line keeps its own break.
    return std::string(text.substr(0, line.begin)) + replacedKeyLine(content(text, line), value) +
           std::string(text.substr(line.contentEnd));
  }
  // Stays at the header when the section has no keys. Otherwise the new line follows the last key,
  // leaving blank lines and comments at the section's end below it.
  std::size_t last = range->header;
  for (std::size_t i = range->header + 1; i < range->end; ++i) {
    if (parse(content(text, lines[i])).kind == LineKind::Key) last = i;
  }
  return insertedAfter(text, lines[last], keyLine, eol);
}
