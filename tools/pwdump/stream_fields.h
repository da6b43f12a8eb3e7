// Reading one field of a program file and printing it with its offset, over core's stream helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/pwdump/dump_output.h"

class TStream;

enum class FieldKind { U8, U16, I16, U32, I32, Text, FixedText32, FixedText256, Char };

// Prints the field and returns its value as text (texts unquoted), for the fields later ones depend on.
std::string DumpField(TStream& stream, DumpOutput& out, std::string_view name, FieldKind kind);
// Prints Count bytes as hexadecimal, 16 to a line.
void DumpRawBytes(TStream& stream, DumpOutput& out, std::string_view name, std::int64_t count);
