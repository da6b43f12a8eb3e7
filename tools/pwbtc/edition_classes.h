// The classes an edition layout may hold: those the program registers for its edition windows.
#pragma once

#include <string_view>

bool IsEditionClass(std::string_view className);  // ignoring case, as the component reader does
