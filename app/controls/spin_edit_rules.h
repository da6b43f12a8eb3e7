// The spin edit's rules: its key filter, the value its text holds, clamping and stepping, and the
// height its font needs.
#pragma once

#include <cstdint>
#include <string>

// The decimal separator typed numbers may carry (the desktop keeps no other setting for it).
inline constexpr char kSpinDecimalSeparator = '.';

// "+", "-", digits, the decimal separator, and control characters other than Return.
bool SpinCharAllowed(char key, char decimalSeparator = kSpinDecimalSeparator);
// Keys a disabled editor refuses even when allowed: printable ones and Backspace.
bool SpinEditorBlocksKey(char key);
// Whether the filter drops a key (with a beep): not allowed, or blocked by a disabled editor.
bool SpinKeyRefused(char key, bool editorEnabled, char decimalSeparator = kSpinDecimalSeparator);

// Equal limits mean no limit.
std::int32_t ClampSpinValue(std::int64_t value, std::int32_t minValue, std::int32_t maxValue);
// The value a text holds: MinValue when it is no integer.
std::int32_t SpinTextValue(const std::string& text, std::int32_t minValue);
// Value plus (Up) or minus Increment, computed wide so that it never wraps, then clamped; without
// limits a result beyond 32 bits stops at the end of the range.
std::int32_t StepSpinValue(std::int32_t value, std::int32_t increment, bool up, std::int32_t minValue,
                           std::int32_t maxValue);

// The smallest height that shows a font of FontHeight pixels: the font, a quarter of the smaller of
// it and the system font, four borders and two pixels.
int SpinEditMinHeight(int systemFontHeight, int fontHeight, int borderHeight);
