// The fixed-width text fields of a bank record: a length byte and a fixed number of character
// positions, and the zero-terminated stored sound name.
#pragma once

#include <cstddef>
#include <string>

class TStream;

// Field sizes, length byte included.
constexpr std::size_t kFileNameField = 256;
constexpr std::size_t kTypeNameField = 26;
constexpr std::size_t kBankNameField = 21;
constexpr std::size_t kStoredNameField = 17;

// Reads FieldSize bytes. A length byte larger than the field reads as the characters that fit;
// the positions past the length are not looked at.
std::string ReadTextField(TStream& stream, std::size_t fieldSize);
// Writes the length byte, the text and zeros up to FieldSize bytes. The text must fit
// (at most FieldSize - 1 characters); callers decide what a longer text means.
void WriteTextField(TStream& stream, const std::string& text, std::size_t fieldSize);

// Reads a 17-byte stored name: the characters before the first zero, at most 16 of them.
std::string ReadStoredName(TStream& stream);
// Writes a name of at most 16 characters, zero-terminated and zero-filled to 17 bytes.
void WriteStoredName(TStream& stream, const std::string& name);
