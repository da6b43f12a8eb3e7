// Writing a generic tree in the class library's text form, the inverse of ParseComponentText.
#pragma once

#include <string>

#include "platform/classlib/streaming/component_tree.h"

// Two spaces per nesting level, one property per line, strings quoted with control characters as
// #nn, binary data as hexadecimal lines. Parsing the text gives the tree back, except where the
// text form has no spelling: a bare 0xF0 prefix, and extended values that are not in normal form.
// An infinite or NaN extended value raises EWriteError.
std::string ComponentToText(const ComponentRecord& root);
