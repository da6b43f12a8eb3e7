// Hints are tooltips: the part before a "|" is shown, and a carriage return breaks the line.
#pragma once

#include <string>
#include <string_view>

std::string HintText(std::string_view hint);
