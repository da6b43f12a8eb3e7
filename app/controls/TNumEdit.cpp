/*
 * Zeroes refused keys before TEdit handles them and parses the text afresh on each GetValue.
 */
#include "app/controls/TNumEdit.h"

#include "app/controls/num_edit_rules.h"

std::int32_t TNumEdit::GetValue() const {
  return NumEditValue(Text());
}

bool TNumEdit::HandleKeyPress(char& key) {
  if (!NumKeyAllowed(key, WithSign)) key = 0;
  return TEdit::HandleKeyPress(key);
}
