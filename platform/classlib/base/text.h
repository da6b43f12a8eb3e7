// Windows-1252 text: case folding for sorting and look-up. The conversion at the Qt boundary is
// qt_text.h's.
#pragma once

#include <string>
#include <string_view>

#include "platform/os/name_case.h"  // FoldCase1252

// Compares after folding case; <0, 0, >0 like strcmp.
int CompareText(std::string_view a, std::string_view b);
inline bool SameText(std::string_view a, std::string_view b) {
  return CompareText(a, b) == 0;
}
