// Turning the text of a source value into the numbers and texts of a bank type.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A value the source cannot give; the caller adds the file and line.
class SourceError : public std::runtime_error {
 public:
  explicit SourceError(const std::string& message) : std::runtime_error(message) {}
};

// Decimal or 0x hexadecimal, optionally negative, inside Low..High.
std::int64_t ParseInteger(std::string_view text, std::int64_t low, std::int64_t high);
// Blank-separated words; a value in double quotes is one word without its quotes.
std::vector<std::string> SplitWords(std::string_view text);
// The value itself, or the inside of "..." when it is quoted (to keep blanks at its ends).
std::string UnquoteText(std::string_view text);
std::string_view Trim(std::string_view text);
// Text of the source for a message: in single quotes, cut after 60 characters with "...".
std::string Quoted(std::string_view text);
