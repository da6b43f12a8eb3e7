// Reading the class library's text form of a component stream ("object Name: TClass ... end").
#pragma once

#include <string_view>

#include "platform/classlib/streaming/component_tree.h"

// Parses one root object and its children into the same tree as the binary form gives (offsets are
// left 0). Integers take the smallest of Int8/Int16/Int32, True and False become booleans, a
// number with a dot or an exponent becomes an 80-bit extended value, and "inherited", "inline"
// and "[n]" give the record's prefix flags. Errors raise EReadError naming the line.
ComponentRecord ParseComponentText(std::string_view text);
