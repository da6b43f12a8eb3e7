// Windows-1252 text: case folding for sorting and look-up, and the conversion at the Qt boundary.
#pragma once

#include <QString>
#include <string>
#include <string_view>

// Upper-cases one Windows-1252 byte: ASCII, 0xE0..0xFE except 0xF7, and the letters
// š œ ž ÿ (0x9A 0x9C 0x9E 0xFF) onto Š Œ Ž Ÿ (0x8A 0x8C 0x8E 0x9F).
unsigned char FoldCase1252(unsigned char c);
// Compares after folding case; <0, 0, >0 like strcmp.
int CompareText(std::string_view a, std::string_view b);
inline bool SameText(std::string_view a, std::string_view b) {
  return CompareText(a, b) == 0;
}

QString ToQString(std::string_view text1252);
// Characters outside Windows-1252 become '?'.
std::string FromQString(const QString& text);
