// The integer field's rules: which characters may be typed, and the number its text shows.
#pragma once

#include <cstdint>
#include <string>

// Backspace, digits, and "-" (anywhere, any number of times) when a sign is allowed.
bool NumKeyAllowed(char key, bool withSign);

// The signed 32-bit integer the text shows; 0 for an empty text, a lone "-" and any text that is
// not a decimal integer in range (pasted text is not filtered, so anything may arrive here).
std::int32_t NumEditValue(const std::string& text);
