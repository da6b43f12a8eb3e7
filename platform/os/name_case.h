// Comparing names (profile sections and keys, file names) the way the program's platform does:
// ignoring the case of Windows-1252 letters.
#pragma once

#include <string_view>

bool SameNameIgnoringCase(std::string_view a, std::string_view b);
