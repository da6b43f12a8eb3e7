// Reading one field of a program file and printing it with its offset, over core's stream helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/common/record_fields.h"
#include "tools/pwdump/dump_output.h"

class TStream;

enum class FieldKind { U8, U16, I16, U32, I32, Text, Char };

// Prints the field and returns its value as text (texts unquoted), for the fields later ones depend on.
std::string DumpField(TStream& stream, DumpOutput& out, std::string_view name, FieldKind kind);
// The same for a row of a record's table: numbers, characters and texts as above, a fixed text by
// its width, reserved bytes as hexadecimal. A nested block is its record's own to print.
std::string DumpStoredField(TStream& stream, DumpOutput& out, std::string_view name, StoredAs type,
                            unsigned width);
// Prints Count bytes as hexadecimal, 16 to a line.
void DumpRawBytes(TStream& stream, DumpOutput& out, std::string_view name, std::int64_t count);
