// Windows-1252 text: case folding for sorting and look-up, and the conversion at the Qt boundary.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/os/name_case.h"  // FoldCase1252

// Compares after folding case; <0, 0, >0 like strcmp.
int CompareText(std::string_view a, std::string_view b);
inline bool SameText(std::string_view a, std::string_view b) {
  return CompareText(a, b) == 0;
}

QString ToQString(std::string_view text1252);
// Characters outside Windows-1252 become '?'.
std::string FromQString(const QString& text);
