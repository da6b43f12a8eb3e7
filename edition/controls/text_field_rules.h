// The text field of an edition window (TMYEDIT): a text kept one character per parameter, such as
// a sound name. Where each character lies for the bank type's name encoding, how the codes read
// become the shown text, and the codes a typed text writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TSET;

// The parameter of character K: Start + K (encoding 0), Start + 1 + 2K (1: the character in the
// second byte of a pair), Start + 2K (any other: in the first byte).
std::int64_t CharacterParam(std::int32_t start, std::int64_t k, std::uint8_t nameEncoding);
// The parameters of the Length characters that lie inside a sound of SoundSize bytes; the list
// stops at the sound's end, so a huge Length costs no more than the sound.
std::vector<std::int32_t> CharacterParams(std::int32_t start, std::int32_t length, std::uint8_t nameEncoding,
                                          std::int32_t soundSize);

// The text the field shows for the low bytes of its characters' values: with NameRawChars a code
// below 32 shows as a blank, otherwise the codes are mapped back to characters.
std::string TextFromCodes(const std::string& codes, const TSET& bankType);
// What a typed text writes: the text followed by 61 blanks, cut at 255 characters, mapped to the
// instrument's codes unless NameRawChars. Character K of the field takes CodeAt(written, K).
std::string CodesToWrite(const std::string& text, const TSET& bankType);
std::uint8_t CodeAt(const std::string& written, std::int32_t k);
// The stored name a field with IsPseudo writes: the first 16 characters, blank-padded.
std::string StoredNameFrom(const std::string& written);
