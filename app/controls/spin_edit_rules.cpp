#include "app/controls/spin_edit_rules.h"

#include <algorithm>
#include <limits>

#include "app/controls/decimal_text.h"

bool SpinCharAllowed(char key, char decimalSeparator) {
  if (key == '+' || key == '-' || key == decimalSeparator || (key >= '0' && key <= '9')) return true;
  return static_cast<unsigned char>(key) < 32 && key != '\r';
}

bool SpinEditorBlocksKey(char key) {
  return static_cast<unsigned char>(key) >= 32 || key == '\b';
}

bool SpinKeyRefused(char key, bool editorEnabled, char decimalSeparator) {
  return !SpinCharAllowed(key, decimalSeparator) || (!editorEnabled && SpinEditorBlocksKey(key));
}

std::int32_t ClampSpinValue(std::int64_t value, std::int32_t minValue, std::int32_t maxValue) {
  if (maxValue != minValue) {
    if (value < minValue) return minValue;
    if (value > maxValue) return maxValue;
  }
  constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(value, lowest, highest));
}

std::int32_t SpinTextValue(const std::string& text, std::int32_t minValue) {
  return ParseDecimalInt32(text).value_or(minValue);
}

std::int32_t StepSpinValue(std::int32_t value, std::int32_t increment, bool up, std::int32_t minValue,
                           std::int32_t maxValue) {
  std::int64_t step = up ? std::int64_t{increment} : -std::int64_t{increment};
  return ClampSpinValue(std::int64_t{value} + step, minValue, maxValue);
}

int SpinEditMinHeight(int systemFontHeight, int fontHeight, int borderHeight) {
  return fontHeight + std::min(systemFontHeight, fontHeight) / 4 + 4 * borderHeight + 2;
}
