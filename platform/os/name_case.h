// Comparing names (profile sections and keys, file names) the way the program's platform does:
// ignoring the case of Windows-1252 letters.
#pragma once

#include <string>
#include <string_view>

// Upper-cases one Windows-1252 byte: ASCII, 0xE0..0xFE except 0xF7, and the letters
// š œ ž ÿ (0x9A 0x9C 0x9E 0xFF) onto Š Œ Ž Ÿ (0x8A 0x8C 0x8E 0x9F).
unsigned char FoldCase1252(unsigned char c);
// Lower-cases one Windows-1252 byte: the letters FoldCase1252 gives back their small forms.
unsigned char LowerCase1252(unsigned char c);
std::string LowerCaseText1252(std::string_view text);

bool SameNameIgnoringCase(std::string_view a, std::string_view b);
