// The text of a profile (INI) file, read and edited byte for byte.
//
// "[name]" opens a section; in a section, "key=value" is a key (name and value trimmed of spaces
// and tabs, one pair of surrounding quotes dropped from the value) and a line without "=" is a
// key with an empty value whose name is the whole trimmed line. Blank lines, lines starting with
// ";" and lines before the first section are no keys. Names ignore case; the first section and
// the first key of a name count. Lines end in LF or CRLF; a UTF-8 byte order mark is skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::optional<std::string> ProfileValue(std::string_view text, std::string_view section,
                                        std::string_view key);

// The key names of the section, in file order (a missing section has none).
std::vector<std::string> ProfileKeyNames(std::string_view text, std::string_view section);

// The text with key of section set to value; every byte outside the changed line stays as it
// was. The key's line keeps what stands before the value; a new key goes after the last key of
// its section, a new section at the end, with the file's line ending (CRLF for a file without
// one). Nullopt for names or a value that would not read back as given: an empty or untrimmed
// section or key, a line break anywhere, "]" in the section, "=" in the key, a key starting
// with "[" or ";".
std::optional<std::string> WithProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key, std::string_view value);
