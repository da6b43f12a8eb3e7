/*
 * Judges each character without looking at the text; a failed parse counts as 0, so "2147483648"
 * gives 0.
 */
#include "app/controls/num_edit_rules.h"

#include "app/controls/decimal_text.h"

bool NumKeyAllowed(char key, bool withSign) {
  if (key == '\b' || (key >= '0' && key <= '9')) return true;
  return key == '-' && withSign;
}

std::int32_t NumEditValue(const std::string& text) {
  return ParseDecimalInt32(text).value_or(0);
}
