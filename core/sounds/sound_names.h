// A sound's name: read from and written into its data at the bank type's name field, or kept
// beside the data for bank types whose data holds no name.
#pragma once

#include <cstdint>
#include <string>

struct SoundNode;

// "INIT.DATA" for a library type's node. Otherwise the name characters from the data (at most 55),
// "INIT.DATA" padded or cut to the name length for an empty slot, or the stored name for a type
// that keeps names outside the data.
std::string GetSoundName(const SoundNode& node);

// Stores the first 16 characters as stored name when the type keeps names outside the data;
// otherwise writes the name, mapped to the instrument's codes unless TSET.NameRawChars, into the
// name field, padded with blanks and cut to the field. Bytes outside the node's data are never
// touched.
void SetSoundName(SoundNode& node, const std::string& name);

// Deletes Count characters of S from position Index (1-based); positions outside S change nothing.
void TextDelete(std::string& s, std::int32_t index, std::int32_t count);
