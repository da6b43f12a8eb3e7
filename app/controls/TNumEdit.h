// A one-line edit for integers: digits, Backspace and, with WithSign, minus signs. Pasted text is
// not filtered; GetValue reads whatever the text holds as an integer, 0 when it is none.
#pragma once

#include <cstdint>

#include "platform/classlib/controls/TEdit.h"

class TNumEdit : public TEdit {
 public:
  explicit TNumEdit(TComponent* owner) : TEdit(owner) {}
  std::string ClassName() const override { return "TNumEdit"; }

  bool WithSign = false;  // whether "-" may be typed

  std::int32_t GetValue() const;

  bool HandleKeyPress(char& key) override;
};
