#include "edition/controls/choice_rules.h"

#include <algorithm>

#include "core/common/hex_digits.h"

std::optional<ComboItem> ParseComboItem(const std::string& stored) {
  size_t digits = std::min<size_t>(stored.size(), 4);
  std::int32_t value = 0;
  for (size_t i = 0; i < digits; ++i) {
    int digit = HexDigitValue(stored[i]);
    if (digit < 0) return std::nullopt;
    value = value * 16 + digit;
  }
  if (value > 32767) value -= 65536;
  return ComboItem{value, stored.substr(digits)};
}

int ComboIndexOf(std::span<const std::int32_t> values, std::int32_t value) {
  for (size_t i = 0; i < values.size(); ++i)
    if (values[i] == value) return static_cast<int>(i);
  return -1;
}

int ComboIncIndex(std::int16_t partOffset, std::int16_t offsetInc, int itemCount) {
  if (itemCount <= 0) return -1;
  if (offsetInc == 0) return 0;
  int index = partOffset / offsetInc;  // in int: -32768 div -1 fits
  return index >= 0 && index < itemCount ? index : 0;
}

std::int16_t ComboIncOffset(int itemIndex, std::int16_t offsetInc) {
  return static_cast<std::int16_t>(static_cast<std::int64_t>(itemIndex) * offsetInc);
}
