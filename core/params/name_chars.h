// Sound names in the sound data: how many characters they take, and the mapping between the
// program's characters and the instrument's character codes (TSET.CharCodes: the codes of ' ',
// 'A', 'a', '0', '1' and '-'). Names are Windows-1252 bytes. Whether the mapping applies at all
// (TSET.NameRawChars) is the caller's decision.
#pragma once

#include <string>
#include <string_view>

class TSET;

// Name characters held in the sound data: NameLength with one byte per character (NameEncoding 0),
// half of it with two; 0 when the bank type keeps names outside the data.
int GetNameLength(const TSET& bankType);

// Replaces ' ', '-', '0', '1'..'9', 'A'..'Z' and 'a'..'z' by the instrument's codes (the digits
// 1..9 and each alphabet as consecutive runs, modulo 256); every other character stays. Only the
// first 255 characters of Name are taken.
std::string NameToDeviceChars(std::string_view name, const TSET& bankType);

// The inverse mapping; a code that none of the six describes reads as the character of that code.
// A run of codes that would pass 255 does not wrap round: it decodes nothing at all, since its end,
// taken modulo 256, lies below its start. Where runs overlap, the capital letters win over the small
// ones, and both over the digits 1..9, '0', '-' and ' ', in this order.
std::string DeviceCharsToName(std::string_view codes, const TSET& bankType);
