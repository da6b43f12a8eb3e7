// Windows-1252 and Unicode: the code page's own characters at 0x80..0x9F; every other byte is the
// code point of the same number.
#pragma once

// The five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own number, so that every
// byte survives a round trip.
char32_t Windows1252ToUnicode(unsigned char byte);
// The byte of a code point, or -1 when the code page has none.
int UnicodeToWindows1252(char32_t c);
