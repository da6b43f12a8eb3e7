// Port names of the MIDI system (UTF-8) as the program's 8-bit product names.
#pragma once

#include <string>
#include <string_view>

// Windows-1252 bytes; a character that has no such byte becomes '?'. Bytes that are not valid
// UTF-8 are taken as they are. At most maxBytes bytes.
std::string PortNameToWindows1252(std::string_view utf8, std::size_t maxBytes);
