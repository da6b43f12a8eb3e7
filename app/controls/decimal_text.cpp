#include "app/controls/decimal_text.h"

#include <charconv>

std::optional<std::int32_t> ParseDecimalInt32(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars takes a "-" but not a "+"; a "+" followed by another sign is no number.
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return std::nullopt;
  }
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}
